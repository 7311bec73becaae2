# Small helpers shared by the folder CMakeLists files.

# Adds every .cpp of the calling folder to the system library.
function(qzv_add_folder_sources)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(qzv PRIVATE ${_srcs})
endfunction()

# One GoogleTest executable from every *_test.cpp of the calling folder, registered with ctest
# and labelled with the folder name. Extra arguments are libraries to link.
function(qzv_add_test_folder label)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT _srcs)
    return()
  endif()
  string(REPLACE "/" "_" _name "${label}")
  set(_exe qzv_${_name}_tests)
  add_executable(${_exe} ${_srcs})
  target_link_libraries(${_exe} PRIVATE qzv ${ARGN} GTest::gtest_main GTest::gmock)
  target_include_directories(${_exe} PRIVATE ${CMAKE_SOURCE_DIR})
  add_test(NAME ${_name} COMMAND ${_exe} --gtest_brief=1)
  set_tests_properties(${_name} PROPERTIES LABELS "${label}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QZV_TEST_TMP=${CMAKE_BINARY_DIR}/test_tmp")
endfunction()
