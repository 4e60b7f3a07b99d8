#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps
build=${ORLEX_BUILD_DIR:-build}
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake -S . -B "$build" -G Ninja -DORLEX_WERROR=$werror >/dev/null
cmake --build "$build" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen ORLEX_LOCK_NOWAIT=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
