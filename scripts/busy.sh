#!/usr/bin/env bash
# Keeps the machine busy the way a shared CI machine may be, to run the
# suite beside it: a build of the whole project with twice as many jobs as
# cores, over and over (in build-busy/, without ccache), and one fuzz driver
# per core (scripts/fuzz.sh, sanitizer builds in build-fuzz/). That loads
# the machine to about four times its cores. Runs until stopped (Ctrl+C, or
# kill its process); stops everything it started.
#
#   scripts/busy.sh & busy_pid=$!
#   ./scripts/test.sh        # or: (cd build && ctest ...) several times
#   kill $busy_pid
set -euo pipefail
cd "$(dirname "$0")/.."
# In a process group of its own, so that stopping it stops all it started
# and nothing of the caller's.
if [ "$(ps -o pgid= $$ | tr -d ' ')" != "$$" ]; then
    exec setsid "$0" "$@"
fi
cores=$(nproc)
trap 'trap - INT TERM EXIT; kill -- -$$' INT TERM EXIT

# The fuzz drivers are built first (once), so that both loads start together.
JOBS=$cores FUZZ_SECONDS=${BUSY_SECONDS:-86400} ./scripts/fuzz.sh --no-tests >/dev/null 2>&1 &
cmake -S . -B build-busy -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
while :; do
    cmake --build build-busy --clean-first -j"$((2 * cores))" >/dev/null 2>&1 || true
done &
# Waiting here, rather than in a command of the loop, lets a stop be taken at once.
wait
