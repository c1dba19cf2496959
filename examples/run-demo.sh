#!/usr/bin/env bash
# The demo: the host calculates the bundled example positions through the
# modules their program records name, writes the reports next to them and saves them.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/$build/demo"
mkdir -p "$out"
# The cross-section module: a T-beam under EC2, then a plate in plate mode.
for pos in plattenbalken platte; do
  cp "$here/examples/rova/$pos.qvx" "$out/$pos.qvx"
  "$here/$build/bin/kostra" calc "$out/$pos.qvx"
done
cp "$here/examples/rechteck.qvx" "$out/rechteck.qvx"
"$here/$build/bin/kostra" info "$out/rechteck.qvx"
"$here/$build/bin/kostra" calc "$out/rechteck.qvx"
# The watertight-concrete module: a base slab and a wall on a base slab.
for pos in bodenplatte wand; do
  cp "$here/examples/lito/$pos.qvx" "$out/$pos.qvx"
  "$here/$build/bin/kostra" calc "$out/$pos.qvx"
done
