#!/usr/bin/env bash
# Builds the engine, the game and the tests once more with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (clang, into build-asan/ or
# $TANDRELLE_SANITIZE_BUILD_DIR), together with the fuzz targets, and runs the whole test suite
# there. Benchmarks are left out, and the asset tree of the normal build (build/ or
# $TANDRELLE_BUILD_DIR, built first by scripts/build.sh) is reused instead of generated again.
set -euo pipefail
cd "$(dirname "$0")/.."
normal_dir="${TANDRELLE_BUILD_DIR:-build}"
build_dir="${TANDRELLE_SANITIZE_BUILD_DIR:-build-asan}"
[ -d "$normal_dir/assets" ] || { echo "no generated assets in $normal_dir: run scripts/build.sh first" >&2; exit 1; }
# -O1 with line tables only: quick to build, fast enough to run, stack traces with lines; the
# assertions stay on.
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_C_FLAGS_SANITIZE="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only" \
  -DTANDRELLE_SANITIZE=ON -DTANDRELLE_FUZZ=ON -DTANDRELLE_BENCHMARKS=OFF \
  -DTANDRELLE_PREBUILT_ASSETS="$(realpath "$normal_dir/assets")" >/dev/null
cmake --build "$build_dir" --parallel "${TANDRELLE_JOBS:-$(nproc)}"
source scripts/sanitizer-options.sh
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 900
