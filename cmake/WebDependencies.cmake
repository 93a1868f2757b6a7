# The libraries of the web build: SDL2, SDL2_mixer and Bullet built with emcc from Debian's sources
# by scripts/web into MOSAIC_WEB_PREFIX; the header-only ones straight from Debian's packages,
# each through a folder of its own so nothing else of the desktop's /usr/include is seen.
set(MOSAIC_WEB_PREFIX "" CACHE PATH "where scripts/web installed the libraries built with emcc")
if(NOT EXISTS "${MOSAIC_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "the web build needs the libraries scripts/web builds; run scripts/web")
endif()

set(header_root ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${header_root})
foreach(folder glm nlohmann CLI stb)
  file(CREATE_LINK /usr/include/${folder} ${header_root}/${folder} SYMBOLIC)
endforeach()

function(web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${header_root} ${ARGN})
endfunction()
web_library(glm::glm)
web_library(nlohmann_json::nlohmann_json)
web_library(CLI11::CLI11)
web_library(PkgConfig::SDL2 ${MOSAIC_WEB_PREFIX}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${MOSAIC_WEB_PREFIX}/lib/libSDL2.a)
# The JavaScript helpers that SDL's own code calls (as Emscripten's SDL2 port links them); in a
# file, as their names begin with a dollar sign.
set(sdl_helpers ${CMAKE_BINARY_DIR}/sdl-library-functions.json)
file(WRITE ${sdl_helpers} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(PkgConfig::SDL2 INTERFACE -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_helpers})
web_library(PkgConfig::SDL2_MIXER ${MOSAIC_WEB_PREFIX}/include/SDL2)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE ${MOSAIC_WEB_PREFIX}/lib/libSDL2_mixer.a PkgConfig::SDL2)
set(BULLET_INCLUDE_DIRS ${MOSAIC_WEB_PREFIX}/include/bullet)
set(BULLET_LIBRARIES ${MOSAIC_WEB_PREFIX}/lib/libBulletDynamics.a ${MOSAIC_WEB_PREFIX}/lib/libBulletCollision.a
    ${MOSAIC_WEB_PREFIX}/lib/libLinearMath.a)

# GL is WebGL 2 (OpenGL ES 3.0) through Emscripten's own GLES3 headers.
add_library(mosaic_gl INTERFACE)
target_link_options(mosaic_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The toolchain's libc++ lacks a few C++20 library pieces; web/compat supplies them.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/StdCompat.h")
# The game catches exceptions (damaged files, bad data assets); no threads on the page.
add_compile_options(-fexceptions $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
# A routine that finishes hands over to the one awaiting it by a tail call (C++20 symmetric transfer).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
add_link_options(-fexceptions)
