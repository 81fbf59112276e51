#!/bin/sh
# Runs a command with an X display: the one in DISPLAY, or else a virtual X
# server (Xvfb with GLX) of its own, started for it and stopped after it.
#   tests/with-display.sh COMMAND [ARGS...]
#
# ./test.sh starts one server this way for the whole suite; ctest runs every
# GL and widget test through this too, so a test run without a display (ctest
# by hand, a single test binary) gets one per test process.
#
# Why the server is started as it is: an X server resets when its last
# client disconnects, and a client still in its connection set-up at that
# moment is dropped ("could not connect to display"). Test processes that end
# and start side by side hit that window now and then, hence -noreset.
# -displayfd lets the server claim a free display number itself, so suites
# started side by side (several checkouts on one machine) never pick the
# same one, as xvfb-run -a, probing lock files first, can.
set -eu

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
# Listing the tests needs no display (and a server started for it would only
# slow the build down).
for argument in "$@"; do
  case "$argument" in
  --gtest_list_tests) exec "$@" ;;
  esac
done
# Building the tests must not need Xvfb.
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "$0: no DISPLAY and no Xvfb (Debian package xvfb): running without a display" >&2
  exec "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orbivista-display.XXXXXX")
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server accepts every cookie in its authority file, whatever display the
# entry names; the client's entry must name the display, known only later.
cookie=$(mcookie)
touch "$work/authority"
xauth -q -f "$work/authority" add :0 . "$cookie"
mkfifo "$work/display"
Xvfb -displayfd 3 -auth "$work/authority" -nolisten tcp -noreset -screen 0 1280x1024x24 \
  3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
# The number arrives once the server accepts connections; nothing when it
# failed to start.
number=
read -r number <"$work/display" || true
if [ -z "$number" ]; then
  echo "$0: the virtual X server (Xvfb) did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
xauth -q -f "$work/authority" add ":$number" . "$cookie"

status=0
DISPLAY=":$number" XAUTHORITY="$work/authority" "$@" || status=$?
exit "$status"
