#!/usr/bin/env bash
# Lays out every C++ file the way scripts/test.sh expects it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages clang-format
source_files | xargs clang-format -i
