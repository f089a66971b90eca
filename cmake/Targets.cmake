# One target per folder, made of every source file in it.

option(QEN_BUNDLED "Compile each folder's files together" ON)

# The standard and third-party headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(qen_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(qen_precompiled PRIVATE PkgConfig::Basics)
target_precompile_headers(qen_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <sstream> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/mat3x3.hpp> <json/value.h>)

# qen_sources(VARIABLE FOLDER): what to compile for the folder's sources, its main.cpp aside. The files of each
# subfolder are compiled as one bundle, which takes a third of the time; so file-local names must not repeat within a
# folder, unless it has a file called .unbundled.
function(qen_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    foreach(file ${files})
        cmake_path(GET file PARENT_PATH parent)
        if(NOT QEN_BUNDLED OR EXISTS ${PROJECT_SOURCE_DIR}/${parent}/.unbundled)
            list(APPEND sources ${PROJECT_SOURCE_DIR}/${file})
        else()
            list(APPEND bundles ${parent})
            string(APPEND ${parent}_includes "#include \"${file}\"\n")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES bundles)
    foreach(bundle ${bundles})
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/bundles/${bundle}.cpp CONTENT "${${bundle}_includes}")
        list(APPEND sources ${PROJECT_BINARY_DIR}/bundles/${bundle}.cpp)
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qen_library(NAME [libraries...]): the folder's sources, except its main.cpp, as a static library.
function(qen_library name)
    qen_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC PkgConfig::Basics ${ARGN})
    target_precompile_headers(${name} REUSE_FROM qen_precompiled)
endfunction()

# qen_program(NAME [libraries...]): the folder's main.cpp as a program.
function(qen_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
