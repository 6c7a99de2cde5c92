#!/usr/bin/env bash
# Fuzzes the parsers of outside bytes (fuzz/) and runs the test suites under
# AddressSanitizer and UBSan. Installs what is missing (clang and its
# runtime libraries besides the program's own packages), builds the library,
# the tests and the fuzz drivers with clang, the sanitizers and libFuzzer
# into their own folder, runs every driver for a bounded time, then runs the
# tests that do not wait on a serial line (the link and device suites, whose
# timing the sanitizers would stretch, and the benchmarks are left out).
#
#   scripts/fuzz.sh [--seconds N] [--no-tests] [driver...]
#
# --seconds N (or FUZZ_SECONDS): time per driver, default 10.
# driver...: only these (fuzz_datfile, fuzz_modbus, ...), default every one.
# --no-tests: fuzz only. FUZZ_BUILD_DIR: the build folder (build-fuzz).
# JOBS: parallel build jobs, fuzzers at once and test jobs (default 3).
#
# Inputs that make a driver fail are left in <build folder>/findings/<driver>/;
# new inputs a run finds interesting in <build folder>/fuzz-corpus/<driver>/
# (the checked-in seeds under fuzz/corpus/ are not changed). A finding that is
# mended goes into fuzz/regressions/<driver>/ (made for the first one), which
# the normal build runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-10}
tests=1
drivers=()
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --no-tests) tests=0; shift ;;
    -h | --help) sed -n '2,22p' "$0"; exit 0 ;;
    *) drivers+=("$1"); shift ;;
    esac
done
jobs=${JOBS:-3}
build=${FUZZ_BUILD_DIR:-build-fuzz}

# clang and its runtime libraries besides the program's own packages.
./scripts/install-deps.sh clang libclang-rt-14-dev

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELOR_SANITIZE=ON -DVELOR_LIBFUZZER=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

if [ ${#drivers[@]} -eq 0 ]; then
    for f in fuzz/fuzz_*.cpp; do
        drivers+=("$(basename "$f" .cpp)")
    done
fi

# Up to $jobs drivers at once, each for $seconds; each leaves its exit code.
run_driver() {
    local d=$1
    local work="$build/fuzz-corpus/$d" found="$build/findings/$d"
    mkdir -p "$work" "$found"
    local inputs=("$work" "fuzz/corpus/$d")
    [ -d "fuzz/regressions/$d" ] && inputs+=("fuzz/regressions/$d")
    local rc=0
    "$build/fuzz/$d" -max_total_time="$seconds" -max_len=16384 -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="$found/" -print_final_stats=1 "${inputs[@]}" >"$build/findings/$d.log" 2>&1 || rc=$?
    echo "$rc" >"$build/findings/$d.rc"
}
mkdir -p "$build/findings"
for d in "${drivers[@]}"; do
    [ -x "$build/fuzz/$d" ] || { echo "no driver $d" >&2; exit 2; }
    rm -f "$build/findings/$d.rc"
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        sleep 1
    done
    run_driver "$d" &
done
wait
failed=()
for d in "${drivers[@]}"; do
    if [ "$(cat "$build/findings/$d.rc" 2>/dev/null)" = 0 ]; then
        runs=$(grep -ao 'number_of_executed_units: *[0-9]*' "$build/findings/$d.log" | grep -o '[0-9]*$' || true)
        echo "$d: no finding in $seconds s (${runs:-?} inputs run)"
    else
        failed+=("$d")
        echo "$d: FINDING, see $build/findings/$d.log and the input in $build/findings/$d/"
    fi
done

status=0
[ ${#failed[@]} -eq 0 ] || status=1
if [ "$tests" -eq 1 ]; then
    (cd "$build" && ctest -j"$jobs" --output-on-failure -E '^(tst_qrequest|tst_device|tst_firmware|tst_simcalc|bench_)') ||
        status=1
fi
exit $status
