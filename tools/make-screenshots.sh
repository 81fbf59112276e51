#!/usr/bin/env bash
# Renders the README's pictures of the sample scenes with the program's own
# headless render command, so they show what the current program draws:
# docs/screenshots/SCENE.png, each after TICKS animation ticks (trails grown).
#   tools/make-screenshots.sh [TICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-200}
source tools/setup.sh
orbivista_install_packages
orbivista_build orbivista

out=docs/screenshots
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/orbivista-screenshots.XXXXXX")
trap 'rm -rf "$work"' EXIT
for scene in scenes/*.ovs; do
  name=$(basename "$scene" .ovs)
  # The first frame is the start state; the second comes TICKS ticks later.
  tests/with-display.sh build/bin/orbivista --render "$scene" --frames 2 --every "$ticks" \
    --size 640x360 --output "$work/$name" >/dev/null
  cp "$work/$name/frame-000001.png" "$out/$name.png"
  echo "$out/$name.png"
done
