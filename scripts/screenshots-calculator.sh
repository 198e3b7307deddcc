#!/usr/bin/env bash
# Pictures every page of the calculator window at 100 % and 200 % display
# scaling under Xvfb, and maximised on a 2560 x 1440 screen:
# <folder>/<nn>-<page>.png, <nn>-<page>@2x.png and <nn>-<page>-max.png, and
# the same with "-results" after the page once it has calculated an example.
#   scripts/screenshots-calculator.sh <folder>
# Uses the test-only driver of the dev build (tests/calculator/window), which
# starts the window as the program does and clicks the map once.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:?usage: $0 <folder>}
driver=build/dev/tests/calculator/window/calculator_screenshot_driver
[ -x "$driver" ] || cmake --build --preset dev --target calculator_screenshot_driver
mkdir -p "$folder"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
xvfb-run -a -s '-screen 0 1280x1024x24' "$driver" "$folder"
QT_SCALE_FACTOR=2 xvfb-run -a -s '-screen 0 2560x2048x24' "$driver" "$folder" @2x
xvfb-run -a -s '-screen 0 2560x1440x24' "$driver" "$folder" -max maximised
echo "$(find "$folder" -name '*.png' | wc -l) pictures in $folder"
