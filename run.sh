#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and
# runs Orbivista on a scene (the solar system unless a scene file is named).
set -euo pipefail
# A scene named on the command line is taken relative to the caller's folder.
named_scene=""
if [ $# -ge 1 ]; then
  named_scene="$(realpath -m -- "$1")"
fi
cd "$(dirname "$0")"
source tools/setup.sh
orbivista_install_packages
orbivista_build orbivista
scene="${named_scene:-scenes/solar-system.ovs}"
exec "$ORBIVISTA_BUILD_DIR/bin/orbivista" "$scene"
