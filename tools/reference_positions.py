#!/usr/bin/env python3
"""Reference positions of the Sun, the Moon and the eight planets, computed
independently of the C++ code from the same Keplerian and lunar theory, in
30-digit arithmetic (Debian's python3-mpmath) with the theory's own decimal
constants.

For 200 moments from the year -4000 to 30000 (historical year numbering, the
Julian calendar up to 4 October 1582) it writes one line per moment and body:
the moment as the input screen takes it (year, month, day, clock time hh.mm,
zone difference in hours) and the body's values in the units the data sheets
print them in. A value the program does not compute for a body is "-".

Usage: tools/reference_positions.py > tests/data/positions_ref.txt
"""
import random

from mpmath import mp, mpf

mp.dps = 30

PI = mp.pi
TWO_PI = 2 * mp.pi


def c(text):
    """A decimal constant, exactly as written."""
    return mpf(text)


def trunc(x):
    """Toward zero, as a real."""
    return mp.floor(x) if x >= 0 else mp.ceil(x)


def frac(x):
    return x - trunc(x)


def whole_turns_off(x):
    return TWO_PI * frac(x / TWO_PI)


def poly(t, *coeffs):
    return sum(c(k) * t ** n for n, k in enumerate(coeffs))


RAD_TO_HOURS = c("3.81971862")
RAD_TO_DEG = c("57.2957777")
ARCCOS_HALF_PI = c("1.57079633")


def arccos(x):
    return ARCCOS_HALF_PI - mp.atan(x / mp.sqrt(1 - x * x))


# ---------------------------------------------------------------- time

def astronomical(year):
    return year + 1 if year < 0 else year


def time_quantities(year, month, day, clock, zone):
    """Julian date (UT), ZEIT_T (ephemeris centuries since JD 2415020.0) and
    the mean obliquity of date (radians)."""
    hours = trunc(clock) + frac(clock) / c("0.6")
    d = day + (hours - zone) / 24
    y, m = astronomical(year), month
    if m <= 2:
        y, m = y - 1, m + 12
    a = trunc(mpf(y) / 100)
    b = 0
    if year + mpf(month) / 100 + mpf(day) / 10000 >= c("1582.1005"):
        b = 2 - a + trunc(a / 4)
    if y > 0:
        jd = c("1720994.5") + b + d + trunc(c("30.6001") * (m + 1)) + trunc(c("365.25") * y)
    else:
        jd = c("1720994.5") + d + trunc(c("30.6001") * (m + 1)) - trunc(c("0.75") - c("365.25") * y)
    t0 = (jd - 2415020) / 36525
    delta_t = c("0.0003") + c("0.0008") * t0 + c("0.0003467") * t0 ** 2
    t = t0 + delta_t / 36525
    obliquity = poly(t, "0.409314618", "-0.000227067336", "-2.79252681e-08", "8.72664626e-09")
    return jd, t, obliquity


# --------------------------------------------------------- coordinates

def ecliptic_to_equatorial(lam, beta, eps):
    """Right ascension (hours) and declination (degrees)."""
    x = mp.cos(beta) * mp.cos(lam)
    y = mp.cos(eps) * mp.sin(lam) * mp.cos(beta) - mp.sin(eps) * mp.sin(beta)
    z = mp.cos(eps) * mp.sin(beta) + mp.sin(eps) * mp.sin(lam) * mp.cos(beta)
    alpha = mp.atan(y / x)
    if x < 0:
        alpha += PI
    elif y < 0:
        alpha += TWO_PI
    delta = mp.atan(z / mp.sqrt(x * x + y * y))
    return RAD_TO_HOURS * alpha, RAD_TO_DEG * delta


def printed_longitude(lam):
    """Degrees, less whole turns, keeping the sign."""
    deg = RAD_TO_DEG * lam
    return deg - 360 * trunc(deg / 360)


# ---------------------------------------------------------------- planets

