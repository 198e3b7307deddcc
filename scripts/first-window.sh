#!/usr/bin/env bash
# Starts a program on the X display in $DISPLAY and waits until it shows a
# window of the given class and title; then takes a screenshot of the screen
# and ends the program. Fails, with the program's output, when no such window
# shows within 20 seconds, or when a window titled REFUSED (an error the
# program reports once its first window is up) shows within 3 seconds after.
#
#   scripts/first-window.sh CLASS TITLE SCREENSHOT [--refuse REFUSED] -- COMMAND [ARGS...]
#
# Meant for a virtual display: xvfb-run -a -s '-ac -screen 0 1280x1024x24' ...
set -euo pipefail
usage() { echo "usage: $0 CLASS TITLE SCREENSHOT [--refuse TITLE] -- COMMAND..." >&2; exit 2; }
[ $# -ge 5 ] || usage
class=$1 title=$2 shot=$3 refused=
shift 3
if [ "$1" = "--refuse" ]; then refused=$2; shift 2; fi
[ "${1:-}" = "--" ] && [ $# -ge 2 ] || usage
shift

# The windows must reach the display, not Qt's offscreen platform.
unset QT_QPA_PLATFORM
mkdir -p "$(dirname "$shot")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" >"$log" 2>&1 &
pid=$!

# Prints the title of a viewable window of the class, if there is one.
viewable_title() {
  local id info
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "(\"$class\" " | awk '{print $1}'); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    if grep -q 'IsViewable' <<<"$info"; then
      sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p' <<<"$info"
    fi
  done
}

for _ in $(seq 100); do
  # Titles are read whole first: with pipefail, grep -q ending the pipe early
  # would fail the test on a match.
  if grep -qxF "$title" <<<"$(viewable_title)"; then
    if [ -n "$refused" ]; then
      for _ in $(seq 15); do
        if grep -qxF "$refused" <<<"$(viewable_title)"; then
          import -window root "$shot"
          kill "$pid" 2>/dev/null || true
          echo "$class: window \"$refused\" shown ($shot)" >&2
          cat "$log" >&2
          exit 1
        fi
        sleep 0.2
      done
    fi
    import -window root "$shot"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$class: window \"$title\" shown ($shot)"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
echo "$class: no window \"$title\"; windows of the class: $(viewable_title | paste -sd, -)" >&2
cat "$log" >&2
kill "$pid" 2>/dev/null || true
exit 1
