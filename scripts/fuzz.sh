#!/usr/bin/env bash
# Runs every fuzz target under the sanitizers, side by side, for so many seconds (by default 180).
# Logs, and any input that makes a target fail, are left in build/fuzz/runs.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

install_packages "${build_packages[@]}" libgtest-dev libgmock-dev clang-16 libclang-rt-16-dev
mapfile -t targets < <(ls tests/fuzz/seeds)
cmake --preset fuzz
cmake --build build/fuzz --target "${targets[@]/#/fuzz_}"

declare -A runs
for target in "${targets[@]}"; do
    folder=build/fuzz/runs/$target
    mkdir -p "$folder/corpus"
    "build/fuzz/bin/fuzz_$target" -max_total_time="${1:-180}" -timeout=20 -artifact_prefix="$folder/" \
        "$folder/corpus" "tests/fuzz/seeds/$target" >"$folder/log" 2>&1 &
    runs[$target]=$!
done

status=0
for target in "${targets[@]}"; do
    wait "${runs[$target]}" || status=1
    echo "$target: $(tail -n 1 "build/fuzz/runs/$target/log")"
done
exit $status
