#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole test suite.
# GL and widget tests need a display: the suite runs on a virtual X server of
# its own (tests/with-display.sh), never on the desktop's.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orbivista_install_packages
orbivista_build
# The scene reader's round trip under libFuzzer, ASan and UBSan on a fixed
# set of inputs (under a minute), where Clang can build it (optional:
# skipped otherwise).
if orbivista_can_fuzz; then
  orbivista_fuzz_check 8000
else
  echo "Clang with libFuzzer and the sanitizers is not installed: the fuzzer is skipped."
fi
cd "$ORBIVISTA_BUILD_DIR"
# Checks labelled heavy (the galaxy sample) take minutes: ctest -L heavy runs them.
env -u DISPLAY -u WAYLAND_DISPLAY ../tests/with-display.sh ctest --output-on-failure -LE heavy -j"$(nproc)"
