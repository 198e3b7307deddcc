#!/usr/bin/env bash
# Times a real program from process start until its window is shown on the
# display, and its peak memory by then, under Xvfb: several first runs, each
# with empty user folders of its own; median and worst printed.
#   scripts/time-startup.sh pelbry|dovetone [runs]
# Targets: under 300 ms to the window (the trainer's title; its animation is
# extra) and, for the calculator, under 80 MB. Needs xwininfo (x11-utils).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  pelbry) program=build/dev/trainer/pelbry title=Pelbry ;;
  dovetone) program=build/dev/calculator/dovetone title=Dovetone ;;
  *) echo "usage: $0 pelbry|dovetone [runs]" >&2; exit 2 ;;
esac
runs=${2:-10}
[ -x "$program" ] || { echo "no program at $program (build the dev preset first)" >&2; exit 1; }
command -v xwininfo >/dev/null || { echo "xwininfo is missing (apt-get install x11-utils)" >&2; exit 1; }
program=$(realpath "$program")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/runs.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1 title=$2 runs=$3 work=$4
# Qt keeps a few hidden top-level windows under the program's name; the one
# that becomes viewable is the window the user sees.
shown() {
  local id
  for id in $(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\": (" 'index($0, t) {print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable && return 0
  done
  return 1
}
# Run 0 warms the page cache, as a user's second start would find it.
for ((i = 0; i <= runs; i++)); do
  mkdir -p "$work/run$i/data" "$work/run$i/config" "$work/run$i/runtime"
  chmod 700 "$work/run$i/runtime"
  start=$(date +%s%N)
  XDG_DATA_HOME="$work/run$i/data" XDG_CONFIG_HOME="$work/run$i/config" \
    XDG_RUNTIME_DIR="$work/run$i/runtime" "$program" >/dev/null 2>&1 &
  pid=$!
  until shown; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
  done
  end=$(date +%s%N)
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  [ "$i" -eq 0 ] || echo "$(((end - start) / 1000000)) $peak"
done
INNER
chmod +x "$work/runs.sh"
xvfb-run -a -s '-screen 0 1280x1024x24' "$work/runs.sh" "$program" "$title" "$runs" "$work" |
  sort -n >"$work/times"
median=$(awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}' "$work/times")
worst=$(tail -n1 "$work/times" | cut -d' ' -f1)
peak=$(awk '$2 > m {m = $2} END {printf "%.1f", m / 1024}' "$work/times")
echo "$title: start-up to the window shown: median ${median} ms, worst ${worst} ms over ${runs} runs;" \
  "peak memory by then ${peak} MB (the polling itself adds a few ms)"
