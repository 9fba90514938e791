# Sourced by the scripts that run sanitized programs: leaks are errors, and every finding stops
# the program with its report, except the ones the suppression files name (inside libraries).
scripts_dir="$(realpath "$(dirname "${BASH_SOURCE[0]}")")"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$scripts_dir/ubsan.supp"
export LSAN_OPTIONS="suppressions=$scripts_dir/lsan.supp"
