#!/usr/bin/python3
"""Compares the program's astronomy with PyEphem and writes docs/accuracy.md.

Runs the driver astro_dump (built by CMake) on random moments of every
century from 1600 to 2400 and compares, with Debian's python3-ephem:
  - geocentric right ascension and declination (mean equinox of date) of the
    Sun, the Moon and the planets: angular error in arc minutes;
  - rise and set times of the Sun and the Moon at Berlin (geometric horizon,
    centre of the disc, no refraction): error in minutes;
  - the times of the lunar phases of the Moon sheet's list: error in minutes.

Usage: tools/accuracy.py [path/to/astro_dump] [output.md]
(the default driver is build/astro_dump, as bash tools/run.sh builds it)
"""
import math
import random
import statistics
import subprocess
import sys
from pathlib import Path

import ephem

ROOT = Path(__file__).resolve().parent.parent
DUMP = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "astro_dump"
OUT = Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "docs" / "accuracy.md"

DJD = 2415020.0  # ephem dates count days from this Julian date
CENTURIES = range(1600, 2400, 100)
BODIES = [(1, "Sun", ephem.Sun), (10, "Moon", ephem.Moon), (2, "Mercury", ephem.Mercury),
          (3, "Venus", ephem.Venus), (4, "Mars", ephem.Mars), (5, "Jupiter", ephem.Jupiter),
          (6, "Saturn", ephem.Saturn), (7, "Uranus", ephem.Uranus), (8, "Neptune", ephem.Neptune),
          (9, "Pluto", ephem.Pluto)]
SITE = ("52.32", "-13.25", 1)  # Berlin, packed degrees.minutes, west positive; zone +1
PHASE_FN = {1: ephem.next_new_moon, 2: ephem.next_first_quarter_moon,
            3: ephem.next_full_moon, 4: ephem.next_last_quarter_moon}
SAMPLES, RISE_DAYS, PHASE_LISTS = 120, 40, 8


def run(commands):
    out = subprocess.run([str(DUMP)], input="\n".join(commands) + "\n", capture_output=True,
                         text=True, check=True).stdout
    return out.splitlines()


def jd_of(date):
    return float(date) + DJD


def stats(values):
    return (statistics.median(values), max(values)) if values else (float("nan"), float("nan"))


def positions(rng):
    """Angular errors, arc minutes, per body and century."""
    errors = {(k, c): [] for k, _, _ in BODIES for c in CENTURIES}
    moments = []
    for c in CENTURIES:
        start, end = jd_of(ephem.Date(f"{c}/1/1")), jd_of(ephem.Date(f"{c + 100}/1/1"))
        moments += [(c, rng.uniform(start, end)) for _ in range(SAMPLES)]
    lines = iter(run([f"P {jd:.6f}" for _, jd in moments]))
    for c, jd in moments:
        date = ephem.Date(jd - DJD)
        for _ in range(10):
            k, ra, dec, _dist = next(lines).split()
            k = int(k)
            body = next(b for n, _, b in BODIES if n == k)()
            body.compute(date, epoch=date)
            sep = ephem.separation((float(ra) * math.pi / 12, math.radians(float(dec))),
                                   (body.a_ra, body.a_dec))
            errors[(k, c)].append(math.degrees(sep) * 60)
    return errors


def observer():
    o = ephem.Observer()
    o.lat, o.lon, o.elevation, o.pressure, o.horizon = "52:32", "13:25", 0, 0, "0"
    return o


def wrap(minutes):
    return (minutes + 720) % 1440 - 720


def rise_set(rng):
    """Rise and set errors, minutes, of the Sun and the Moon per century."""
    errors = {(name, c): [] for name in ("Sun rise", "Sun set", "Moon rise", "Moon set") for c in CENTURIES}
    days = []
    for c in CENTURIES:
        for _ in range(RISE_DAYS):
            d = ephem.Date(ephem.Date(f"{c}/1/1") + rng.randrange(36500))
            y, m, dd = d.triple()
            days.append((c, int(y), int(m), int(dd)))
    cmds = []
    for _, y, m, d in days:
        for k in (1, 10):
            cmds.append(f"R {y} {m} {d} {SITE[0]} {SITE[1]} {SITE[2]} {k}")
    lines = iter(run(cmds))
    o = observer()
    for c, y, m, d in days:
        midnight = ephem.Date(f"{y}/{m}/{d}") - SITE[2] * ephem.hour  # 0 h zone time in UT
        for k, name, body in ((1, "Sun", ephem.Sun()), (10, "Moon", ephem.Moon())):
            rh, rm, _ch, _cm, sh, sm, flag = map(int, next(lines).split())
            if flag:
                continue
            for label, fn, prog in (("rise", o.next_rising, 60 * rh + rm), ("set", o.next_setting, 60 * sh + sm)):
                o.date = midnight
                try:
                    event = fn(body, start=midnight, use_center=True)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    continue
                true_minutes = (event - midnight) * 1440
                errors[(f"{name} {label}", c)].append(abs(wrap(prog - true_minutes)))
    return errors


