#!/usr/bin/env bash
# Times the real dovetone from process start to its window first painted, and
# its peak memory by then, under Xvfb: several runs, median and worst printed.
#   scripts/time-calculator-startup.sh [runs] [program]
# Targets: under 300 ms and under 80 MB. The program reports the moment of its
# first paint when DOVETONE_STARTUP_PROBE is set, then quits without touching
# any settings; each run gets empty settings and runtime folders of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
program=$(realpath "${2:-build/dev/calculator/dovetone}")
[ -x "$program" ] || { echo "no program at $program (build the dev preset first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/runs.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program=$1 runs=$2 work=$3
# One warm-up run so that every timed run finds the libraries in the page cache,
# as a user's second start would.
for ((i = 0; i <= runs; i++)); do
  mkdir -p "$work/run$i/config" "$work/run$i/runtime"
  chmod 700 "$work/run$i/runtime"
  start=$(date +%s%N)
  out=$(DOVETONE_STARTUP_PROBE=1 XDG_CONFIG_HOME="$work/run$i/config" \
        XDG_RUNTIME_DIR="$work/run$i/runtime" "$program" 2>/dev/null)
  shown=$(sed -n 's/^shown-at-ns //p' <<<"$out")
  peak=$(sed -n 's/^peak-rss-kb //p' <<<"$out")
  [ -n "$shown" ] || { echo "run $i: the program did not report its window" >&2; exit 1; }
  ((i == 0)) && continue
  echo "$(((shown - start) / 1000000)) ${peak:-0}"
done
INNER
chmod +x "$work/runs.sh"

xvfb-run -a -s '-screen 0 1280x1024x24' "$work/runs.sh" "$program" "$runs" "$work" >"$work/results"

sort -n -k1 "$work/results" | awk -v runs="$runs" '
  { ms[NR] = $1; if ($2 > peak) peak = $2 }
  END {
    printf "start-up to window shown: median %d ms, worst %d ms over %d runs (target < 300 ms)\n",
           ms[int((NR + 1) / 2)], ms[NR], NR
    printf "peak memory at the window shown: %.1f MB (target < 80 MB)\n", peak / 1024
  }'
