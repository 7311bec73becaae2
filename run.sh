#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the qzv program. Its working folder
# is ./work beside the checkout (QZV_HOME overrides it); the first start makes it with its
# database. The script stays in the caller's directory, so that a relative QZV_HOME or folder
# argument means what it means there.
set -euo pipefail
root=$(cd "$(dirname "$0")" >/dev/null && pwd -P)

bash "$root/tools/install_deps.sh"

build=$root/build/release
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
bash "$root/tools/configure_build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DQZV_TESTS=OFF -DQZV_BENCH=OFF
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target qzv_app
export QZV_HOME="${QZV_HOME:-$root/work}"
exec "$build/app/qzv" "$@"
