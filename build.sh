#!/usr/bin/env bash
# Builds the system and runs it. As root on a fresh Debian 12 machine this
# first installs whatever build dependency is missing.
#   ./build.sh demo   build, then calculate the bundled example with the host
#   ./build.sh test   check the layering and the documentation's links, build with the sanitizers (the benchmarks too), then run
#                     every test and every benchmark once
#   ./build.sh        build only
# KOSTRA_JOBS=N limits the parallel compile and test jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake ninja-build pkg-config libpugixml-dev libcairo2-dev libfreetype-dev zlib1g-dev libspng-dev
          libminizip-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra
          python3 libgtk-3-dev libxtst-dev xvfb xauth openbox libcurl4-openssl-dev)
mode=${1:-build}
# The tests read the reports as a person's viewer shows them.
if [[ $mode == test ]]; then packages+=(libreoffice-writer-nogui poppler-utils); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi

jobs=${KOSTRA_JOBS:-$(nproc)}
# A compiler cache, where one is installed, makes rebuilds after small changes quick.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
case "$mode" in
  test)
    # Every include names a header of a library the including one links;
    # the drawing of the tree lands in build-test/layers/layers.svg.
    python3 tools/check_layers.py . build-test/layers -- -G Ninja
    # Every relative link of README.md and doc/ reaches its page and heading.
    python3 tools/check_doc_links.py .
    # The benchmarks build and run once with the tests (bench/BenchMain.h), so
    # that one that no longer builds or runs fails; their figures come from a
    # release build of their own (doc/benchmarks.md).
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOSTRA_SANITIZE=ON -DKOSTRA_BUILD_BENCH=ON "${launcher[@]}"
    cmake --build build-test -j "$jobs"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build-test --output-on-failure -j "$jobs"
    ;;
  demo)
    # Only what the demo runs: the host, the modules with their calculation
    # libraries and the platform stand-ins (the CMake target "demo").
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
    cmake --build build -j "$jobs" --target demo
    exec examples/run-demo.sh build
    ;;
  build)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
    cmake --build build -j "$jobs"
    ;;
  *)
    echo "usage: $0 [demo|test]" >&2
    exit 2
    ;;
esac
