#!/usr/bin/env bash
# Installs what is missing, builds, and runs Orbivista on a scene (the inner
# solar system unless a scene file is named).
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
orbivista_install_packages
orbivista_build
scene="${1:-scenes/inner-solar-system.ovs}"
exec build/bin/orbivista-sim run "$scene" --steps 1000
