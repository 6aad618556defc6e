# The one helper for a virtual X server, sourced by scripts/run,
# scripts/package-test and the start-up benchmark:
#   kelmora_start_xvfb              starts Xvfb (1024x768x24) on the first free
#                                   display from :99, exports DISPLAY and waits
#                                   until the server answers
#   kelmora_wait_for_window NAME [PID]
#                                   prints the id of the first window whose
#                                   name matches the regular expression NAME,
#                                   once it appears (about 20 s at most);
#                                   fails when process PID ends first
#   kelmora_stop_xvfb               ends the server (harmless when none runs)
kelmora_xvfb_pid=

kelmora_start_xvfb() {
  local display=99
  while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
  done
  Xvfb ":${display}" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  kelmora_xvfb_pid=$!
  export DISPLAY=":${display}"
  local _
  for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    kill -0 "$kelmora_xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

kelmora_wait_for_window() {
  local name=$1 pid=${2:-} window _
  for _ in $(seq 100); do
    window=$(xdotool search --name "$name" 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before a window named $name appeared" >&2
      return 1
    fi
    sleep 0.2
  done
  echo "no window named $name appeared" >&2
  return 1
}

kelmora_stop_xvfb() {
  if [ -n "$kelmora_xvfb_pid" ]; then
    kill "$kelmora_xvfb_pid" 2>/dev/null || true
    wait "$kelmora_xvfb_pid" 2>/dev/null || true
    kelmora_xvfb_pid=
  fi
}
