#!/usr/bin/env bash
# Configures and builds one CMake preset (dev by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
extra=()
# CI holds every warning against the change.
if [ "${CI:-}" = "true" ]; then extra+=(-DWARNINGS_AS_ERRORS=ON); fi
# A compiler cache, where the machine has one, makes rebuilds of a fresh
# clone cheap; without it nothing changes.
if command -v ccache >/dev/null; then extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset "$preset" "${extra[@]}" >/dev/null
cmake --build --preset "$preset"
