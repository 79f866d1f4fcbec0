# Sourced by the end-to-end scripts that drive a program under a real X server: starts Xvfb on a free
# display of the caller's range, and a window manager on it when asked, and gives step, fail,
# window, focus and ended. The caller sets `name` (its messages' prefix) and `app` (the pid of the
# program it started, or empty).
# Usage: source scripts/xvfb-session.sh; start_xvfb <first display> <last display> <screen size>
#        [start_window_manager]
# Exits 77 (skipped) when Xvfb, xdotool or xwininfo is missing, or openbox or xprop for the window
# manager; scripts/install-deps installs them.

needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$name: $tool is missing (scripts/install-deps installs it)"; exit 77; }
  done
}
needs Xvfb xdotool xwininfo
app=""
xvfb=""
wm=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

step() { echo "$name: $*"; }
# The failure, with the ends of the logs in the current folder; on_failure, when the caller
# defines it, runs first (a screenshot, say).
fail() {
  echo "$name: FAILED: $*" >&2
  if declare -F on_failure >/dev/null; then on_failure || true; fi
  tail -n 20 ./*.log >&2 2>/dev/null || true
  exit 1
}

# A display no other run uses, with the screen size given. Runs of these scripts claim a display with
# a lock of their own (held until the script ends) before starting Xvfb on it, so two runs starting at
# once never pick the same one; a display some other X server took meanwhile makes our Xvfb exit, and
# the next display is tried rather than talking to that other server.
start_xvfb() {
  local n
  for n in $(seq "$1" "$2"); do
    [ ! -e "/tmp/.X$n-lock" ] || continue
    exec {xvfb_claim}>"/tmp/.tolmerin-xvfb-$n.lock"
    if flock -n "$xvfb_claim"; then
      # -noreset: by default the server starts afresh whenever its last client leaves (the check
      # below is one), refusing the program that connects meanwhile.
      Xvfb ":$n" -screen 0 "$3" -nolisten tcp -noreset >xvfb.log 2>&1 &
      xvfb=$!
      export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
      for _ in $(seq 100); do
        kill -0 "$xvfb" 2>/dev/null || break
        if xdotool getmouselocation >/dev/null 2>&1; then
          # Ours must be the one answering: a server already on this display makes it exit, but
          # perhaps only later. The display's lock file names the server that holds it.
          [ "$({ tr -dc 0-9 <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$xvfb" ] && return 0
          break
        fi
        sleep 0.1
      done
      kill "$xvfb" 2>/dev/null || true
      wait "$xvfb" 2>/dev/null || true
      xvfb=""
    fi
    exec {xvfb_claim}>&-
  done
  fail "no free X display"
}

# A window manager on the display, as a person has one: it frames the windows, and a click on a
# window activates it. Waits until it manages the screen.
start_window_manager() {
  needs openbox xprop
  openbox --sm-disable >openbox.log 2>&1 &
  wm=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  fail "the window manager did not start"
}

# The id of the visible window whose title matches, waiting for it.
window() {
  local id
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
  [ -n "$id" ] || fail "no window \"$1\""
  echo "$id"
}
# The window made the active one: by the window manager where one runs, else given the keyboard.
focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
}
# X, Y, WIDTH and HEIGHT of a window's client area on the screen (xdotool's answer counts a window
# manager's frame twice).
geometry() {
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ { print "X=" $NF } /Absolute upper-left Y:/ { print "Y=" $NF }
    /^ *Width:/ { print "WIDTH=" $NF } /^ *Height:/ { print "HEIGHT=" $NF }')"
}
# Waits up to $2 seconds for the program to end; its exit status must be 0.
ended() {
  local limit=$(($2 * 10)) status=0
  for _ in $(seq "$limit"); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "$1 did not end"
  wait "$app" || status=$?
  app=""
  [ "$status" = 0 ] || fail "$1 ended with status $status"
}
