#!/usr/bin/env bash
# Configures a Ninja build of the checkout, only when BUILD_DIR is not configured yet or was
# configured from another checkout or with other values of the given options. A configured
# build re-runs cmake by itself when a CMakeLists.txt changes.
# Usage: tools/configure_build.sh BUILD_DIR -DNAME=VALUE...
set -euo pipefail

root=$(cd "$(dirname "$0")/.." >/dev/null && pwd -P)
build=$1
shift
cache=$build/CMakeCache.txt

# The cached value of NAME (the line NAME:TYPE=VALUE of the cache).
cached() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }

configured() {
  [[ -f $cache && -f $build/build.ninja ]] || return 1
  [[ $(cached CMAKE_HOME_DIRECTORY) == "$root" && $(cached CMAKE_GENERATOR) == Ninja ]] || return 1
  local option name
  for option in "$@"; do
    name=${option#-D}
    name=${name%%=*}
    name=${name%%:*}
    [[ $(cached "$name") == "${option#*=}" ]] || return 1
  done
}

configured "$@" || cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
