#!/usr/bin/env bash
# Measures Vornik Pro and a peer side by side. One line for each workload: its name, our median, the peer's,
# and the ratio of ours to theirs.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages "${build_packages[@]}" xvfb openbox libqscintilla2-qt6-dev featherpad unrtf curl
unpack_servers
{ cmake --preset bench && cmake --build build/bench; } >&2

source scripts/desktop.sh
bench=$root/build/bench/bin/vornik_bench
"$bench" editing
"$bench" programs
"$root/scripts/with-servers.sh" "$bench" transfers