# L, M, e, a, i, Omega as polynomial coefficients in T (radians, AU).
ELEMENTS = {
    1: (("4.88168594", "628.331953", "5.28834765e-06"),
        ("6.25665633", "628.301948", "-2.61799389e-06", "-5.7596e-08"),
        ("0.01675", "-4.18e-05", "-1.3e-07"), ("1",), None, None),
    2: (("3.10982767", "2608.81469", "5.25344106e-06"),
        ("1.78512276", "2608.78754", "1.22173048e-07"),
        ("0.20561", "2.046e-05", "-3e-08"), ("0.3871",),
        ("0.122173048", "3.31612559e-05", "-3.14159266e-07"),
        ("0.822922745", "0.0206856424", "3.03687291e-06")),
    3: (("5.9824651", "1021.35293", "5.4105207e-06"),
        ("3.71057", "1021.32835", "2.24449343e-05"),
        ("0.00682", "-4.77e-05", "9e-08"), ("0.72333",),
        ("0.0591666618", "1.74532926e-05", "-1.74532926e-08"),
        ("1.32261051", "0.015706218", "7.15584995e-06")),
    4: (("5.12673016", "334.085612", "5.42797399e-06"),
        ("5.57667605", "334.053486", "3.15904596e-06"),
        ("0.09331", "9.21e-05", "-8e-08"), ("1.52369",),
        ("0.0322885913", "-1.22173048e-05", "2.26892804e-07"),
        ("0.851546145", "0.0134564886", "-1.74532926e-08", "-9.25024507e-08")),
    5: (("4.1547563", "52.9934672", "5.84685301e-06", "-2.96705974e-08"),
        ("3.93275042", "52.9653673", "-1.26012772e-05"),
        ("0.04833", "0.0001642", "-4.7e-07", "-1.7e-09"), ("5.20256",),
        ("0.0228638133", "-9.94837677e-05", "6.98131703e-08"),
        ("1.73555541", "0.0176365521", "6.14355899e-06", "-1.48352987e-07")),
    6: (("4.65234967", "21.3542763", "5.67232009e-06", "-1.01229097e-07"),
        ("3.06252925", "21.3200957", "-8.76155287e-06"),
        ("0.05589", "-0.0003455", "-7.3e-07", "7e-10"), ("9.55475",),
        ("0.0434586985", "-6.8067841e-05", "-2.61799389e-07"),
        ("1.96855687", "0.0152402151", "-2.6529004e-06", "-9.25024507e-08")),
    7: (("-2.02050918", "7.47791003"), ("1.31243184", "7.46956782"),
        ("0.0470463", "0.000272"), ("19.18228",),
        ("0.0134865474", "9.696e-06"), ("1.282641483", "0.0089109")),
    8: (("1.582066306", "3.67377748"), ("0.818535663", "3.65845252"),
        ("0.0085285", "7.7e-05"), ("30.05708",),
        ("0.0310507776", "-0.000155"), ("2.28077494", "0.0192277")),
    9: (("1.632274", "2.536819"), ("-2.259806", "2.536819"),
        ("0.25",), ("39.88",), ("0.2996",), ("1.9152",)),
}

SEMIDIAMETER_AT_1AU = {1: "0.267", 2: "0.001", 3: "0.002", 4: "0.001", 5: "0.027",
                       6: "0.023", 7: "0.009", 8: "0.0085", 9: "0.0011"}

# Long-period correction of the mean longitude, tenths of a degree, every
# 50 years from -2000 to 3000 (astronomical years).
JUPITER_TENTHS = [
    0, 1, 2, 1, 1, -1, -2, -3, -4, -5, -6, -6, -5, -4, -3, -2, -1, 1, 2, 3, 3, 3, 2, 1, 0, -2,
    -3, -4, -4, -5, -5, -4, -3, -2, -1, 1, 2, 3, 3, 3, 3, 3, 1, 0, -1, -3, -3, -4, -4, -3, -3,
    -2, -1, 1, 2, 3, 3, 4, 3, 3, 2, 1, 0, -2, -3, -3, -3, -3, -3, -2, -1, 0, 1, 2, 3, 3, 3, 3,
    2, 2, 1, -1, -2, -3, -3, -3, -3, -3, -2, -1, 0, 1, 2, 3, 3, 3, 3, 2, 1, 0, -1]
SATURN_TENTHS = [
    -7, -7, -6, -4, -1, 2, 5, 8, 10, 12, 12, 11, 9, 7, 4, 1, -2, -4, -6, -7, -8, -6, -5, -2, 1,
    4, 7, 9, 10, 10, 10, 8, 5, 3, 0, -3, -5, -7, -8, -8, -7, -5, -3, 0, 3, 6, 8, 9, 8, 8, 6, 4,
    1, -2, -5, -7, -8, -9, -8, -7, -5, -2, 1, 4, 6, 8, 8, 8, 7, 5, 3, 0, -3, -5, -7, -8, -8, -7,
    -6, -4, -1, 2, 4, 6, 8, 8, 7, 6, 4, 2, -1, -3, -5, -7, -8, -8, -7, -5, -3, 0, 2]


