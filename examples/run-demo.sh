#!/usr/bin/env bash
# The demo: the host calculates the bundled example positions through the
# modules their program records name, writes the reports next to them and saves them.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/$build/demo"
mkdir -p "$out"
# "kostra calc" exits with 3 for a position it calculated whose checks do not
# all hold (it names them): a verdict, not a failure of the demo.
calc() {
  local rc=0
  "$here/$build/bin/kostra" calc "$@" || rc=$?
  [ "$rc" -eq 0 ] || [ "$rc" -eq 3 ]
}
# The cross-section module: a T-beam under EC2, then a plate in plate mode.
for pos in plattenbalken platte; do
  cp "$here/examples/rova/$pos.qvx" "$out/$pos.qvx"
  calc "$out/$pos.qvx"
done
cp "$here/examples/rechteck.qvx" "$out/rechteck.qvx"
"$here/$build/bin/kostra" info "$out/rechteck.qvx"
calc "$out/rechteck.qvx"
# The watertight-concrete module: a base slab and a wall on a base slab.
for pos in bodenplatte wand; do
  cp "$here/examples/lito/$pos.qvx" "$out/$pos.qvx"
  calc "$out/$pos.qvx"
done
# The punching-shear module: an inner column under EC2 with the German annex
# and an edge column with stud rails under DIN 1045-1.
for pos in innenstuetze randstuetze; do
  cp "$here/examples/pexa/$pos.qvx" "$out/$pos.qvx"
  calc "$out/$pos.qvx"
done
# The stairs module: two flights with a two-sided landing under EC2 NA (DE),
# and a three-sided landing with fire resistance under DIN 1045-1.
for pos in treppenhaus podest; do
  cp "$here/examples/stov/$pos.qvx" "$out/$pos.qvx"
  calc "$out/$pos.qvx"
done
# A position with a calculation document (a page of formulas with sums, checks,
# a bar choice, a function of its own macro file and an exported value): it is
# recalculated when the setting "buVEX" is on, here in a settings folder of the
# demo's own that also names the example's macro file.
mkdir -p "$out/uvex/settings/registry"
cp "$here/examples/uvex/traeger.qvx" "$here/examples/uvex/Makros.bas" "$out/uvex/"
cat > "$out/uvex/settings/registry/HKEY_CURRENT_USER.xml" <<XML
<registry>
	<key name="software">
		<key name="QVI">
			<key name="Kostra2005">
				<value name="buVEX" type="1" string="1" />
				<key name="uVEX">
					<value name="userMacroFile" type="1" string="$out/uvex/Makros.bas" />
				</key>
			</key>
		</key>
	</key>
</registry>
XML
(export KOSTRA_SETTINGS="$out/uvex/settings"; calc "$out/uvex/traeger.qvx")
# The corbel calculation on a corbel and a notched beam end, once the corbel
# module that "kostra calc" goes through is built.
if [ -e "$here/$build/bin/DlgBral.so" ]; then
  for pos in konsole ausklinkung; do
    cp "$here/examples/bral/$pos.qvx" "$out/$pos.qvx"
    calc "$out/$pos.qvx"
  done
fi
