#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. GL and
# widget tests need a display, so the suite runs inside a virtual X server.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orbivista_install_packages
orbivista_build
cd build
# A random first display number keeps parallel runs on one machine apart.
# Under load the virtual X server now and then refuses a client's connection
# before a test has run; a failed test is therefore run once more, and only a
# test that fails twice fails the suite.
xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -maxclients 1024" \
  ctest --output-on-failure -j"$(nproc)" --repeat until-pass:2
