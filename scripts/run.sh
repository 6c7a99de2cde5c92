#!/usr/bin/env bash
# Installs what is missing, builds the program (with the catalogues, the
# translations and the database plug-in it needs beside it, but no test or
# benchmark) and the simulated calculator build/bin/velor-simcalc, and starts
# VelorConfigurator.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh velorconfigurator velor-simcalc
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR/bin"
exec ./velorconfigurator "$@"
