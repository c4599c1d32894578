#!/usr/bin/env bash
# The peer comparison: the geocentric apparent right ascension and
# declination of the Sun, the Moon and the planets Mercury to Pluto for the
# same 10 000 moments (seeded, uniform over 1900 to 2100), on one pinned core,
# by this program (POSITIONEN_BERECHNEN), PyEphem (python3-ephem), ERFA
# (liberfa-dev, a C program), libnova (libnova-dev, a C program) and
# Astronomy Engine (npm, under node). Prints the median time per moment of
# each over RUNS passes and how many times this program's time it is.
#   bash tools/peers/peers.sh
# PEER_CORE (2) is the core; PEER_RUNS (5) the passes, PEER_RUNS_LIBNOVA (1)
# those of libnova, which takes some 25 s a pass.
set -euo pipefail

hier=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$hier/../.." && pwd)
kern=${PEER_CORE:-2}
laeufe=${PEER_RUNS:-5}
laeufe_libnova=${PEER_RUNS_LIBNOVA:-1}
tmp=$(mktemp -d /tmp/zv-peers-XXXXXX)
trap 'rm -rf "$tmp"' EXIT

# shellcheck source=../packages.sh
source "$root/tools/packages.sh"
zv_install "${ZV_RUN_PACKAGES[@]}" "${ZV_PEER_PACKAGES[@]}"
command -v node >/dev/null && command -v npm >/dev/null || zv_install "${ZV_PEER_NODE_PACKAGES[@]}"
[ -d "$hier/node_modules/astronomy-engine" ] || (cd "$hier" && npm ci --no-audit --no-fund >/dev/null)

echo "building ..."
cmake -S "$root" -B "$root/build/peers" -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build/peers" --target zv_peer -j"$(nproc)" >/dev/null
cc -O2 -o "$tmp/erfa_peer" "$hier/erfa_peer.c" -lerfa -lm
cc -O2 -o "$tmp/libnova_peer" "$hier/libnova_peer.c" -lnova -lm

/usr/bin/python3 -c '
import random
r = random.Random(1)
for _ in range(10000):
    print("%.6f" % (2415020.5 + r.random() * 73049))' >"$tmp/momente.txt"

echo "10000 moments, core $kern, median of $laeufe passes (libnova: $laeufe_libnova)"
laufen() { taskset -c "$kern" "$@" | tee -a "$tmp/zeiten.txt" >/dev/null; }
laufen "$root/build/peers/zv_peer" "$tmp/momente.txt" "$laeufe"
laufen /usr/bin/python3 "$hier/pyephem_peer.py" "$tmp/momente.txt" "$laeufe"
laufen "$tmp/erfa_peer" "$tmp/momente.txt" "$laeufe"
laufen node "$hier/astronomy_peer.js" "$tmp/momente.txt" "$laeufe"
laufen "$tmp/libnova_peer" "$tmp/momente.txt" "$laeufe_libnova"

awk 'NR == 1 { zv = $2 }
     { printf "%-17s %12.2f us per moment  %8.1f x this program\n", $1, $2 / 1000, $2 / zv }' "$tmp/zeiten.txt"
echo "(ERFA has no theory of Pluto: nine bodies.)"
