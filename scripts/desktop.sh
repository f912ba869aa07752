# Gives the script that sources it an X display with a window manager, a home, and an empty current directory.
# All are gone when that script ends.

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
mkdir "$scratch/work"
cd "$scratch/work"

unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_IM_MODULE QT_SCALE_FACTOR
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=0 # the window system's libraries keep much until the end

# Runs a command again and again until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || { echo "Gave up waiting for: $*" >&2; exit 1; }
        sleep 0.05
    done
}

is_active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == "$1" ]]; }
has_ended() { ! kill -0 "$1" 2>/dev/null; }

# VORNIK_SCREEN gives another size of screen, such as 1366x768.
Xvfb -displayfd 3 -screen 0 "${VORNIK_SCREEN:-1280x900}x24" -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
await test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")
openbox --sm-disable --startup "touch $scratch/managed" >/dev/null 2>&1 &
await test -e "$scratch/managed"

# Leaves the desktop only these font families, so that what a test clicks stands where the test expects it,
# whatever else the machine has installed. Fails, naming the font, when one is missing.
use_only_fonts() {
    local family files count=0
    mkdir "$scratch/fonts"
    for family in "$@"; do
        files=$(fc-list -f '%{file}\n' ":family=$family")
        [ -n "$files" ] || { echo "This test needs the font \"$family\"." >&2; exit 1; }
        # Two packages may hold a family's files under the same names, in two versions.
        while read -r file; do ln -s "$file" "$scratch/fonts/$((count += 1))-${file##*/}"; done <<<"$files"
    done
    # The folder of the desktop's own rules (relative names lead there) gives the usual aliases, such as
    # Liberation Mono for Courier New.
    cat >"$scratch/fonts.conf" <<END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$scratch/fonts</dir>
  <include ignore_missing="yes">conf.d</include>
  <cachedir>$scratch/fontcache</cachedir>
</fontconfig>
END
    export FONTCONFIG_FILE=$scratch/fonts.conf
}
