#!/usr/bin/env bash
# Installs what Zarvel EC3 needs on Debian 12, builds it, and then starts it ("run") or runs every
# test ("test"). Usage: scripts/setup.sh run|test|sanitize
set -euo pipefail

mode="${1:-run}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [[ $(id -u) -eq 0 ]]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$mode" in
run)
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$root/build" -j "$jobs" --target zarvel-ec3
    exec "$root/build/bin/zarvel-ec3"
    ;;
test)
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$root/build" -j "$jobs"
    ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --timeout 300
    ;;
sanitize)
    # AddressSanitizer and UndefinedBehaviorSanitizer over the program and its tests, the replay of
    # the fuzz corpora (FuzzCorpus.*) among them; the station loops built for the x86-64 baseline,
    # so that the bit-for-bit tests check those as well as the AVX2 ones of the normal build.
    cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZARVEL_SANITIZE=ON -DZARVEL_BUILD_BENCH=OFF \
        -DZARVEL_BASELINE_ONLY=ON
    cmake --build "$root/build-asan" -j "$jobs"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 600
    ;;
*)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2
    ;;
esac
