#!/bin/sh
# Runs a test program on a virtual X server of its own; exit 77 (skipped)
# where xvfb-run or Xvfb is missing.
#   KOSTRA_XVFB_SCREEN  the screen, WIDTHxHEIGHTxDEPTH (default 1280x1024x24)
#   KOSTRA_XVFB_WM      a window manager to start on it first (openbox); where
#                       it is not installed the program runs without one, and
#                       the tests that need one skip
command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1 || {
  echo "no Xvfb here: skipped" >&2
  exit 77
}
# No desktop settings, accessibility bus or dconf: quicker, and nothing
# of the machine's own session leaks in.
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory GDK_BACKEND=x11
unset DISPLAY WAYLAND_DISPLAY
screen=${KOSTRA_XVFB_SCREEN:-1280x1024x24}
wm=${KOSTRA_XVFB_WM:-}
if [ -n "$wm" ] && command -v "$wm" >/dev/null 2>&1; then
  # The window manager keeps its settings in a folder of its own for the run.
  export XDG_CONFIG_HOME="${TMPDIR:-/tmp}/kostra-wm-$$"
  exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" \
    sh -c '"$0" --sm-disable >/dev/null 2>&1 & wm=$!; "$@"; rc=$?; kill $wm 2>/dev/null; exit $rc' "$wm" "$@"
fi
exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$@"
