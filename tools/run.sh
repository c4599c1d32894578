#!/usr/bin/env bash
# Sets up a Debian machine, builds zv and setup (Release, into build/),
# prepares a working directory and starts zv in a window there.
#   bash tools/run.sh [arguments for zv]
# The working directory is $ZV_WORKDIR, by default $HOME/zenithovar.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

zv_install "${ZV_RUN_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target zv setup

bin="$(pwd)/build"
work="${ZV_WORKDIR:-$HOME/zenithovar}"
mkdir -p "$work"
cp data/STERNE.DAT "$work/STERNE.DAT"
cd "$work"
if ! ls | grep -qi '^zv4\.ini$'; then
    # The installation defaults; "setup" in this directory changes them.
    "$bin/setup" --vorgaben
fi
exec "$bin/zv" "$@"
