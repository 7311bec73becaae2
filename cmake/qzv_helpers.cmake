# Small helpers shared by the folder CMakeLists files.

# Adds every .cpp of the calling folder to the system library.
function(qzv_add_folder_sources)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(qzv PRIVATE ${_srcs})
endfunction()

# One GoogleTest executable from every *_test.cpp of the calling folder, labelled with the folder
# name. ctest sees each test on its own (listed when the tests run), so `ctest -j` spreads them
# over the cores; every test runs in its own process. Extra arguments are libraries to link.
include(GoogleTest)
function(qzv_add_test_folder label)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _srcs)
    return()
  endif()
  string(REPLACE "/" "_" _name "${label}")
  set(_exe qzv_${_name}_tests)
  add_executable(${_exe} ${_srcs} ${CMAKE_SOURCE_DIR}/tests/sanitizer_defaults.cpp)
  target_link_libraries(${_exe} PRIVATE qzv ${ARGN} GTest::gtest_main GTest::gmock)
  target_include_directories(${_exe} PRIVATE ${CMAKE_SOURCE_DIR})
  gtest_discover_tests(${_exe}
    TEST_PREFIX "${_name}."
    EXTRA_ARGS --gtest_brief=1
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES
    # One variable per property: a list would lose its separators on the way to ctest.
    PROPERTIES LABELS "${label}"
      ENVIRONMENT "QZV_TEST_TMP=${CMAKE_BINARY_DIR}/test_tmp"
      ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen")
endfunction()
