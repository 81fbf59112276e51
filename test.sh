#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole test suite.
# GL and widget tests start a virtual X server of their own for each test
# process (tests/with-own-display.sh), so no display is needed here.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orbivista_install_packages
orbivista_build
cd build
ctest --output-on-failure -j"$(nproc)"
