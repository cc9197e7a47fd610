#!/usr/bin/env bash
# The Windows window as a user meets it, under Wine on a virtual X screen:
# Enter converts (the page equals the Linux one), Esc cancels with nothing
# written, the about box opens and closes, Alt+K quits with exit code 0, the
# position lands in the registry as two REG_DWORD values and is restored at
# the next start. Skips (exit 0) without Xvfb or xdotool.
#   tests/win32/window-test.sh QUELVAR_EXE LINUX_CONVERT
# Runs in the Wine prefix of tests/win32/wine-prefix.sh.
set -euo pipefail
exe=$(realpath "$1")
linux_convert=$(realpath "$2")
for tool in Xvfb xdotool wine; do
  if ! command -v "$tool" >/dev/null; then
    echo "window test skipped: no $tool"
    exit 0
  fi
done

source "$(dirname "$0")/wine-prefix.sh"
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# Wine's desktop belongs to the first program of a session with this prefix;
# one begun without a display (the console tests) has none, so begin anew.
wineserver -k 2>/dev/null || true
wineserver -w

source "$(dirname "$0")/check.sh"

key='HKCU\Software\Dorvath\Quelvar\2.00'
reg_value() {  # the REG_DWORD of a value as a signed number, or nothing
  local name type data
  read -r name type data < <(wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | grep -F "$1") || return 0
  [ "$type" = REG_DWORD ] || return 0
  local value=$((data))
  [ "$value" -ge $((1 << 31)) ] && value=$((value - (1 << 32)))
  echo "$value"
}

start_window() {  # start_window DOCUMENT: runs quelvar.exe and waits for its window
  (cd "$work" && exec wine "$exe" "$1") &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --limit 1 --name '^Quelvar$')
  xdotool windowfocus --sync "$window"
}

wait_gone() {  # wait_gone SECONDS: true once quelvar.exe has ended with exit code 0
  local code=0
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && return 1
  wait "$app_pid" || code=$?
  [ "$code" -eq 0 ]
}

window_count() {  # window_count N: true once N windows captioned "Quelvar" are up
  for _ in $(seq 50); do
    [ "$(xdotool search --onlyvisible --name '^Quelvar$' 2>/dev/null | wc -l)" -eq "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

wait_file() {  # wait_file PATH SECONDS
  for _ in $(seq $(($2 * 10))); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# A letter and a document long enough that a run takes many pumps.
# A letter under a name with spaces and Czech letters, which reaches the
# window whole through the UTF-16 command line.
letter="Dopis příteli č. 1"
cp "$(dirname "$0")/../../samples/ukazka.rtf" "$work/$letter.rtf"
"$linux_convert" -q -o "$work/expected.htm" "$work/$letter.rtf"
{
  printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n'
  for _ in $(seq 20000); do printf '\\b Dlouh\\'"'"'fd \\b0 text {\\i odstavce} k p\\'"'"'f8evodu.\\par\n'; done
  printf '}\n'
} >"$work/dlouhy.rtf"

wine reg delete "$key" /f >/dev/null 2>&1 || true

# First start: no stored position; Enter converts; the about box; Alt+K.
start_window "$letter.rtf"
check "the key exists once the window is up" wine reg query "$key"
check "and holds no position before the first end" test -z "$(reg_value MainForm.Left)$(reg_value MainForm.Top)"
client_size() {  # the window's client area, which is all that Wine maps without a window manager
  xdotool getwindowgeometry "$window" | grep -q 'Geometry: 344x112'
}
check "the client area is 344 x 112 at 96 dpi" client_size
xdotool key --window "$window" Escape
sleep 0.5
check "Esc in the idle window does nothing" window_count 1
xdotool key --window "$window" Return
check "Enter writes the page beside the letter" wait_file "$work/$letter.htm" 20
check "the page equals the Linux build's" cmp -s "$work/$letter.htm" "$work/expected.htm"
xdotool key --window "$window" alt+o
info=$(timeout 10 xdotool search --sync --onlyvisible --limit 1 --name '^Info$' || true)
check "Alt+O opens the about box" test -n "$info"
# The links' rows in the box, at 96 dpi: the e-mail address from y 101, the
# web address from y 117, both from x 56, 13 pixels high.
red_in_row() {  # red_in_row Y: the pure red pixels of that link's row
  import -window "$info" "$work/info.png"
  convert "$work/info.png" -crop "240x13+56+$1" +repage \
    -fx 'r > 0.8 && g < 0.2 && b < 0.2 ? 1 : 0' -format '%[fx:round(mean * w * h)]' info:
}
is_red() {  # is_red Y: true or false
  if [ "$(red_in_row "$1")" -gt 0 ]; then echo true; else echo false; fi
}
hover() {  # hover X Y EMAIL_RED WEB_RED: the pointer there, the links then
  xdotool mousemove --window "$info" "$1" "$2"
  sleep 0.3
  [ "$(is_red 101),$(is_red 117)" = "$3,$4" ]
}
if [ -n "$info" ]; then
  check "the e-mail link turns red under the pointer" hover 70 107 true false
  check "the web link turns red, the e-mail link blue again" hover 70 123 false true
  check "over \"Kontakt:\" the colours stay" hover 25 85 false true
  check "over the free area both are blue" hover 200 30 false false
  xdotool windowfocus --sync "$info"
  xdotool key --window "$info" Escape
fi
gone_info() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Info$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
check "Esc closes the about box" gone_info
xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+k
check "Alt+K quits with exit code 0" wait_gone 20
check "the position is stored as REG_DWORD" test -n "$(reg_value MainForm.Left)" -a -n "$(reg_value MainForm.Top)"

# Second start at a stored place, partly off the screen; Esc right after
# Enter cancels the long run; the place comes back unchanged at the end.
wine reg add "$key" /v MainForm.Left /t REG_DWORD /d 4294967276 /f >/dev/null
wine reg add "$key" /v MainForm.Top /t REG_DWORD /d 77 /f >/dev/null
start_window dlouhy.rtf
xdotool key --window "$window" Return Escape
sleep 2
check "Esc cancels the run, nothing is written" test ! -e "$work/dlouhy.htm"
# Enter does nothing until the cancelled run has ended; then it converts.
enter_until_written() {
  for _ in $(seq 60); do
    xdotool key --window "$window" Return
    wait_file "$work/dlouhy.htm" 1 && return 0
  done
  return 1
}
check "idle again, the next Enter converts the long document" enter_until_written
xdotool key --window "$window" alt+k
check "Alt+K quits after a cancelled run" wait_gone 20
check "the stored place is restored and kept" test "$(reg_value MainForm.Left),$(reg_value MainForm.Top)" = "-20,77"

# A name that leads to no file: the error box, captioned "Quelvar" as the
# window is, comes once the window is idle; its OK leaves the window usable.
start_window chybi.rtf
xdotool key --window "$window" Return
check "a failed load shows the error box" window_count 2
box=$(xdotool search --onlyvisible --name '^Quelvar$' | grep -vx "$window" | head -1)
xdotool windowfocus --sync "$box"
xdotool key --window "$box" Return
check "its OK closes the box" window_count 1
xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+k
check "Alt+K quits after the error" wait_gone 20

summary window
