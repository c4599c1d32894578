#!/usr/bin/python3
"""Reference offsets of Jupiter's Galilean moons from PyEphem (Debian's
python3-ephem), for the check of the low-precision moon theory.

Writes one line per date: d (days since JD 2415020.0, UT) and the
east-west offsets of Io, Europa, Ganymede and Callisto in Jupiter radii
(PyEphem's x; like the program's X it is positive toward the east).

Usage: tools/jupiter_moons_ref.py > tests/data/jupiter_moons_ref.txt
"""
import ephem

MOONS = (ephem.Io, ephem.Europa, ephem.Ganymede, ephem.Callisto)


def main():
    print("# d  Io  Europa  Ganymede  Callisto  (PyEphem %s)" % ephem.__version__)
    # 60 dates from 1900 to 2100, spaced by an odd number of days and hours
    # so that every moon is met at many orbital phases.
    start = ephem.Date("1900/1/1 0:00")
    for i in range(60):
        d = float(start) + i * 1217.37
        row = ["%.5f" % d]
        for moon in MOONS:
            m = moon()
            m.compute(ephem.Date(d))
            row.append("%.4f" % m.x)
        print(" ".join(row))


if __name__ == "__main__":
    main()
