#!/usr/bin/env bash
# The demo: the host drives the test module through its commands, lets it
# calculate and writes the position document.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/$build/demo"
mkdir -p "$out"
"$here/$build/bin/kostra" call DlgKostraTest.dll \
  CreateInputDlg 'CWnd*=window' \
  -- CreateEmptyDoc 'CWnd*=%1' \
  -- SetData 'CWnd*=%1' 'int=%2' \
  -- GetData 'CWnd*=%1' 'int=%2' \
  -- SilentCalc 'int=%2' \
  -- save '%2' "$out/demo.qvx"
echo "position document: $out/demo.qvx"
cat "$out/demo.qvx"
