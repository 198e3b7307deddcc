#!/usr/bin/env bash
# Installs what is missing, builds the three programs and makes their Debian
# packages (build/dev/packages/) and the disc image
# (build/dev/disc/RadioStudyDisc.iso). The build is optimised with debugging
# information, like Debian's own packages; the packages and the disc carry
# the programs stripped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh dev
cmake --build --preset dev --target disc
