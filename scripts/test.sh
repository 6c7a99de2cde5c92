#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR"
# Most suites wait on a simulated line rather than work, so the tests run
# with as many jobs as they can wait in, not one per core. Each test says
# what it takes (tests/CMakeLists.txt): a suite that works takes one of the
# "cpu" slots, as many as the cores this script may use; a suite that waits
# takes one of the "line" slots per process, LINES_PER_CORE a core, which
# keeps the waiting processes on each core few enough to answer promptly.
cores=$(nproc)
lines=$((cores * ${LINES_PER_CORE:-8}))
cat >test-resources.json <<JSON
{
  "version": {"major": 1, "minor": 0},
  "local": [{"cpu": [{"id": "0", "slots": $cores}], "line": [{"id": "0", "slots": $lines}]}]
}
JSON
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$((cores + lines))" --resource-spec-file test-resources.json
