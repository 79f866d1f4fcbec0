#!/usr/bin/env bash
# start_xvfb never settles on an X server that is not its own, and the one it starts keeps going.
# Another run's server already answers on a display that has no lock file yet, while our Xvfb has
# not given the display up yet (it is slow to find the display taken): xdotool then reaches the
# other server, and a program started next would lose its display the moment that other run ends.
# The display must be passed over.
# Usage: tests/scripts/xvfb_session_test.sh <work folder>; exits 77 when Xvfb or xdotool is missing.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$1
for tool in Xvfb xdotool flock; do command -v "$tool" >/dev/null || exit 77; done
rm -rf "$work"
mkdir -p "$work/bin"
cd "$work"

name=xvfb-session-test
source "$scripts/xvfb-session.sh"
display=""
for n in $(seq 281 320); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || exit 77
# The other run's server, without a lock file; the session's cleanup ends it.
Xvfb ":$display" -nolock -screen 0 640x480x24 -nolisten tcp >other.log 2>&1 &
app=$!
for _ in $(seq 100); do DISPLAY=":$display" xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=":$display" xdotool getmouselocation >/dev/null 2>&1 || fail "the other server did not start"

# Our Xvfb, not yet gone: it lives on and serves nothing.
printf '#!/bin/sh\nexec sleep 30\n' >bin/Xvfb
chmod +x bin/Xvfb
# In a subshell whose own cleanup ends only the Xvfb it started.
if (app="" && trap cleanup EXIT && PATH="$work/bin:$PATH" start_xvfb "$display" "$display" 640x480x24) \
  >session.log 2>&1; then
  fail "start_xvfb settled on display :$display, which another X server answers"
fi
grep -q "no free X display" session.log || fail "start_xvfb did not pass the display over: $(cat session.log)"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=""

# The server it starts does not start afresh when its last client leaves (as the check that it
# answers does): a program connecting at that moment would be refused. What a client left on the
# root window stays. Needs xprop (x11-utils).
if command -v xprop >/dev/null; then
  rm -f bin/Xvfb
  start_xvfb 281 320 640x480x24
  xprop -root -f TOLMERIN_MARK 8s -set TOLMERIN_MARK kept
  for _ in $(seq 50); do
    mark=$(xprop -root TOLMERIN_MARK 2>/dev/null) && break
    sleep 0.1
  done
  [[ "${mark:-}" == *'"kept"'* ]] || fail "the X server started afresh when its last client left: ${mark:-no answer}"
fi
step "passed"
