#!/usr/bin/env bash
# Builds the browser version (./web.sh) and plays it in Debian's Chromium, driven through the
# DevTools protocol by puppeteer-core (installed from the lockfile into tools/web/test/; it
# uses the installed browser and downloads none). Screenshots go to build-web/shots/ (or
# FLOCKWORK_WEB_SHOTS). Prints the checks, the budgets and "N passed, N failed".
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# The caches (the libraries', npm's) live under HOME; a bare environment may not set it.
export HOME="${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}"
pkgs=(chromium)
# A node that came from elsewhere (with its own npm) serves as well as Debian's.
command -v node >/dev/null && command -v npm >/dev/null || pkgs+=(nodejs npm)
"$here/tools/install-debs.sh" "${pkgs[@]}"

"$here/web.sh"

cd "$here/tools/web/test"
if [[ ! -d node_modules/puppeteer-core ]] || [[ package-lock.json -nt node_modules/.package-lock.json ]]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
fi
exec node play.mjs "$here/build-web" "${FLOCKWORK_WEB_SHOTS:-$here/build-web/shots}"
