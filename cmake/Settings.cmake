# How everything is compiled and where it ends up.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# -fPIC for programs too, so that they share the libraries' precompiled header.
# -ffp-contract=off keeps the battle's single-precision figures the same on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    # A bundled source file is not a header, though it is included like one.
    add_compile_options(-Wno-subobject-linkage)
endif()
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)

set(QEN_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(QEN_SANITIZE)
    add_compile_options(-fsanitize=${QEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QEN_SANITIZE})
    # The standard library checks its indexes and optionals, which the sanitizers cannot see into.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_library(qen_sanitizer_options OBJECT cmake/SanitizerOptions.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:qen_sanitizer_options>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    # Not -fuse-ld=mold, for which a cross compiler looks under its own prefix: mold's folder has an ld of its own.
    cmake_path(SET mold_ld NORMALIZE ${MOLD}/../../libexec/mold)
    add_link_options(-B${mold_ld})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(Basics REQUIRED IMPORTED_TARGET GLOBAL fmt jsoncpp)
