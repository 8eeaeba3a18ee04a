#!/usr/bin/env bash
# The browser version: installs what is missing, builds the libraries from Debian's source
# packages (once; they are cached outside the clone), builds the game and writes the page into
# build-web/.
#   ./web.sh          build
#   ./web.sh serve    build, then serve build-web/ on 127.0.0.1 and print the address
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/web/build.sh"
if [[ ${1:-} == serve ]]; then
  exec python3 "$here/tools/web/serve.py" "$here/build-web" "${2:-8080}"
fi
