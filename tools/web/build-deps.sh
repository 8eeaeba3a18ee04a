#!/usr/bin/env bash
# Builds the game's libraries for the browser from Debian's source packages with emscripten, into
# a cache folder outside the clone keyed by the source versions, the compiler and this recipe.
# Prints the folder (the prefix: include/ and lib/) on its last line. A second run with nothing
# changed finds the folder done and only prints it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${FLOCKWORK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flockwork-web}"
jobs="${FLOCKWORK_WEB_JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs

packages=(libsdl2 libsdl2-ttf freetype libsdl2-image libpng1.6 zlib libsdl2-mixer box2d bullet)

# The .dsc names carry the versions apt would fetch now.
dscs="$(apt-get source --print-uris -qq "${packages[@]}" 2>/dev/null | grep -o "[^/']*\.dsc'" | tr -d "'" | sort)"
if [[ $(wc -l <<<"$dscs") -ne ${#packages[@]} ]]; then
  echo "web: apt cannot find every source package (${packages[*]}); is a deb-src entry enabled?" >&2
  exit 1
fi
key="$( { echo "$dscs"; emcc --version | head -1; cat "$here/build-deps.sh" "$here/deps/CMakeLists.txt"; } | sha256sum | cut -c1-16)"
prefix="$cache/$key"
if [[ -f $prefix/.done ]]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix/include" "$prefix/lib"
echo "web: building the libraries into $prefix" >&2
(cd "$work/src" && apt-get source -qq "${packages[@]}" >"$work/fetch.log" 2>&1) || {
  echo "web: apt-get source failed; see $work/fetch.log" >&2
  exit 1
}
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

log="$work/build.log"
step() {
  echo "web:   $1" >&2
  shift
  "$@" >>"$log" 2>&1 || { echo "web: that step failed; the end of $log:" >&2; tail -30 "$log" >&2; exit 1; }
}

step "SDL2" emcmake cmake -S "$(src libsdl2)" -B "$work/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
step "SDL2 build" cmake --build "$work/sdl2" -j "$jobs" --target install

# FreeType's own copy of zlib would clash with the one libpng uses; fonts are not gzipped.
sed -i 's|^#define FT_CONFIG_OPTION_USE_ZLIB$|/* #undef FT_CONFIG_OPTION_USE_ZLIB */|' "$(src freetype)/include/freetype/config/ftoption.h"
step "FreeType" emcmake cmake -S "$(src freetype)" -B "$work/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step "FreeType build" cmake --build "$work/freetype" -j "$jobs" --target install

step "zlib, libpng, SDL2_image, SDL2_ttf, SDL2_mixer, Box2D, Bullet" \
  emcmake cmake -S "$here/deps" -B "$work/rest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DDEPS_PREFIX="$prefix" \
  -DZLIB_SRC="$(src zlib)" -DPNG_SRC="$(src libpng1.6)" -DIMAGE_SRC="$(src libsdl2-image)" \
  -DTTF_SRC="$(src libsdl2-ttf)" -DMIXER_SRC="$(src libsdl2-mixer)" -DBOX2D_SRC="$(src box2d)" \
  -DBULLET_SRC="$(src bullet)"
step "their build" cmake --build "$work/rest" -j "$jobs" --target install

# The headers the game includes, laid out as on a Debian machine.
cp "$(src libsdl2-ttf)/SDL_ttf.h" "$(src libsdl2-image)/SDL_image.h" "$(src libsdl2-mixer)/include/SDL_mixer.h" \
   "$prefix/include/SDL2/"
cp -r "$(src box2d)/include/box2d" "$prefix/include/"
mkdir -p "$prefix/include/bullet"
(cd "$(src bullet)/src" && find . -name '*.h' -exec cp --parents -t "$prefix/include/bullet/" {} +)
# nlohmann/json is headers only: the Debian package's copy serves every target.
cp -r /usr/include/nlohmann "$prefix/include/"

rm -rf "$work"
touch "$prefix/.done"
echo "$prefix"
