#!/usr/bin/env bash
# The demo: the host calculates the bundled example position through the
# module its program record names, writes the report next to it and saves it.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/$build/demo"
mkdir -p "$out"
cp "$here/examples/rechteck.qvx" "$out/rechteck.qvx"
"$here/$build/bin/kostra" info "$out/rechteck.qvx"
"$here/$build/bin/kostra" calc "$out/rechteck.qvx"
echo "position: $out/rechteck.qvx"
