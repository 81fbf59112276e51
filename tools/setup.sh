# Shared by run.sh and test.sh: install missing Debian packages, then
# configure and build (Release) into build/.
# shellcheck shell=bash

ORBIVISTA_PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-charts-dev libgl-dev libglu1-mesa-dev
  libgtest-dev libbenchmark-dev
  libhwy-dev libsleef-dev libcli11-dev
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info groff-base libxml2-utils
)

orbivista_install_packages() {
  local missing=()
  local pkg
  for pkg in "${ORBIVISTA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

orbivista_configure() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
}

# Everything, or only the named targets (and what they need).
orbivista_build() {
  orbivista_configure
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build build -j"$(nproc)" "${targets[@]}"
}
