#!/usr/bin/env bash
# Edits a UTF-8 page with dead keys, AltGr, the clipboard and a character button; then compares the file.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../scripts/desktop.sh"
# The character button that it clicks stands where it does in these fonts.
use_only_fonts "DejaVu Sans" "Liberation Mono"

printf '<p>caf\xc3\xa9 \xd0\x96</p>\r\n' >page.htm

setxkbmap us intl # a keyboard with dead keys and AltGr
"$build/bin/VORNIKAX" page.htm &
program=$!
await is_active "Vornik Pro 1.0"

# A dead key pressed in the first moments after the window shows has been seen to lose its accent on a busy
# machine, while plain keys arrived. This run is about dead keys in a page being edited, so a plain letter goes
# first, and the dead key only once the letter is in the file.
xdotool key End Left Left Left Left x ctrl+s
printf '<p>caf\xc3\xa9 \xd0\x96x</p>\r\n' >expected
await cmp -s page.htm expected
xdotool key BackSpace dead_acute e ISO_Level3_Shift+s
# Qt hands a composed letter over ahead of any keys that are still waiting, so let the program catch up first.
xdotool key ctrl+s
printf '<p>caf\xc3\xa9 \xd0\x96\xc3\xa9\xc3\x9f</p>\r\n' >expected
await cmp -s page.htm expected

# Copy the sharp s, paste it twice, and take one away again.
xdotool key shift+Left ctrl+c Right ctrl+v ctrl+v BackSpace
# The button for "é" in the row of small letters, just above the status line.
window=$(xdotool getactivewindow)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 221 $((HEIGHT - 66)) click 1
xdotool key ctrl+s
printf '<p>caf\xc3\xa9 \xd0\x96\xc3\xa9\xc3\x9f\xc3\x9f\xc3\xa9</p>\r\n' >expected
await cmp -s page.htm expected

xdotool key alt+f x
await has_ended $program
wait $program
cmp page.htm expected
