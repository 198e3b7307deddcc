#!/usr/bin/env bash
# Screenshots of the trainer's screens at three display sizes, taken under
# Xvfb by a test-only driver that runs the real start-up and shows each screen
# by its registered name. Pictures go to build/screenshots/trainer/.
# To add a screen, add its name to SCREENS; "run" plays a whole exercise and
# takes a picture at each step (run-*).
set -euo pipefail
cd "$(dirname "$0")/.."

SCREENS=(
  frmSel2
  frmSettings
  frmForeword
  frmStudy
  frmSel2-inside
  frmSel2-view
  frmExit3
  frmQu-alone
  frmQu-landscape
  frmQu-portrait
  frmQu-three
  frmQu-wrong
  frmQu-right
  frmQu-review
  frmQu-why
  frmQu-reviewwhy
  frmQu-view
  printed-figure
  printed-portrait
  printed-codes
  modal-preview
  modal-noprinter
  modal-reset
  focus
  frmQu-midway
  frmQu-continued
  frmPrevQu-plain
  frmPrevQu-landscape
  frmPrevQu-portrait
  frmPrevQu-why
  frmResults-sections
  frmResults-repeat
  frmResults-interim
  frmResults-welldone
  frmInsSel3
  frmInsItmCh
  frmInsItmCh-long
  frmInside
  frmQu-stackdigits
  frmexam-alone
  frmexam-figure
  frmexam-portrait
  frmexam-list
  frmexam-results
  frmexam-review
  frmexam-reviewwhy
  frmProgress
  frmExamReview
  frmFind
  frmSel2-missed
  frmSel2-missednone
  run
)
SIZES=(800x600 1280x1024 2560x1440)

driver=build/dev/tests/trainer/screens/pelbry_screenshots
program=build/dev/trainer
out=build/screenshots/trainer
if [ ! -x "$driver" ] || [ ! -x "$program/pelbry" ]; then
  cmake --build --preset dev --target pelbry pelbry_screenshots
fi
mkdir -p "$out"
for size in "${SIZES[@]}"; do
  xvfb-run -a -s "-screen 0 ${size}x24" "$driver" "$program" "$out" "$size" "${SCREENS[@]}"
done
