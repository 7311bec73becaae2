#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the qzv program. Its working folder
# is ./work beside the checkout (QZV_HOME overrides it); the first start makes it with its
# database.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

bash tools/install_deps.sh

build=$root/build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQZV_TESTS=OFF -DQZV_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target qzv_app
export QZV_HOME="${QZV_HOME:-$root/work}"
exec "$build/app/qzv" "$@"
