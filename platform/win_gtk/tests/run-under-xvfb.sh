#!/bin/sh
# Runs a test program on a virtual X server of its own; exit 77 (skipped)
# where xvfb-run or Xvfb is missing.
command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1 || {
  echo "no Xvfb here: skipped" >&2
  exit 77
}
# No desktop settings, accessibility bus or dconf: quicker, and nothing
# of the machine's own session leaks in.
export NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory GDK_BACKEND=x11
unset DISPLAY WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
