#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on the working folder ./work.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps
build=${ORLEX_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target orlex
mkdir -p work
exec "$build/shell/orlex" --workdir "$PWD/work" "$@"
