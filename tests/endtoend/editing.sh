#!/usr/bin/env bash
# Opens a page, types into it, saves and exits; then compares the file.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../scripts/desktop.sh"

# The name on the command line is relative to here, although the settings name another working directory.
mkdir -p "$XDG_CONFIG_HOME/vornikax" elsewhere
printf '[Setup]\nWorkDir=%s\n' "$PWD/elsewhere" >"$XDG_CONFIG_HOME/vornikax/VORNIKAX.INI"
printf '<p>nul\0 stays\r\nlast\r\n' >-page.htm

setxkbmap us intl # a keyboard with dead keys and AltGr
"$build/bin/VORNIKAX" -page.htm &
program=$!
await is_active "Vornik Pro 1.0"

xdotool key ctrl+End shift+Home ctrl+b End ctrl+Return Return Tab
xdotool type 'Caf'
# Qt hands a composed letter over ahead of any keys that are still waiting, so let the program catch up first.
xdotool key ctrl+s
await grep -qa Caf ./-page.htm
xdotool key dead_acute e ISO_Level3_Shift+s space alt+7 alt+1 ctrl+z ctrl+z ctrl+shift+h
await is_active "Horizontal Rule"
xdotool key Return
await is_active "Vornik Pro 1.0"
xdotool key ctrl+s

printf '<p>nul\0 stays\r\n<b>last</b><br>\r\n\tCaf\xe9\xdf &amp;<hr align="center">\r\n' >expected
await cmp -s ./-page.htm expected

xdotool type '!'
xdotool key alt+f x
await is_active "Warning"
xdotool key alt+n
await has_ended $program
wait $program
cmp ./-page.htm expected
