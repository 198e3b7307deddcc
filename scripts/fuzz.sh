#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for the given seconds each,
# starting from its seeds (fuzz/*/seeds/<target>/) and the kept corpus of its
# earlier findings (fuzz/*/corpus/<target>/) when there are any. Two run at a
# time, one per core, since each fuzzer is single-threaded. Each target's
# line reports the coverage edges it reached.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-2}
mapfile -t fuzzers < <(find build/asan/fuzz -type f -executable -name 'fuzz_*' | sort)
if ((${#fuzzers[@]} == 0)); then echo "no fuzz targets were built" >&2; exit 1; fi
out=build/asan/fuzz-corpus
mkdir -p "$out"

run_one() {
  local fuzzer=$1 seconds=$2 out=$3
  local name seeds=()
  name=$(basename "$fuzzer")
  mkdir -p "$out/$name"
  while IFS= read -r d; do seeds+=("$d"); done < <(find fuzz -type d \( -path "*/seeds/$name" -o -path "*/corpus/$name" \))
  if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$out/$name-" "$out/$name" "${seeds[@]}" >"$out/$name.log" 2>&1; then
    echo "== $name: $(grep -E '^Done [0-9]+ runs' "$out/$name.log" | tail -n 1)" \
         "$(grep -oE 'cov: [0-9]+' "$out/$name.log" | tail -n 1 | sed 's/cov:/edges:/')"
  else
    tail -n 60 "$out/$name.log"
    echo "== $name found a fault; the input is in $out/" >&2
    return 1
  fi
}
export -f run_one

printf '%s\n' "${fuzzers[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$out"
echo "fuzzing: ${#fuzzers[@]} targets ran clean"