def long_period_correction(body, year):
    """Radians to add to the mean longitude of Jupiter or Saturn."""
    if body not in (5, 6) or not -2000 <= year <= 3000:
        return 0
    tenths = JUPITER_TENTHS if body == 5 else SATURN_TENTHS
    yy = mpf(year + 2000)
    n = int(trunc(yy / 100))
    f = yy / 100 - n
    century = tenths[2 * n]
    if n == 50:  # the year 3000, the last knot
        return c("0.01745329") * mpf(century) / 10
    mid = tenths[2 * n + 1]
    if f < c("0.5"):
        deg = (century + (mid - century) * 2 * f) / 10
    else:
        deg = (mid + (tenths[2 * n + 2] - mid) * 2 * (f - c("0.5"))) / 10
    return c("0.01745329") * deg


def centre_and_radius(m, e, a):
    z = (c("1.99997279") * e * mp.sin(m) + c("1.25000481") * e ** 2 * mp.sin(2 * m)
         + e ** 3 * (c("1.08332587") * mp.sin(3 * m) - c("0.249931149") * mp.sin(m)))
    r = (a * (1 - e * mp.cos(m) + c("0.5") * e ** 2 * (1 - mp.cos(2 * m)))
         - c("0.375") * a * e ** 3 * (mp.cos(3 * m) - mp.cos(m)))
    return z, r


def magnitude(body, r, delta, phase, lon_plus_u, year):
    g = 5 * mp.log(r * delta) / c("2.3025851")
    i = phase
    if body == 1:
        return c("-26.78")
    if body == 2:
        return c("1.16") + g + c("1.626") * (i - c("0.8727")) + c("0.3358") * (i - c("0.8727")) ** 2
    if body == 3:
        return -4 + g + c("0.75745") * i + c("0.07988") * i ** 3
    if body == 4:
        return c("-1.3") + g + c("0.85142") * i
    if body == 5:
        return c("-8.93") + g
    if body == 6:
        y2 = mpf(year - 2000)
        n = c("3.02989158") + c("0.12217305") * y2 / 500
        j = c("0.46739917") + c("0.00067893") * y2 / 500
        s = mp.sin(lon_plus_u - n) * mp.sin(j)
        return c("-8.68") + g + c("2.521") * i - c("2.6") * abs(s) + c("1.25") * s ** 2
    return c({7: "5.5", 8: "7.85", 9: "14.9"}[body])


def bodies(t, eps, year):
    """Rows for bodies 1..9: RA, Dec, distance, semidiameter (arc minutes),
    magnitude, phase angle, elongation, ecliptic longitude and latitude (degrees)."""
    rows = {}
    sun_lon = sun_r = None
    for body in range(1, 10):
        el_l, el_m, el_e, el_a, el_i, el_node = ELEMENTS[body]
        lon = poly(t, *el_l) + long_period_correction(body, year)
        anomaly, ecc, axis = poly(t, *el_m), poly(t, *el_e), poly(t, *el_a)
        z, r = centre_and_radius(anomaly, ecc, axis)
        if body == 1:
            sun_lon, sun_r = lon + z, r
            lam, beta, delta, phase, elong = lon + z, mpf(0), r, mpf(0), mpf(0)
            lon_plus_u = None
        else:
            incl, node = poly(t, *el_i), poly(t, *el_node)
            u = lon + z - node
            y = sun_r * mp.sin(sun_lon - node) + r * mp.cos(incl) * mp.sin(u)
            x = sun_r * mp.cos(sun_lon - node) + r * mp.cos(u)
            lam = mp.atan(y / x) + (PI if x < 0 else 0) + node
            beta = mp.atan(mp.sin(lam - node) * r * mp.sin(incl) * mp.sin(u) / y)
            delta = abs(x / (mp.cos(beta) * mp.cos(lam - node)))
            phase = arccos((delta ** 2 + r ** 2 - sun_r ** 2) / (2 * r * delta))
            elong = arccos(mp.cos(sun_lon - lam) * mp.cos(beta))
            lon_plus_u = node + u
        ra, dec = ecliptic_to_equatorial(lam, beta, eps)
        rows[body] = (ra, dec, delta, 60 * c(SEMIDIAMETER_AT_1AU[body]) / delta,
                      magnitude(body, r, delta, phase, lon_plus_u, year),
                      RAD_TO_DEG * phase, RAD_TO_DEG * elong,
                      printed_longitude(lam), RAD_TO_DEG * beta)
    return rows


