#!/usr/bin/env bash
# Builds Vornik Pro and starts it, in the caller's directory, on the given files.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages "${build_packages[@]}"
(
    cd "$root"
    [ -f build/build.ninja ] || cmake --preset default
    cmake --build --preset default --target VORNIKAX
) >&2
exec "$root/build/bin/VORNIKAX" "$@"
