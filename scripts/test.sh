#!/usr/bin/env bash
# Checks the formatting, builds everything and runs all tests.
# With CI=true warnings are errors, and a second pass runs under the sanitizers.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages "${build_packages[@]}" libgtest-dev libgmock-dev clang-format poppler-utils fonts-noto-color-emoji \
    xvfb x11-xkb-utils openbox xdotool desktop-file-utils unicode-data
unpack_servers
scripts/with-servers.sh true || [ $? -eq 77 ] # says so when the tests that need servers will be skipped

source_files | xargs clang-format --dry-run --Werror

presets=(test)
strict=OFF
if [ "${CI:-}" = true ]; then
    presets+=(sanitize)
    strict=ON
fi

for preset in "${presets[@]}"; do
    cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=$strict
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done