def phases(rng):
    """Errors of the listed phase times, minutes, per century."""
    errors = {c: [] for c in CENTURIES}
    lists = []
    for c in CENTURIES:
        for _ in range(PHASE_LISTS):
            y, m, d = ephem.Date(ephem.Date(f"{c}/1/1") + rng.randrange(36500)).triple()
            lists.append((c, int(y), int(m), int(d)))
    lines = iter(run([f"M {y} {m} {d} 0" for _, y, m, d in lists]))
    for c, *_ in lists:
        for _ in range(7):
            kind, jd, _ecl, _mag = next(lines).split()
            jd = float(jd)
            true = jd_of(PHASE_FN[int(kind)](ephem.Date(jd - DJD - 3)))
            errors[c].append(abs(jd - true) * 1440)
    return errors


def row(label, errs, fmt):
    cells = []
    for c in CENTURIES:
        med, mx = stats(errs[c])
        cells.append(f"{med:{fmt}} / {mx:{fmt}}")
    return f"| {label} | " + " | ".join(cells) + " |"


def main():
    rng = random.Random(1600)
    pos, rs, ph = positions(rng), rise_set(rng), phases(rng)
    head = "| | " + " | ".join(f"{c}–{c + 99}" for c in CENTURIES) + " |"
    rule = "|---|" + "---|" * len(CENTURIES)
    out = [
        "# Accuracy of the astronomical computations",
        "",
        "The program computes the Sun and the planets from Keplerian mean elements of date",
        "(with a tabulated long-period term for Jupiter and Saturn), the Moon from a short",
        "trigonometric series, and the lunar phases of the Moon sheet from a low-precision",
        "Sun and Moon. This is a simple theory, adequate for a desktop planetarium, not an",
        "ephemeris: Uranus, Neptune and Pluto come from elements that hold only near 1960",
        "and are off by degrees far from it (Neptune by about 28° in the 17th century).",
        "",
        "The table compares it with PyEphem (the planetary and lunar theories of libastro), for",
        f"{SAMPLES} random moments in every century: geocentric right ascension and",
        "declination, mean equinox of date (PyEphem's astrometric place for the epoch of",
        "date, which includes light time; the program applies no light time, aberration",
        "or nutation). Each cell is the median / maximum error.",
        "",
        "Generated by `tools/accuracy.py` from the driver `astro_dump`.",
        "",
        "## Positions (arc minutes)",
        "",
        head, rule,
    ]
    out += [row(name, {c: pos[(k, c)] for c in CENTURIES}, ".1f") for k, name, _ in BODIES]
    out += [
        "",
        "## Rise and set at Berlin (minutes)",
        "",
        f"{RISE_DAYS} random days per century at 52°32′ N, 13°25′ E, zone time UT+1; geometric",
        "horizon and the centre of the disc in both. The program takes the body's position",
        "at 12.00 zone time and computes no parallax, so the Moon, which moves about 13° a",
        "day and has a parallax of about 1°, is off by many minutes. The times come from the",
        "sidereal time of 0 h UT, with the sidereal interval from it brought into one",
        "sidereal day before it is turned into solar time; what remains of the Sun's error,",
        "about 2 minutes at most, comes from the position of 12.00 used for the whole day",
        "and the rounding to the minute.",
        "",
        head, rule,
    ]
    out += [row(name, {c: rs[(name, c)] for c in CENTURIES}, ".1f")
            for name in ("Sun rise", "Sun set", "Moon rise", "Moon set")]
    out += [
        "",
        "## Lunar phases of the Moon sheet (minutes)",
        "",
        f"{PHASE_LISTS} lists of seven phases per century.",
        "",
        head, rule,
        row("Phase time", ph, ".0f"),
        "",
    ]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("\n".join(out), encoding="utf-8")
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
