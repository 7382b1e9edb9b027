#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and
# replays each target's seed corpus fuzz/corpus/<target>/ once, so that a fault once found and
# mended stays mended. Replay only, no fuzzing. Usage: scripts/fuzz-replay.sh [build folder]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-fuzz}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_FUZZ=ON \
    -DZARVEL_BUILD_GUI=OFF -DZARVEL_BUILD_TESTS=OFF -DZARVEL_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
passed=0
failed=0
for corpus in "$root"/fuzz/corpus/*/; do
    target="$(basename "$corpus")"
    binary="$build/fuzz/fuzz_$target"
    if [[ ! -x "$binary" ]]; then
        echo "fuzz replay: no target fuzz_$target for corpus $corpus" >&2
        failed=$((failed + 1))
        continue
    fi
    # -runs=0 with a corpus folder runs every input of it once and stops.
    if "$binary" -runs=0 "$corpus" >"$build/fuzz/replay-$target.log" 2>&1; then
        echo "fuzz replay: $target ($(find "$corpus" -type f | wc -l) inputs) passed"
        passed=$((passed + 1))
    else
        echo "fuzz replay: $target FAILED" >&2
        tail -n 40 "$build/fuzz/replay-$target.log" >&2
        failed=$((failed + 1))
    fi
done
echo "fuzz-replay: $passed passed, $failed failed"
((failed == 0))
