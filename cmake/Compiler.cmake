set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")  # Thin: nothing is copied.

add_compile_options(
    -Wall -Wextra -Wpedantic -Wsuggest-override -Werror
    -Wno-missing-field-initializers  # Designated initialisers leave the rest at their defaults.
    -ffp-contract=off)               # The same run on every processor.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-psabi)  # g++ 12 misjudges std::string's operator+.
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")  # Lets ccache reuse precompiled headers.
    add_compile_options(-Wno-deprecated-declarations)  # libstdc++ 12's stable_sort trips it.
endif()

set(TRICAST_SANITIZERS "" CACHE STRING "The value of -fsanitize; empty for none")
if(TRICAST_SANITIZERS)
    add_compile_options(-fsanitize=${TRICAST_SANITIZERS} -fno-sanitize-recover=all
        -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TRICAST_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1  # Or every call hashes the whole precompiled header again.
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiled. Only headers from outside the project, so that no edit of ours rebuilds them.
set(TRICAST_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map>
    <memory> <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
