#!/usr/bin/env bash
# Shared set-up for play.sh and test.sh: installs missing Debian packages, configures and builds.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mapfile -t pkgs < <(grep -v '^\s*#' "$here/deps.txt" | sed '/^\s*$/d')
"$here/tools/install-debs.sh" "${pkgs[@]}"
build_type="${FLOCKWORK_BUILD_TYPE:-RelWithDebInfo}"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$here/build" "$@"
