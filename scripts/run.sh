#!/usr/bin/env bash
# Installs what is missing, builds and starts VelorConfigurator.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR/bin"
exec ./velorconfigurator "$@"
