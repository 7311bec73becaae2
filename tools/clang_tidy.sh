#!/usr/bin/env bash
# Runs clang-tidy's bug-prone and performance checks (.clang-tidy) over the system's sources.
# Usage: tools/clang_tidy.sh [BUILD_DIR] [FILES...]   (BUILD_DIR holds compile_commands.json;
# default build/tidy, configured here without sanitizers when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/tidy}
shift || true
if [[ ! -f $build/compile_commands.json ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
if [[ $# -eq 0 ]]; then
  mapfile -t files < <(git ls-files '*.cpp' | grep -v '^tests/\|^bench/')
  set -- "${files[@]}"
fi
# Generated sources (Qt's moc files) must exist before clang-tidy reads the compile commands.
cmake --build "$build" --target qzv >/dev/null 2>&1 || true
status=0
for f in "$@"; do
  clang-tidy -p "$build" --quiet "$f" 2>/dev/null || status=1
done
exit $status
