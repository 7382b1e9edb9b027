#!/usr/bin/env bash
# Replays the saved fuzz corpora once under the sanitizer build (no libFuzzer needed; the sanitizer
# build's test run replays them too, as the FuzzCorpus tests), or, with
# "fuzz SECONDS", runs each libFuzzer target built with clang for that long on a copy of its corpus.
# Usage: scripts/fuzz-replay.sh [replay|fuzz SECONDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-replay}"
jobs="$(nproc)"
# Every target: its name and its corpus folder below fuzz/corpus/.
targets=(project_record)

case "$mode" in
replay)
    build="$root/build-asan"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZARVEL_SANITIZE=ON -DZARVEL_BUILD_BENCH=OFF
    for t in "${targets[@]}"; do
        cmake --build "$build" -j "$jobs" --target "replay_$t"
        "$build/bin/replay_$t" "$root/fuzz/corpus/$t"
    done
    ;;
fuzz)
    seconds="${2:-60}"
    build="$root/build-fuzz"
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_FUZZ=ON \
          -DZARVEL_SANITIZE=ON -DZARVEL_BUILD_GUI=OFF -DZARVEL_BUILD_TESTS=OFF -DZARVEL_BUILD_BENCH=OFF
    for t in "${targets[@]}"; do
        cmake --build "$build" -j "$jobs" --target "fuzz_$t"
        work="$(mktemp -d)"
        cp "$root/fuzz/corpus/$t"/* "$work/"
        "$build/bin/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "$work"
        rm -rf "$work"
    done
    ;;
*)
    echo "usage: $0 [replay|fuzz SECONDS]" >&2
    exit 2
    ;;
esac
