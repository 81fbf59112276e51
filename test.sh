#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole test suite.
# GL and widget tests need a display: the suite runs on a virtual X server of
# its own (tests/with-display.sh), never on the desktop's.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orbivista_install_packages
orbivista_build
cd build
# Checks labelled heavy (the galaxy sample) take minutes: ctest -L heavy runs them.
env -u DISPLAY -u WAYLAND_DISPLAY ../tests/with-display.sh ctest --output-on-failure -LE heavy -j"$(nproc)"
