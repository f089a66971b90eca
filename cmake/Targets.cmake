# One target per folder, made of every source file in it.

# The standard and third-party headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(qen_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(qen_precompiled PRIVATE PkgConfig::Basics)
target_precompile_headers(qen_precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <sstream> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/mat3x3.hpp> <json/value.h>)

# qen_library(NAME [libraries...]): the folder's sources, except its main.cpp, as a static library.
function(qen_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC PkgConfig::Basics ${ARGN})
    target_precompile_headers(${name} REUSE_FROM qen_precompiled)
endfunction()

# qen_program(NAME [libraries...]): the folder's main.cpp as a program.
function(qen_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
