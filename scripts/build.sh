#!/usr/bin/env bash
# Configures and builds everything (engine, game, tools, assets, tests, benchmarks) into build/
# (or $TANDRELLE_BUILD_DIR), with $TANDRELLE_JOBS parallel jobs (default: one per core);
# TANDRELLE_WERROR=ON makes every compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TANDRELLE_BUILD_DIR:-build}"
# ccache, where installed, makes rebuilds of other checkouts and folders of the same tree cheap.
launcher=()
# The test targets' precompiled headers are cacheable only with these two relaxations.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" -DTANDRELLE_WERROR="${TANDRELLE_WERROR:-OFF}" >/dev/null
cmake --build "$build_dir" --parallel "${TANDRELLE_JOBS:-$(nproc)}"
