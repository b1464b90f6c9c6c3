# Compiler settings, output folders and the helper that declares a layer of the game.

option(GETWELL_SANITIZE "Build the game and its tests with ASan and UBSan" OFF)
option(GETWELL_WERROR "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The application folder: everything the programs read at run time.
set(GETWELL_APP_DIR ${CMAKE_BINARY_DIR}/share/getwell)

find_package(PkgConfig REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Tables leave out the fields that keep their defaults, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(GETWELL_WERROR)
    add_compile_options(-Werror)
endif()

# What all code that runs in the game is built with. The bake tools do without the sanitizers.
add_library(getwell_options INTERFACE)
target_include_directories(getwell_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(GETWELL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(getwell_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(getwell_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(getwell_options INTERFACE ${sanitizers})
endif()

# getwell_layer(NAME FOLDER [LIBRARY...]): a library of every source under FOLDER.
function(getwell_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC getwell_options ${ARGN})
endfunction()

# getwell_program(NAME MAIN [LIBRARY...]): a program that runs the game. Building it also brings the
# application folder up to date.
function(getwell_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} app_files art sounds)
endfunction()
