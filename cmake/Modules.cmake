# Helpers that keep each folder's CMakeLists.txt to a few lines.
#
# Engine code sees only the engine: its include root is a folder that holds nothing but a link
# named "engine", so an engine file that includes app code does not compile.
set(APP_ENGINE_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include-engine)
file(MAKE_DIRECTORY ${APP_ENGINE_INCLUDE_DIR})
if(NOT EXISTS ${APP_ENGINE_INCLUDE_DIR}/engine)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/engine ${APP_ENGINE_INCLUDE_DIR}/engine SYMBOLIC)
endif()

# engine_module(NAME <target> [DEPS <targets>...])
# A static library made of every .cpp below the calling folder.
function(engine_module)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC ${APP_ENGINE_INCLUDE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

# app_module(NAME <target> [DEPS <targets>...])
# The same for the system's own folders, which may include any engine or app header.
function(app_module)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${M_NAME} STATIC ${sources})
  target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

# app_test(NAME <target> [DEPS <targets>...])
# One GoogleTest program made of every .cpp below the calling folder, registered with CTest.
include(GoogleTest)
function(app_test)
  cmake_parse_arguments(M "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${M_NAME}: no sources yet, skipped")
    return()
  endif()
  add_executable(${M_NAME} ${sources})
  # The test code itself is not optimised: the code under test keeps the build's flags, and the
  # test programs, half of all sources, compile in about two thirds of the time.
  target_compile_options(${M_NAME} PRIVATE -O0)
  target_include_directories(${M_NAME} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${M_NAME} PRIVATE ${M_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${M_NAME} PRIVATE
    APP_SOURCE_DIR="${CMAKE_SOURCE_DIR}" APP_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${M_NAME} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES TIMEOUT 120)
endfunction()

# subfolder_library(NAME <target> DIRS <sub-folders...> DEPS <targets...>)
# A static library of the system made of every .cpp below the named sub-folders of the calling folder,
# for folders whose parts stand on different things.
function(subfolder_library)
  cmake_parse_arguments(S "" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir ${S_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${S_NAME} STATIC ${sources})
  target_include_directories(${S_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${S_NAME} PUBLIC ${S_DEPS})
endfunction()
