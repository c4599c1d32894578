"""Peer comparison: geocentric apparent right ascension and declination of
the Sun, the Moon and the planets Mercury to Pluto with PyEphem (Debian's
python3-ephem). Reads Julian dates from the file given, computes all of them
RUNS times and prints "PyEphem <median ns per moment> <checksum>"."""
import statistics
import sys
import time

import ephem


def main():
    daten = [float(z) for z in open(sys.argv[1])]
    laeufe = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    koerper = [ephem.Sun(), ephem.Moon(), ephem.Mercury(), ephem.Venus(), ephem.Mars(), ephem.Jupiter(),
               ephem.Saturn(), ephem.Uranus(), ephem.Neptune(), ephem.Pluto()]
    # PyEphem counts days from 1899 December 31, 12 h (JD 2415020).
    momente = [ephem.Date(jd - 2415020.0) for jd in daten]
    zeiten = []
    summe = 0.0
    for _ in range(laeufe):
        anfang = time.perf_counter_ns()
        for d in momente:
            for k in koerper:
                k.compute(d)
                summe += k.g_ra + k.g_dec
        zeiten.append((time.perf_counter_ns() - anfang) / len(momente))
    print("PyEphem %.1f %.6g" % (statistics.median(zeiten), summe))


main()
