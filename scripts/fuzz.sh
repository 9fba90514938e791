#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build (scripts/test-sanitized.sh) for a while:
#   scripts/fuzz.sh [SECONDS_EACH] [BUILD_DIR]      (defaults: 300, $TANDRELLE_SANITIZE_BUILD_DIR or build-asan)
# Targets run side by side, one per core. Each starts from its seeds in fuzz/corpus/<name>/ and
# keeps what it learns in BUILD_DIR/fuzz-corpus/<name>/ (the committed seeds stay small). A crash
# or a hang leaves its input in BUILD_DIR/fuzz-artifacts/ and makes the script fail. Prints the
# inputs each target ran.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
build_dir="${2:-${TANDRELLE_SANITIZE_BUILD_DIR:-build-asan}}"
# Long enough for deeply nested documents, short enough to keep many inputs per second.
max_len=20000

run_one() {
    local target="$1" name="${1##*/fuzz_}"
    local corpus="$build_dir/fuzz-corpus/$name" artifacts="$build_dir/fuzz-artifacts/$name-"
    local log="$build_dir/fuzz-logs/$name.log"
    mkdir -p "$corpus" "$build_dir/fuzz-artifacts" "$build_dir/fuzz-logs"
    local status=0
    "$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "fuzz/corpus/$name" >"$log" 2>&1 || status=$?
    local runs
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)"
    if [ "$status" -eq 0 ]; then
        printf '%-14s %10s inputs  ok\n' "$name" "$runs"
    else
        printf '%-14s %10s inputs  FAILED (see %s)\n' "$name" "$runs" "$log"
        return 1
    fi
}
export -f run_one
source scripts/sanitizer-options.sh
export seconds build_dir max_len

targets=("$build_dir"/fuzz/fuzz_*)
[ -x "${targets[0]}" ] || { echo "no fuzz targets in $build_dir/fuzz: run scripts/test-sanitized.sh first" >&2; exit 1; }
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one {}'
