#!/usr/bin/env bash
# Sets everything up and runs the whole test suite (build folder as in scripts/build.sh). The
# build treats warnings as errors unless TANDRELLE_WERROR=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
TANDRELLE_WERROR="${TANDRELLE_WERROR:-ON}" scripts/build.sh
ctest --test-dir "${TANDRELLE_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 600
