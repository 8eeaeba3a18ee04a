#!/usr/bin/env bash
# Makes apt able to fetch Debian source packages: adds a deb-src twin of the Debian entry when
# none is there yet, then refreshes the lists. Safe to run again.
set -euo pipefail
sources=/etc/apt/sources.list.d/debian.sources
twin=/etc/apt/sources.list.d/flockwork-src.sources
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [[ -f $sources ]]; then
    # Each stanza of the Debian entry, with its Types line turned into deb-src.
    sed -E 's/^Types:.*/Types: deb-src/' "$sources" > "$twin"
  elif [[ -f /etc/apt/sources.list ]]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/flockwork-src.list
  else
    echo "web: no Debian apt entry found to copy as a source entry" >&2
    exit 1
  fi
  apt-get update -qq
fi
