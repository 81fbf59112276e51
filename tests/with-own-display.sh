#!/bin/sh
# Runs a command on a virtual X server of its own (Xvfb with GLX), started for
# it and stopped after it:  tests/with-own-display.sh COMMAND [ARGS...]
#
# ctest runs every GL and widget test process through this. One server shared
# by the whole suite refused connections now and then: an X server resets
# when its last client disconnects, and a client still in the middle of its
# connection set-up at that moment is dropped ("could not connect to
# display"). Test processes that end and start side by side hit that window.
# Hence -noreset, and a server per process, which also keeps the keyboard
# focus of concurrently running widget tests apart. -displayfd lets the server
# claim a free display number itself, atomically, instead of the racy probe
# for a free lock file that xvfb-run -a makes.
set -eu

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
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
