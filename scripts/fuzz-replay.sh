#!/usr/bin/env bash
# Replays the saved fuzz corpora once under the sanitizer build (no libFuzzer needed; the test run
# of every build replays them too, as the FuzzCorpus tests), or, with "fuzz SECONDS", builds the
# libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for
# that long on a scratch copy of its corpus. Every folder fuzz/corpus/<name>/ belongs to the
# target fuzz_<name> (replay_<name>); name targets after the mode to run only those.
# Usage: scripts/fuzz-replay.sh [replay [NAME...] | fuzz SECONDS [NAME...]]   (JOBS=n for the build)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-replay}"
jobs="${JOBS:-$(nproc)}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

targets=()
pick_targets() {
    if (($# > 0)); then
        targets=("$@")
    else
        for corpus in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
    fi
}

case "$mode" in
replay)
    shift || true
    pick_targets "$@"
    build="$root/build-asan"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZARVEL_SANITIZE=ON -DZARVEL_BUILD_BENCH=OFF
    for t in "${targets[@]}"; do
        cmake --build "$build" -j "$jobs" --target "replay_$t"
        "$build/bin/replay_$t" "$root/fuzz/corpus/$t"
    done
    ;;
fuzz)
    seconds="${2:-60}"
    shift 2 || shift $#
    pick_targets "$@"
    build="$root/build-fuzz"
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_FUZZ=ON \
          -DZARVEL_BUILD_GUI=OFF -DZARVEL_BUILD_TESTS=OFF -DZARVEL_BUILD_BENCH=OFF
    for t in "${targets[@]}"; do
        cmake --build "$build" -j "$jobs" --target "fuzz_$t"
        work="$(mktemp -d)"
        cp "$root/fuzz/corpus/$t"/* "$work/"
        "$build/bin/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 "$work"
        rm -rf "$work"
    done
    ;;
*)
    echo "usage: $0 [replay [NAME...] | fuzz SECONDS [NAME...]]" >&2
    exit 2
    ;;
esac
