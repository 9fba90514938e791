#!/usr/bin/env bash
# Sets everything up and runs the whole test suite (build folder as in scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir "${TANDRELLE_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 600
