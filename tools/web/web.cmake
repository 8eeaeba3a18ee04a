# The browser build (emcmake): the libraries come from tools/web/build-deps.sh's prefix
# (FLOCKWORK_WEB_DEPS), standing in for the targets the desktop build finds on the system.
if(NOT FLOCKWORK_WEB_DEPS)
  message(FATAL_ERROR "FLOCKWORK_WEB_DEPS is not set: build the browser version with ./web.sh")
endif()
set(P ${FLOCKWORK_WEB_DEPS})

# What the compiler's C++ library (libc++ 13) lacks of C++20, filled in for this build only.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/tools/web/compat)
# Its coroutines are still named experimental, which clang warns about at every routine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Parse errors in content arrive as exceptions, caught where the file is read.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(web_library name include)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} INTERFACE ${include})
  list(TRANSFORM ARGN PREPEND ${P}/lib/lib)
  list(TRANSFORM ARGN APPEND .a)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()
# In link order: a library before the ones it uses.
web_library(PkgConfig::SDL2 ${P}/include/SDL2 SDL2_ttf SDL2_image SDL2_mixer freetype png16 z SDL2)
web_library(PkgConfig::BULLET ${P}/include/bullet BulletDynamics BulletCollision LinearMath)
web_library(box2d::box2d ${P}/include box2d)
web_library(nlohmann_json::nlohmann_json ${P}/include)