# ------------------------------------------------------------------ Moon

# (coefficient, kD, kF, kM, kM', multiplied by E)
MOON_LONGITUDE = [
    ("0.022235", 2, 0, 0, -1, False), ("0.011484", 2, 0, 0, 0, False),
    ("-0.0032463", 0, 0, 1, 0, True), ("-0.0019897", 0, 2, 0, 0, False),
    ("-0.0010297", -2, 0, 0, 2, False), ("0.00099484", 2, 0, -1, -1, True),
    ("0.00092502", 2, 0, 0, 1, False), ("0.00080285", 2, 0, -1, 0, True),
    ("0.00071558", 0, 0, -1, 1, True), ("-0.00061087", 1, 0, 0, 0, False),
    ("-0.0005236", 0, 0, 1, 1, True), ("-0.0002618", -2, 2, 0, 0, False),
    ("-0.00022689", 0, 2, 0, 1, False), ("-0.00019199", 0, 2, 0, -1, False),
    ("0.00019199", 4, 0, 0, -1, False), ("0.00015708", 4, 0, 0, -2, False),
    ("-0.00013963", 2, 0, 1, -1, True), ("-0.00012217", 2, 0, 1, 0, True),
    ("0.000087266", -1, 0, 0, 1, False), ("0.000087266", 1, 0, 1, 0, True),
]
MOON_LATITUDE = [
    ("0.0895", 0, 1, 0, 0, False), ("0.0049044", 0, 1, 0, 1, False),
    ("0.004852", 0, -1, 0, 1, False), ("0.0030194", 2, -1, 0, 0, False),
    ("0.00095993", 2, 1, 0, -1, False), ("0.00080285", 2, -1, 0, -1, False),
    ("0.00057596", 2, 1, 0, 0, False), ("0.00029671", 0, 1, 0, 2, False),
    ("0.00015708", 2, -1, 0, 1, False), ("0.00015708", 0, -1, 0, 2, False),
    ("0.00013963", 2, -1, -1, 0, True),
]
MOON_PARALLAX = [
    ("0.000165806279", 2, 0, 0, -1, False), ("0.000136135682", 2, 0, 0, 0, False),
    ("0.0000488692191", 0, 0, 0, 2, False),
]


def moon(t, eps):
    """RA (hours), Dec (degrees), semidiameter (arc minutes), age (days)."""
    l1 = poly(t, "4.71989391", "8399.70917", "-1.97745805e-05", "3.31612559e-08")
    m1 = poly(t, "5.16791993", "8328.69113", "0.000160430665", "2.51327413e-07")
    node = poly(t, "4.52354437", "-33.7571462", "3.6267942e-05", "3.83972437e-08")
    e_factor = poly(t, "1", "-0.002495", "-7.52e-06")
    a1 = poly(t, "0.89360858", "0.35255651")
    a2 = poly(t, "6.04861308", "2.31901899", "-0.000160099053")
    a3 = poly(t, "4.80052812", "-0.0401425729")
    sun_l = poly(t, "4.88168594", "628.331953", "5.28834765e-06")
    sun_m = poly(t, "6.25665633", "628.301948", "-2.61799389e-06", "-5.75958655e-08")
    sun_e = poly(t, "0.01675", "-4.18e-05", "-1.3e-07")
    sun_lon = (sun_l + c("1.9999728") * sun_e * mp.sin(sun_m)
               + c("1.25000481") * sun_e ** 2 * mp.sin(2 * sun_m)
               + sun_e ** 3 * (c("1.08332587") * mp.sin(3 * sun_m) - c("0.24993115") * mp.sin(sun_m)))
    l2 = l1 + c("6.9813e-05") * mp.sin(a2) + c("3.4907e-05") * mp.sin(node)
    d = (l1 - sun_l) + c("3.4907e-05") * mp.sin(a1) + c("6.9813e-05") * mp.sin(a2) + c("3.4907e-05") * mp.sin(node)
    f = ((l1 - node) + c("6.9813e-05") * mp.sin(a2) - c("0.00043633") * mp.sin(node)
         - c("6.9813e-05") * mp.sin(node + a3))
    m_sun = sun_m - c("3.4907e-05") * mp.sin(a1)
    m_moon = m1 + c("1.7453e-05") * mp.sin(a1) + c("6.9813e-05") * mp.sin(a2) + c("5.236e-05") * mp.sin(node)
    centre = (c("0.10978") * mp.sin(m_moon) + c("0.0036652") * mp.sin(2 * m_moon)
              + c("0.00017453") * mp.sin(3 * m_moon))
    parallax0 = c("0.0165945905") + c("0.000904080553") * mp.cos(m_moon)
    d, f, m_sun, m_moon = (whole_turns_off(x) for x in (d, f, m_sun, m_moon))

    def series(terms, fn):
        total = mpf(0)
        for coeff, kd, kf, km, kmm, with_e in terms:
            k = c(coeff) * (e_factor if with_e else 1)
            total += k * fn(kd * d + kf * f + km * m_sun + kmm * m_moon)
        return total

    lam = whole_turns_off(l2 + centre + series(MOON_LONGITUDE, mp.sin))
    beta = series(MOON_LATITUDE, mp.sin)
    w = whole_turns_off(lam - sun_lon)
    if w < 0:
        w += TWO_PI
    age = w / c("0.21277")
    parallax = parallax0 + series(MOON_PARALLAX, mp.cos)
    ra, dec = ecliptic_to_equatorial(lam, beta, eps)
    return ra, dec, c("0.2725") * parallax * c("3437.75"), age


