#!/usr/bin/env bash
# Builds the browser version into build-web/ (see web.sh). Safe to run again: only what
# changed is rebuilt, and the libraries come from the cache when their versions are unchanged.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# The caches (the libraries', npm's) live under HOME; a bare environment may not set it.
export HOME="${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}"
out="$here/build-web"
jobs="${FLOCKWORK_WEB_JOBS:-$(nproc)}"
export NODE_PATH=/usr/share/nodejs  # emscripten's script optimiser finds acorn there

# Debian packages: the compiler, its script optimiser's parser, apt's source unpacker, the
# headers-only JSON library and the fonts the game draws with.
pkgs=(emscripten node-acorn dpkg-dev nlohmann-json3-dev fonts-dejavu-core cmake ninja-build python3)
"$here/tools/install-debs.sh" "${pkgs[@]}"
# The libraries are built from Debian's source packages: apt needs a deb-src entry.
if [[ -z $(apt-get source --print-uris -qq libsdl2 2>/dev/null) ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "web: apt has no Debian source entry; run tools/web/deb-src.sh as root once" >&2
    exit 1
  fi
  "$here/tools/web/deb-src.sh"
fi

prefix="$(FLOCKWORK_WEB_JOBS=$jobs "$here/tools/web/build-deps.sh" | tail -1)"

mkdir -p "$out"
emcmake cmake -S "$here" -B "$out/.obj" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFLOCKWORK_WEB_DEPS="$prefix" >"$out/.configure.log" 2>&1 || {
  echo "web: configuring failed:" >&2
  tail -30 "$out/.configure.log" >&2
  exit 1
}
cmake --build "$out/.obj" -j "$jobs" --target flockwork
for f in flockwork.js flockwork.wasm flockwork.data; do
  cp "$out/.obj/$f" "$out/$f.tmp" && mv "$out/$f.tmp" "$out/$f"
done
cp "$here"/tools/web/page/{index.html,page.js,page.css} "$out/"
size=$(du -cb "$out"/flockwork.{js,wasm,data} | tail -1 | cut -f1)
echo "web: build-web/ is ready ($((size / 1024)) KiB to download)"
