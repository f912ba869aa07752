#!/usr/bin/env bash
# Installs the program, moves it somewhere else, and sees that it finds all its parts there.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../scripts/desktop.sh"

cmake --install "$build" --prefix "$PWD/first" >/dev/null
mv first "a prefix"
desktop-file-validate "a prefix/share/applications/vornikax.desktop"
test -s "a prefix/share/icons/hicolor/scalable/apps/vornikax.svg"

"a prefix/bin/VORNIKAX" &
program=$!
await is_active "Vornik Pro 1.0"
xdotool key F1
await is_active "Vornik Pro Help"
xdotool key Escape
await is_active "Vornik Pro 1.0"
xdotool key alt+f r
await is_active "Open Remote File" # which only opens when the sockets module is found
xdotool key Escape
await is_active "Vornik Pro 1.0"

if grep -F "$build/" /proc/$program/maps; then
    echo "The installed program uses the build folder." >&2
    exit 1
fi
xdotool key alt+f x
await has_ended $program
wait $program
