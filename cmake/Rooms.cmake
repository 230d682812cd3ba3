# Compiler settings shared by all of our code, and the rule that makes a library of a room.

add_library(quellmark-settings INTERFACE)
target_include_directories(quellmark-settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
# A seed replays a game exactly only if no compiler fuses a multiply with an add.
target_compile_options(quellmark-settings INTERFACE
    -ffp-contract=off -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers
    -Wno-restrict) # g++ 12 reports overlaps inside std::string's own operator+.
target_link_libraries(quellmark-settings INTERFACE fmt::fmt)

# Precompiles library headers once, for every target that names `name` with REUSE_FROM.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC quellmark-settings)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <numeric>
        <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
        <fmt/format.h> ${ARGN})
endfunction()

add_precompiled_headers(quellmark-headers)

# Every source file below the given folders. The search is repeated at each build, so there is no list to keep.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A room is an object library: components register themselves, and an archive would let the linker drop them.
function(add_room room)
    find_sources(sources ${PROJECT_SOURCE_DIR}/src/${room})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${room} OBJECT ${sources} ${PROJECT_BINARY_DIR}/quellmark-headers.cpp)
    target_link_libraries(${room} PUBLIC quellmark-settings ${ARGN})
    if(NOT room STREQUAL "engine")
        target_precompile_headers(${room} REUSE_FROM quellmark-headers)
    endif()
endfunction()

# Something to link against that brings the given rooms with it.
function(add_house name)
    add_library(${name} INTERFACE)
    foreach(room ${ARGN})
        target_link_libraries(${name} INTERFACE ${room} $<TARGET_OBJECTS:${room}>)
    endforeach()
endfunction()
