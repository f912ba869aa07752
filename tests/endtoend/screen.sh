#!/usr/bin/env bash
# At 100 % and at 200 %: the main window and the help window open whole within the screen's free area, and the
# window manager can make the main window as small as 640 by 480.
set -euo pipefail
build=$1
source "$(dirname "$0")/../../scripts/desktop.sh"

read -r -a free < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')

# The window's frame, title bar included, as "left top right bottom".
frame_of() {
    local x y width height extents
    # Not xdotool's position, which counts the frame twice.
    read -r x y width height <<<"$(xwininfo -id "$1" |
        sed -n 's/.*Absolute upper-left [XY]: *//p; s/^ *\(Width\|Height\): *//p' | tr '\n' ' ')"
    # The frame may come a moment after the window.
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
    [ -n "$extents" ] || return 1
    local left right top bottom
    read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))
}

is_on_screen() {
    local left top right bottom
    read -r left top right bottom < <(frame_of "$(xdotool getactivewindow)") || return 1
    ((left >= free[0] && top >= free[1] && right <= free[0] + free[2] && bottom <= free[1] + free[3]))
}

has_size() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH == $1 && HEIGHT == $2))
}

for scale in 1 2; do
    echo "At a scale of $scale"
    QT_SCALE_FACTOR=$scale "$build/bin/VORNIKAX" &
    program=$!
    await is_active "Vornik Pro 1.0"
    await is_on_screen
    window=$(xdotool getactivewindow)

    xdotool windowsize "$window" 640 480
    await has_size 640 480

    xdotool key F1
    await is_active "Vornik Pro Help"
    await is_on_screen
    xdotool key Escape
    await is_active "Vornik Pro 1.0"
    xdotool key alt+f x
    await has_ended $program
    wait $program
done
