#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the program and its libraries. Build first.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages clang-tidy
source_files | grep '\.cpp$' | grep -vE '^(tests|bench)/' |
    xargs -P "$(nproc)" -n 4 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option \
        2> >(grep -v 'warnings\? generated' >&2)
echo "clang-tidy found nothing."