# --------------------------------------------------------------- moments

def month_days(year, month):
    if month != 2:
        return [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1]
    if year < 0:
        leap = (year + 1) % 4 == 0
    elif year <= 1581:
        leap = year % 4 == 0
    else:
        leap = (year % 4 == 0 and year % 100 != 0) or year % 400 == 0
    return 29 if leap else 28


def moments():
    """(year, month, day, clock text, zone): a few chosen ones, then
    seeded random moments spread over the range."""
    chosen = [
        (2000, 1, 1, "12.00", 0), (-4000, 1, 1, "0.01", 0), (30000, 12, 31, "23.59", -12),
        (1582, 10, 4, "23.30", -3), (1582, 10, 15, "0.30", 2), (-1, 12, 31, "18.45", 5),
        (1, 1, 1, "6.15", -1), (-2001, 6, 15, "12.00", 1), (3000, 7, 1, "12.00", 1),
        (-2002, 3, 10, "9.40", 0), (3001, 3, 10, "9.40", 0), (1950, 2, 28, "23.59", -5),
    ]
    rng = random.Random(20240301)
    strata = [(-4000, -1, 42), (1, 1582, 40), (1583, 3000, 52), (3001, 30000, 54)]
    out = list(chosen)
    for low, high, count in strata:
        for _ in range(count):
            year = rng.randint(low, high)
            month = rng.randint(1, 12)
            day = rng.randint(1, month_days(year, month))
            if (year, month) == (1582, 10) and 5 <= day <= 14:
                day = 15
            hour, minute = rng.randint(0, 23), rng.randint(0, 59)
            if hour == 0 and minute == 0:
                minute = 1  # the input box stores a clock time of 0 as 0.000001
            out.append((year, month, day, "%d.%02d" % (hour, minute), rng.randint(-12, 12)))
    assert len(out) == 200
    return out


def fmt(x):
    return "-" if x is None else mp.nstr(x, 15, min_fixed=-mp.inf, max_fixed=mp.inf)


def main():
    print("# Reference positions, written by tools/reference_positions.py (mpmath, %d digits);" % mp.dps)
    print("# run it again with: tools/reference_positions.py > tests/data/positions_ref.txt")
    print("# year month day clock zone body  ra_h dec_deg dist_au semi_arcmin mag phase_deg"
          " elong_deg lon_deg lat_deg moon_age_d")
    print("# body 1..9 Sun, Mercury .. Pluto; 10 Moon. Year historical (no year 0).")
    for year, month, day, clock, zone in moments():
        _, t, eps = time_quantities(year, month, day, mpf(clock), zone)
        head = "%d %d %d %s %d" % (year, month, day, clock, zone)
        for body, row in bodies(t, eps, astronomical(year)).items():
            print(head, body, " ".join(fmt(v) for v in row), "-")
        ra, dec, semi, age = moon(t, eps)
        print(head, 10, fmt(ra), fmt(dec), "-", fmt(semi), "- - - - -", fmt(age))


if __name__ == "__main__":
    main()
