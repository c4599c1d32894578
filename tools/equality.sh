#!/usr/bin/env bash
# Shows that a change leaves the program's output as it was: builds the
# equality program (tools/equality/) once against the libraries of commit BASE
# and once against the working tree, runs both over the same seeded random
# moments and compares their output line by line. Prints the counts and the
# first differences; exits 1 on any difference.
#   bash tools/equality.sh BASE [felder|bilder|alle]
# The sources of the equality program are always the working tree's, so they
# must build against both. EQUALITY_SEED (1), EQUALITY_FELDER (200000) and
# EQUALITY_BILDER (1000) set the seed and the numbers of moments;
# EQUALITY_JOBS (nproc) the number of pieces each run is split into.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: bash tools/equality.sh BASE [felder|bilder|alle]" >&2; exit 2; }
base=$1
auswahl=${2:-alle}
case "$auswahl" in
    felder | bilder) teile=("$auswahl") ;;
    alle) teile=(felder bilder) ;;
    *) echo "unknown part: $auswahl (felder, bilder or alle)" >&2; exit 2 ;;
esac
root=$(git rev-parse --show-toplevel)
seed=${EQUALITY_SEED:-1}
jobs=${EQUALITY_JOBS:-$(nproc)}

tmp=$(mktemp -d /tmp/zv-equality-XXXXXX)
aufraeumen() {
    git -C "$root" worktree remove --force "$tmp/base" 2>/dev/null || true
    rm -rf "$tmp"
}
trap aufraeumen EXIT

# BASE with the working tree's equality sources, and the target that builds them.
git -C "$root" worktree add --detach --quiet "$tmp/base" "$base"
rm -rf "$tmp/base/tools/equality"
cp -r "$root/tools/equality" "$tmp/base/tools/equality"
grep -q 'add_subdirectory(tools/equality' "$tmp/base/CMakeLists.txt" ||
    echo 'add_subdirectory(tools/equality EXCLUDE_FROM_ALL)' >>"$tmp/base/CMakeLists.txt"

bauen() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_TESTS=OFF -DZV_BENCHMARKS=OFF >"$2.log" 2>&1 &&
        cmake --build "$2" --target equality -j"$(nproc)" >>"$2.log" 2>&1 ||
        { echo "building the equality program in $1 failed:" >&2; tail -30 "$2.log" >&2; exit 1; }
}
echo "building against $base and against the working tree ..."
bauen "$tmp/base" "$tmp/base-build"
bauen "$root" "$root/build/equality"
programm_alt=$tmp/base-build/equality
programm_neu=$root/build/equality/equality

# Runs part $2 of program $1 over moments 0..$3-1 in $jobs pieces, in order, into $4.
laufen() {
    local programm=$1 teil=$2 anzahl=$3 ziel=$4 stueck von=0 pids=()
    stueck=$(((anzahl + jobs - 1) / jobs))
    for ((k = 0; von < anzahl; k++, von += stueck)); do
        "$programm" "$teil" --seed "$seed" --von "$von" --anzahl $((anzahl - von < stueck ? anzahl - von : stueck)) \
            >"$ziel.$k" 2>"$ziel.$k.err" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || { echo "$programm $teil failed:" >&2; cat "$ziel".*.err >&2; exit 1; }
    done
    for ((j = 0; j < k; j++)); do cat "$ziel.$j"; done >"$ziel"
    rm -f "$ziel".*
}

fehler=0
for teil in "${teile[@]}"; do
    case $teil in
        felder) anzahl=${EQUALITY_FELDER:-200000} ;;
        bilder) anzahl=${EQUALITY_BILDER:-1000} ;;
    esac
    laufen "$programm_alt" "$teil" "$anzahl" "$tmp/$teil.alt"
    laufen "$programm_neu" "$teil" "$anzahl" "$tmp/$teil.neu"
    zeilen_alt=$(wc -l <"$tmp/$teil.alt")
    zeilen_neu=$(wc -l <"$tmp/$teil.neu")
    unterschiede=$(paste -d '\n' "$tmp/$teil.alt" "$tmp/$teil.neu" | awk 'NR % 2 { a = $0; next } a != $0 { n++ } END { print n + 0 }')
    echo "$teil: $anzahl moments, $zeilen_alt lines before, $zeilen_neu after, $unterschiede lines differ"
    if [ "$unterschiede" -ne 0 ] || [ "$zeilen_alt" -ne "$zeilen_neu" ]; then
        fehler=1
        echo "first differences (before / after):"
        diff "$tmp/$teil.alt" "$tmp/$teil.neu" | head -20 || true
        moment=$(diff "$tmp/$teil.alt" "$tmp/$teil.neu" | awk '/^[<>]/ { print $2; exit }' || true)
        if [ -n "$moment" ]; then
            echo "moment $moment in full (before / after):"
            diff <("$programm_alt" "$teil" --seed "$seed" --zeigen "$moment") \
                <("$programm_neu" "$teil" --seed "$seed" --zeigen "$moment") | head -60 || true
        fi
    fi
done
exit "$fehler"
