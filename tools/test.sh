#!/usr/bin/env bash
# Sets up a Debian machine, builds everything and runs all tests: the normal
# build, a build with AddressSanitizer and UBSan, and (when fuzz targets
# exist) each fuzz target for 60 s, then builds the Debian package and tries
# it in a clean Debian made with debootstrap. Fails when anything fails.
#   bash tools/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
zv_install "${ZV_TEST_PACKAGES[@]}"

jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy  # tones are not played during tests

# The window tests need an X display: a virtual one of our own.
xvfb_pid=""
stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
}
# The sessions of the native tests, recorded during their run for the
# comparison with the browser build.
sessions="$(mktemp -d)"
trap 'stop_xvfb; rm -rf "$sessions"' EXIT
# A server of that number may run unseen (in a chroot, sharing the abstract
# socket): then our Xvfb ends at once and the next number is tried.
for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb_pid" 2>/dev/null && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$xvfb_pid" 2>/dev/null; then
            export DISPLAY=":$n"
            break
        fi
        xvfb_pid=""
    fi
done
if [ -z "$xvfb_pid" ]; then
    echo "no free X display number for Xvfb" >&2
    exit 1
fi

failed=()
run_suite() {  # name, build directory, extra cmake options...
    local name="$1" dir="$2"
    shift 2
    echo "=== $name"
    if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_WERROR=ON "$@" &&
           cmake --build "$dir" -j"$jobs" &&
           ctest --test-dir "$dir" --output-on-failure -j"$jobs"; }; then
        failed+=("$name")
    fi
}

echo "=== Source format"
# Every source as .clang-format writes it.
sources() { git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools -name '*.cpp' -o -name '*.h'; }
if ! sources | xargs -r clang-format --dry-run --Werror; then
    failed+=("source format (run clang-format -i on the files named)")
fi

ZV_SESSION_RECORD="$sessions" run_suite "Tests" build/tests
# The equality program of speed changes (tools/equality.sh) stays buildable.
cmake --build build/tests --target equality -j"$jobs" >/dev/null || failed+=("equality program build")
run_suite "Tests with AddressSanitizer and UBSan" build/sanitize -DZV_SANITIZE=ON -DZV_BENCHMARKS=OFF

shopt -s nullglob
fuzzers=(tests/fuzz/*_fuzz.cpp)
if [ ${#fuzzers[@]} -gt 0 ]; then
    echo "=== Fuzzing"
    targets=()
    for f in "${fuzzers[@]}"; do
        targets+=("$(basename "$f" .cpp)")
    done
    if CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_FUZZ=ON \
           -DZV_SANITIZE=ON -DZV_BENCHMARKS=OFF &&
       cmake --build build/fuzz -j"$jobs" --target "${targets[@]}"; then
        for t in "${targets[@]}"; do
            corpus="build/fuzz/corpus/$t"
            mkdir -p "$corpus"
            if [ -d "tests/fuzz/${t}_corpus" ]; then
                cp -r "tests/fuzz/${t}_corpus/." "$corpus/"
            fi
            if [ -f "tests/fuzz/${t}_seeds.sh" ]; then
                bash "tests/fuzz/${t}_seeds.sh" "$corpus"
            fi
            # Inputs up to a little more than the largest seed (at least 4 KiB).
            largest="$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)"
            max_len=$(( ${largest:-0} + 4096 ))
            echo "--- $t (inputs up to $max_len bytes)"
            log="build/fuzz/$t.log"
            if "build/fuzz/tests/$t" -max_total_time=60 -max_len="$max_len" -print_final_stats=1 "$corpus" 2>&1 |
                   tee "$log"; then
                # The reader must have accepted some inputs, else the accepted
                # path was never fuzzed.
                grep -q '^accepted inputs: [1-9]' "$log" || { echo "$t: no input was accepted"; failed+=("fuzzing $t"); }
            else
                failed+=("fuzzing $t")
            fi
        done
    else
        failed+=("fuzz build")
    fi
fi
echo "=== The browser build against the native one"
zv_install "${ZV_WEB_PACKAGES[@]}"
bash tools/web_test.sh "$sessions" || failed+=("browser build")

echo "=== Debian package in a clean Debian"
bash tools/package_test.sh || failed+=("Debian package")

if [ ${#failed[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
fi
echo "All tests passed."
