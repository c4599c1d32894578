#!/usr/bin/env bash
# Sets up a Debian machine, builds zv and setup (Release, into build/),
# prepares a working directory and starts zv in a window there.
#   bash tools/run.sh [arguments for zv]
# The working directory is the installed package's: $ZV_WORKDIR, by default
# $XDG_DATA_HOME/zenithovar (~/.local/share/zenithovar). Needs root or sudo
# for the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

zv_install "${ZV_RUN_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCHMARKS=OFF
cmake --build build -j"$(nproc)" --target zv setup

bin="$(pwd)/build"
data_home="${XDG_DATA_HOME:-}"
[ "${data_home#/}" != "$data_home" ] || data_home="$HOME/.local/share"
work="${ZV_WORKDIR:-$data_home/zenithovar}"
mkdir -p "$work"
# The catalogue as the programs treat an installed one: copied where it is
# missing or still the earlier copy (its checksum noted), kept where the user
# changed it.
sum="$work/.STERNE.DAT.cksum"
if [ ! -f "$work/STERNE.DAT" ] || { [ -f "$sum" ] && [ "$(cksum <"$work/STERNE.DAT")" = "$(cat "$sum")" ]; }; then
    cp data/STERNE.DAT "$work/STERNE.DAT"
    cksum <data/STERNE.DAT >"$sum"
fi
cd "$work"
if ! ls | grep -qi '^zv4\.ini$'; then
    # The installation defaults; "setup" in this directory changes them.
    "$bin/setup" --vorgaben
fi
exec "$bin/zv" "$@"
