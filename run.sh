#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the qzv program.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

bash tools/install_deps.sh

build=$root/build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQZV_TESTS=OFF -DQZV_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target qzv_app
exec "$build/app/qzv" "$@"
