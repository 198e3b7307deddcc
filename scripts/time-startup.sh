#!/usr/bin/env bash
# Times a real program from process start until its window is shown on the
# display, and its peak memory by then, under Xvfb: several first runs, each
# with empty user folders of its own; median and worst printed.
#   scripts/time-startup.sh pelbry|dovetone [runs]
# Targets: under 300 ms to the window (the trainer's title; its animation is
# extra) and, for the calculator, under 80 MB. Needs xev (x11-utils).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  pelbry) program=build/dev/trainer/pelbry title=Pelbry ;;
  dovetone) program=build/dev/calculator/dovetone title=Dovetone ;;
  *) echo "usage: $0 pelbry|dovetone [runs]" >&2; exit 2 ;;
esac
runs=${2:-10}
[ -x "$program" ] || { echo "no program at $program (build the dev preset first)" >&2; exit 1; }
command -v xev >/dev/null || { echo "xev is missing (apt-get install x11-utils)" >&2; exit 1; }
program=$(realpath "$program")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/runs.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1 runs=$2 work=$3
# xev reports each top-level window as the server maps it, so the moment the
# window shows is taken without polling (which would itself load the
# machine). The program's other top-level windows are never mapped.
mkfifo "$work/events"
# Run 0 warms the page cache, as a user's second start would find it.
for ((i = 0; i <= runs; i++)); do
  mkdir -p "$work/run$i/data" "$work/run$i/config" "$work/run$i/runtime"
  chmod 700 "$work/run$i/runtime"
  xev -root -event substructure >"$work/events" &
  watcher=$!
  exec 3<"$work/events"
  sleep 0.3
  start=$(date +%s%N)
  XDG_DATA_HOME="$work/run$i/data" XDG_CONFIG_HOME="$work/run$i/config" \
    XDG_RUNTIME_DIR="$work/run$i/runtime" "$program" >/dev/null 2>&1 &
  pid=$!
  while read -r line <&3; do [[ $line == MapNotify* ]] && break; done
  end=$(date +%s%N)
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid" "$watcher"; wait "$pid" "$watcher" 2>/dev/null || true
  exec 3<&-
  [ "$i" -eq 0 ] || echo "$(((end - start) / 1000000)) $peak"
done
INNER
chmod +x "$work/runs.sh"
xvfb-run -a -s '-screen 0 1280x1024x24' "$work/runs.sh" "$program" "$runs" "$work" |
  sort -n >"$work/times"
median=$(awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}' "$work/times")
worst=$(tail -n1 "$work/times" | cut -d' ' -f1)
peak=$(awk '$2 > m {m = $2} END {printf "%.1f", m / 1024}' "$work/times")
echo "$title: start-up to the window shown: median ${median} ms, worst ${worst} ms over ${runs} runs;" \
  "peak memory by then ${peak} MB"
