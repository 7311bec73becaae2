#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

bash tools/install_deps.sh

# Every source must be as .clang-format makes it (tools/check_format.sh --fix rewrites them).
bash tools/check_format.sh

build=${QZV_TEST_BUILD_DIR:-$root/build/test}
# The compiler cache keys on paths inside the checkout relative to it, so checkouts share it.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
# Clang compiles the sanitized tests' code in about two thirds of GCC's time.
bash tools/configure_build.sh "$build" -DCMAKE_C_COMPILER="$(command -v clang)" \
  -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DCMAKE_BUILD_TYPE=Debug -DQZV_SANITIZE=ON -DQZV_TESTS=ON -DQZV_BENCH=ON \
  -DQZV_SHARED_LIBS=ON
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The MariaDB tests run against a private server; tools/test_mariadb.sh starts and stops it.
# Two tests more than cores: a test's process is idle part of its time (on two cores four at a
# time took 1033 s where two took 1187 s).
bash tools/test_mariadb.sh "$build" ctest --test-dir "$build" --output-on-failure \
  -j "${CTEST_PARALLEL_LEVEL:-$(($(nproc) + 2))}" "$@"
