# Shared by run.sh and test.sh: install missing Debian packages, then
# configure and build (Release) into build/.
#
# ORBIVISTA_COMPILER=clang builds with Clang instead of GCC, into
# build-clang/ (it installs clang first). Either way, where Clang and its
# sanitizer run-time libraries are installed, test.sh also runs the scene
# reader's fuzzer on a fixed set of inputs, built in build-fuzz/
# shellcheck shell=bash

ORBIVISTA_PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-charts-dev libgl-dev libglu1-mesa-dev
  libgtest-dev libbenchmark-dev
  libhwy-dev libsleef-dev libcli11-dev
  python3-dev pybind11-dev python3-numpy python3-pytest
  xvfb xauth fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info groff-base libxml2-utils
)
# Clang with the run-time libraries of libFuzzer and the sanitizers.
ORBIVISTA_CLANG_PACKAGES=(clang libclang-rt-14-dev)
if [ "${ORBIVISTA_COMPILER:-gcc}" = clang ]; then
  ORBIVISTA_PACKAGES+=("${ORBIVISTA_CLANG_PACKAGES[@]}")
  ORBIVISTA_BUILD_DIR=build-clang
  export CXX=clang++
else
  ORBIVISTA_BUILD_DIR=build
fi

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
  cmake -S . -B "$ORBIVISTA_BUILD_DIR" -DCMAKE_BUILD_TYPE=Release
}

# Everything, or only the named targets (and what they need).
orbivista_build() {
  orbivista_configure
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$ORBIVISTA_BUILD_DIR" -j"$(nproc)" "${targets[@]}"
}

# Whether Clang can build a libFuzzer target with the sanitizers.
orbivista_can_fuzz() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local probe
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/f.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/f.cpp" -o "$probe/f" >/dev/null 2>&1
  local status=$?
  rm -rf "$probe"
  return $status
}

# The scene reader's fuzzer, built with Clang into build-fuzz/ (the main
# build stays as it is).
orbivista_build_fuzzer() {
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBIVISTA_FUZZ=ON \
    -DORBIVISTA_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$(nproc)" --target orbivista_scene_fuzzer
}

# Explores for the given seconds from the sample scenes and what earlier runs
# found (build-fuzz/corpus), with new random mutations each time.
orbivista_fuzz() {
  local seconds=$1
  orbivista_build_fuzzer
  mkdir -p build-fuzz/corpus
  build-fuzz/bin/orbivista_scene_fuzzer -max_total_time="$seconds" -max_len=4096 -dict=tests/fuzz/scene.dict \
    build-fuzz/corpus scenes
}

# The given number of inputs from the sample scenes alone, with a fixed seed:
# the same inputs on every run and every machine, so a check that passes once
# passes again.
orbivista_fuzz_check() {
  local runs=$1 found status=0
  orbivista_build_fuzzer
  found=$(mktemp -d)
  build-fuzz/bin/orbivista_scene_fuzzer -seed=20261217 -runs="$runs" -max_len=4096 -dict=tests/fuzz/scene.dict \
    "$found" scenes || status=$?
  rm -rf "$found"
  return $status
}
