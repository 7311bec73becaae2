# Small helpers shared by the folder CMakeLists files.

# Adds every .cpp of the calling folder to the system library.
function(qzv_add_folder_sources)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(qzv PRIVATE ${_srcs})
endfunction()

# One GoogleTest executable from every *_test.cpp of the calling folder, labelled with the folder
# name. ctest runs it as SHARDS processes (GoogleTest's sharding: each process runs every SHARDS-th
# test), so that a folder's suite spreads over the cores while a process start, which costs far
# more than most tests, is paid a few times rather than once per test. A failing shard's output
# names each failed test. COST (seconds of the whole suite on one core, roughly: its label's
# summed seconds in a two-core run of ctest -j 4, halved) lets ctest start the longest shards
# first, so that a run does not end on one long shard. Like every source, the test files compile
# in batches (see QZV_UNITY): names local to a test file must differ from those of the other files
# of its folder, or the folder says NO_UNITY. Extra arguments are libraries to link.
#   qzv_add_test_folder(label [NO_UNITY] [SHARDS n] [COST seconds] [libraries...])
function(qzv_add_test_folder label)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "NO_UNITY" "SHARDS;COST" "")
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _srcs)
    return()
  endif()
  set(_shards 1)
  if(_arg_SHARDS)
    set(_shards ${_arg_SHARDS})
  endif()
  set(_cost 1)
  if(_arg_COST)
    set(_cost ${_arg_COST})
  endif()
  string(REPLACE "/" "_" _name "${label}")
  set(_exe qzv_${_name}_tests)
  add_executable(${_exe} ${_srcs} ${CMAKE_SOURCE_DIR}/tests/sanitizer_defaults.cpp)
  target_link_libraries(${_exe} PRIVATE qzv ${_arg_UNPARSED_ARGUMENTS} GTest::gtest_main GTest::gmock)
  target_include_directories(${_exe} PRIVATE ${CMAKE_SOURCE_DIR})
  qzv_test_precompiled_headers(${_exe})
  # Test files compile in batches of thirty-two: the headers and templates a batch shares, a large
  # part of a batch's compile time, are then paid half as often (two batches of eight desktop test
  # files took 60 s of compiler time, the same sixteen in one batch 43 s; the suites in batches of
  # sixteen 551 s, in batches of thirty-two 483 s).
  # QZV_UNITY_ID names each file's own namespace within a batch (a file that wraps its unnamed
  # namespace's content in `namespace QZV_UNITY_ID {` may reuse its neighbours' local names).
  set_target_properties(${_exe} PROPERTIES UNITY_BUILD_BATCH_SIZE 32
                                           UNITY_BUILD_UNIQUE_ID QZV_UNITY_ID)
  if(_arg_NO_UNITY)
    set_target_properties(${_exe} PROPERTIES UNITY_BUILD OFF)
  endif()
  math(EXPR _last "${_shards} - 1")
  math(EXPR _shard_cost "${_cost} / ${_shards} + 1")
  foreach(_i RANGE ${_last})
    set(_test ${_name})
    if(_shards GREATER 1)
      set(_test ${_name}.${_i})
    endif()
    add_test(NAME ${_test} COMMAND ${_exe} --gtest_brief=1)
    set_tests_properties(${_test} PROPERTIES
      LABELS "${label}"
      COST ${_shard_cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_i};QZV_TEST_TMP=${QZV_TEST_TMP}"
      ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
  endforeach()
endfunction()

# The tests' temporary folder: on a memory file system when there is one, so that the databases
# the tests make and remove by the hundred never wait for a disk.
if(IS_DIRECTORY /dev/shm)
  string(MD5 _build_hash "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${_build_hash}" 0 12 _build_hash)
  set(QZV_TEST_TMP /dev/shm/qzv-tests-${_build_hash})
else()
  set(QZV_TEST_TMP ${CMAKE_BINARY_DIR}/test_tmp)
endif()

# The headers that nearly every test file includes, precompiled once for all test executables:
# a small host target holds the precompiled header and each test executable reuses it (one copy
# per executable was over a hundred megabytes each and took a compile of its own). GCC takes a
# precompiled header only where the compile flags agree, so a folder that links Qt directly
# (Qt asks for position-independent code) keeps its own, with Qt's headers; -Winvalid-pch reports any other
# mismatch instead of the silent fallback to parsing the headers in every batch.
set(QZV_TEST_PCH_HEADERS
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <filesystem> <functional> <map> <memory> <optional> <set> <string>
    <string_view> <utility> <vector>)
function(qzv_test_precompiled_headers target)
  target_compile_options(${target} PRIVATE ${QZV_TEST_CODE_OPTIONS} -Winvalid-pch)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  if(_libs MATCHES "Qt6::")
    # Qt's test and widget headers take seconds to parse, and such a folder's files use them.
    set(_qt_headers <QApplication> <QWidget>)
    if(_libs MATCHES "Qt6::Test")
      list(APPEND _qt_headers <QTest>)
    endif()
    target_precompile_headers(${target} PRIVATE ${QZV_TEST_PCH_HEADERS} ${_qt_headers})
    return()
  endif()
  if(NOT TARGET qzv_test_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qzv_test_pch.cpp
         CONTENT "// Holds the tests' precompiled header.\n")
    add_library(qzv_test_pch OBJECT ${CMAKE_BINARY_DIR}/qzv_test_pch.cpp)
    target_link_libraries(qzv_test_pch PRIVATE qzv GTest::gtest GTest::gmock)
    target_compile_options(qzv_test_pch PRIVATE ${QZV_TEST_CODE_OPTIONS} -Winvalid-pch)
    target_precompile_headers(qzv_test_pch PRIVATE ${QZV_TEST_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM qzv_test_pch)
endfunction()

# The standard headers the libraries' batches include, precompiled once: HOST compiles them and
# the other libraries reuse its header (their compile flags are the same). Parsing them took a
# few seconds of every batch. A library that includes Qt, or is compiled with other flags, stays
# out of the list.
#   qzv_library_precompiled_headers(host [library...])
function(qzv_library_precompiled_headers host)
  target_precompile_headers(${host} PRIVATE
    <algorithm> <array> <charconv> <chrono> <cmath> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <iterator> <map> <memory> <optional> <set> <string> <string_view>
    <system_error> <tuple> <unordered_map> <unordered_set> <utility> <vector>)
  target_compile_options(${host} PRIVATE -Winvalid-pch)
  # GCC refuses a header precompiled with a macro that the using compile lacks, such as the
  # export macro CMake defines for each shared library (no source uses it).
  set_target_properties(${host} PROPERTIES DEFINE_SYMBOL "")
  foreach(_lib ${ARGN})
    if(TARGET ${_lib})
      target_precompile_headers(${_lib} REUSE_FROM ${host})
      target_compile_options(${_lib} PRIVATE -Winvalid-pch)
      set_target_properties(${_lib} PROPERTIES DEFINE_SYMBOL "")
    endif()
  endforeach()
endfunction()
