#!/usr/bin/env python3
"""Generates the star catalogue STERNE.DAT.

Sources (Debian packages):
  xplanet     /usr/share/xplanet/stars/BSC   Yale Bright Star Catalogue, 5th
              revised edition: Dec, RA (J2000), V magnitude, name, HR, HD
  kstars-data /usr/share/kstars/clines.dat   constellation figures as
              polylines of HD numbers (the "Western" culture; GPL-2)

Layout of the file: a header line, then 6370 star lines of 30 columns
  1-9 name, 10-13 RA hhmm, 14-18 Dec +-ddmm, 19-21 brightness code,
  22-24 100 sin(Dec), 25-27 100 cos(Dec), 28-30 RA in hundredths of a radian.
The first records are the constellation figures: chains of consecutive
records, each record but the last of a chain carrying the odd (joined)
brightness code. The figures are simplified to fit 450 records. Every other
star follows once, brightest first, together with a dozen bright deep-sky
objects (code 99). Lines end in CR LF.

Usage: sterne_gen.py [--bsc FILE] [--clines FILE] OUT
"""
import argparse
import math
from collections import defaultdict

FIGUR_SAETZE = 450      # records of the constellation figures
STERN_ZEILEN = 6370     # star lines of the file
GRENZ_HELLIGKEIT = 3.7  # figure segments between stars this bright are kept
MINDEST_SEGMENTE = 3    # every constellation keeps at least this many (or half)

HEADER = ("Sternkat. Yale Bright Star Catalogue 5th rev. ed. (Debian xplanet); "
          "Sternbildlinien: KStars clines.dat (GPL-2); erzeugt von tools/sterne_gen.py")

# Customary names, German forms where customary, by the BSC designation
# (the brightest star of that designation gets the name).
NAMEN = {
    "Alp CMa": "Sirius", "Alp Car": "Canopus", "Alp Boo": "Arktur", "Alp Lyr": "Wega",
    "Alp Aur": "Kapella", "Bet Ori": "Rigel", "Alp CMi": "Prokyon", "Alp Eri": "Achernar",
    "Bet Cen": "Hadar", "Alp Aql": "Atair", "Alp Tau": "Aldebaran", "Alp Sco": "Antares",
    "Alp Vir": "Spica", "Bet Gem": "Pollux", "Alp PsA": "Fomalhaut", "Alp Cyg": "Deneb",
    "Bet Cru": "Mimosa", "Alp Leo": "Regulus", "Eps CMa": "Adhara", "Alp Gem": "Kastor",
    "Gam Cru": "Gacrux", "Lam Sco": "Shaula", "Gam Ori": "Bellatrix", "Bet Tau": "Elnath",
    "Eps Ori": "Alnilam", "Alp Gru": "Alnair", "Zet Ori": "Alnitak", "Eps UMa": "Alioth",
    "Alp UMa": "Dubhe", "Alp Per": "Mirfak", "Del CMa": "Wezen", "The Sco": "Sargas",
    "Eps Car": "Avior", "Eta UMa": "Alkaid", "Alp TrA": "Atria", "Gam Gem": "Alhena",
    "Bet CMa": "Mirzam", "Alp Hya": "Alphard", "Alp UMi": "Polaris", "Alp Ari": "Hamal",
    "Gam1Leo": "Algieba", "Bet Cet": "Diphda", "Sig Sgr": "Nunki", "The Cen": "Menkent",
    "Bet And": "Mirach", "Alp And": "Alpheratz", "Bet UMi": "Kochab", "Kap Ori": "Saiph",
    "Bet Leo": "Denebola", "Bet Per": "Algol", "Alp CrB": "Gemma", "Del Ori": "Mintaka",
    "Gam Cyg": "Sadr", "Gam Dra": "Etamin", "Alp Cas": "Schedir", "Zet Pup": "Naos",
    "Gam1And": "Alamak", "Bet Cas": "Caph", "Eps Boo": "Izar", "Del Sco": "Dschubba",
    "Bet UMa": "Merak", "Alp Phe": "Ankaa", "Eps Peg": "Enif", "Bet Peg": "Scheat",
    "Eta Oph": "Sabik", "Gam UMa": "Phekda", "Alp Peg": "Markab", "Del Leo": "Zosma",
    "Del Cas": "Ruchbah", "Alp Ser": "Unukalhai", "Bet Ari": "Sheratan", "Alp Cep": "Alderamin",
    "Gam Aql": "Tarazed", "Gam Peg": "Algenib", "Zet UMa": "Mizar", "Alp Dra": "Thuban",
    "Bet1Cyg": "Albireo", "Bet Dra": "Rastaban", "Gam Crv": "Gienah", "Del Crv": "Algorab",
    "Bet Aqr": "Sadalsuud", "Eta Tau": "Alkyone", "Omi Cet": "Mira", "Alp Cet": "Menkar",
    "Alp Lep": "Arneb", "Bet Lep": "Nihal", "Alp Cnc": "Acubens", "Gam Vir": "Porrima",
    "Alp Col": "Phact", "Alp1Cru": "Acrux", "Gam Lyr": "Sulafat", "Bet Lyr": "Sheliak", "Alp Del": "Sualocin", "Bet Del": "Rotanev",
    "Alp Crt": "Alkes", "Eta Boo": "Muphrid", "Bet Boo": "Nekkar", "Bet Oph": "Cebalrai",
    "Alp Psc": "Alrischa", "Gam2Sgr": "Alnasl", "Zet Sgr": "Ascella", "Bet Eri": "Cursa",
    "Gam Eri": "Zaurak", "Bet Crv": "Kraz", "Gam UMi": "Pherkad", "Lam Ori": "Meissa",
    "Eta CMa": "Aludra", "Eps Gem": "Mebsuta", "Del Gem": "Wasat", "Gam Cep": "Errai",
}
NAMEN_FLAMSTEED = {"80 UMa": "Alkor"}

# Bright deep-sky objects: name, RA (h, min), Dec (deg, arcmin), integrated
# magnitude (J2000).
OBJEKTE = [
    ("Plejaden", (3, 47.4), (24, 7), 1.6),
    ("M 7", (17, 53.9), (-34, 48), 3.3),
    ("M 31", (0, 42.7), (41, 16), 3.4),
    ("Praesepe", (8, 40.4), (19, 40), 3.7),
    ("h+chi Per", (2, 20.6), (57, 8), 3.7),
    ("Omega Cen", (13, 26.8), (-47, 29), 3.9),
    ("M 42", (5, 35.3), (-5, 23), 4.0),
    ("47 Tuc", (0, 24.1), (-72, 5), 4.1),
    ("M 22", (18, 36.4), (-23, 54), 5.1),
    ("M 33", (1, 33.9), (30, 40), 5.7),
    ("M 13", (16, 41.7), (36, 28), 5.8),
    ("M 8", (18, 3.6), (-24, 23), 6.0),
]


def runden(x):
    """Rounds half away from zero."""
    return int(math.floor(abs(x) + 0.5)) * (1 if x >= 0 else -1)


def lies_bsc(pfad):
    sterne = []
    with open(pfad, encoding="latin-1") as f:
        for zeile in f:
            if zeile.startswith("#") or not zeile.strip():
                continue
            kopf, name, rest = zeile.split('"')
            dec, ra, mag = kopf.split()
            hr, hd = rest.split()[:2]
            sterne.append({"dec": float(dec), "ra": float(ra), "mag": float(mag),
                           "bsc": name, "hr": int(hr), "hd": int(hd)})
    return sterne


def lies_figuren(pfad):
    """The Western figures: {constellation: [polyline of HD numbers]}, in file order."""
    figuren = {}
    kultur = None
    bild = None
    with open(pfad, encoding="latin-1") as f:
        for zeile in f:
            zeile = zeile.rstrip("\n")
            if zeile.startswith("C "):
                kultur = zeile[2:].strip()
            elif kultur != "Western":
                continue
            elif zeile.startswith("# ") and zeile[2:].strip():
                # Serpens Caput and Cauda are one constellation.
                bild = zeile[2:].strip().replace(" Caput", "").replace(" Cauda", "")
                figuren.setdefault(bild, [])
            elif zeile[:2] in ("M ", "D "):
                if zeile[0] == "M":
                    figuren[bild].append([])
                figuren[bild][-1].append(int(zeile[2:]))
    return figuren


def segmente(linien):
    """Undirected segments of a constellation's polylines, each once, in order."""
    gesehen = set()
    out = []
    for linie in linien:
        for a, b in zip(linie, linie[1:]):
            schluessel = (min(a, b), max(a, b))
            if a != b and schluessel not in gesehen:
                gesehen.add(schluessel)
                out.append((a, b))
    return out


def zuege(kanten):
    """Splits a set of segments into the fewest chains (trails); returns
    lists of vertices. Each connected part with 2k odd vertices needs
    max(1, k) chains."""
    nachbarn = defaultdict(list)
    reihenfolge = []
    for i, (a, b) in enumerate(kanten):
        for v in (a, b):
            if v not in nachbarn:
                reihenfolge.append(v)
        nachbarn[a].append((b, i))
        nachbarn[b].append((a, i))
    besucht = set()
    ergebnis = []
    for start in reihenfolge:
        if start in besucht:
            continue
        teil = []
        stapel = [start]
        besucht.add(start)
        while stapel:
            v = stapel.pop()
            teil.append(v)
            for w, _ in nachbarn[v]:
                if w not in besucht:
                    besucht.add(w)
                    stapel.append(w)
        teil.sort(key=reihenfolge.index)
        ungerade = [v for v in teil if len(nachbarn[v]) % 2]
        # Virtual edges pair the odd vertices; an Euler circuit split at
        # them gives the chains.
        adj = {v: list(nachbarn[v]) for v in teil}
        virtuell = set()
        for k in range(0, len(ungerade), 2):
            a, b = ungerade[k], ungerade[k + 1]
            nr = -1 - k // 2
            virtuell.add(nr)
            adj[a].append((b, nr))
            adj[b].append((a, nr))
        benutzt = set()
        pos = {v: 0 for v in teil}
        stapel = [(ungerade[0] if ungerade else teil[0], None)]
        kreis = []
        while stapel:
            v, kante = stapel[-1]
            while pos[v] < len(adj[v]) and adj[v][pos[v]][1] in benutzt:
                pos[v] += 1
            if pos[v] < len(adj[v]):
                w, nr = adj[v][pos[v]]
                benutzt.add(nr)
                stapel.append((w, nr))
            else:
                kreis.append(stapel.pop())
        kreis.reverse()  # [(v0, None), (v1, e01), ...], closed
        if virtuell:
            # Rotate so that the walk starts right after a virtual edge.
            k = next(i for i, (_, e) in enumerate(kreis) if e in virtuell)
            schritte = kreis[k:] + kreis[1:k]
        else:
            schritte = kreis
        zug = [schritte[0][0]]
        for v, e in schritte[1:]:
            if e in virtuell:
                ergebnis.append(zug)
                zug = [v]
            else:
                zug.append(v)
        ergebnis.append(zug)
    return [z for z in ergebnis if len(z) > 1]


def saetze(auswahl):
    return sum(len(z) for kanten in auswahl.values() for z in zuege(kanten))


def figuren_waehlen(figuren, hell):
    """The segments of each constellation that fit into FIGUR_SAETZE records."""
    def rang(kante):
        m = sorted((hell[kante[0]], hell[kante[1]]))
        return (m[1], m[0], min(kante), max(kante))

    alle = {bild: segmente(linien) for bild, linien in figuren.items()}
    auswahl = {bild: [k for k in kanten if rang(k)[0] <= GRENZ_HELLIGKEIT] for bild, kanten in alle.items()}
    for bild, kanten in alle.items():
        ziel = min(MINDEST_SEGMENTE, max(1, len(kanten) // 2))
        for k in sorted(kanten, key=rang):
            if len(auswahl[bild]) >= ziel:
                break
            if k not in auswahl[bild]:
                auswahl[bild].append(k)
    if saetze(auswahl) > FIGUR_SAETZE:
        raise SystemExit("the figure minimum does not fit into %d records" % FIGUR_SAETZE)
    rest = sorted(((rang(k), bild, k) for bild, kanten in alle.items() for k in kanten
                   if k not in auswahl[bild]))
    for _, bild, k in rest:
        auswahl[bild].append(k)
        if saetze(auswahl) > FIGUR_SAETZE:
            auswahl[bild].pop()
    # Keep each constellation's segments in the order of its figure.
    for bild in auswahl:
        auswahl[bild] = [k for k in alle[bild] if k in auswahl[bild]]
    return auswahl


def code(mag, verbunden):
    m100 = runden(mag * 100)
    if m100 < 500:
        c = 10 * (m100 // 100)
        if verbunden:
            c = c + 1 if c >= 0 else c - 1
        return c
    if verbunden:
        return 41
    if m100 < 600:
        return 50 + (m100 - 500) // 10
    return 60 + (m100 - 600) // 10


def name(stern, benannt):
    if stern["hr"] in benannt:
        return benannt[stern["hr"]]
    bsc = stern["bsc"]
    flamsteed, bayer, sternbild = bsc[:3].strip(), bsc[3:7], bsc[7:10]
    if bayer.strip():
        return bsc[3:10]
    if flamsteed:
        return flamsteed + " " + sternbild
    return "HR %d" % stern["hr"]


def benennen(sterne):
    """HR number -> customary name, for the brightest star of each designation."""
    benannt = {}
    for bezeichnung, n in list(NAMEN.items()) + list(NAMEN_FLAMSTEED.items()):
        treffer = [s for s in sterne if name(s, {}) == bezeichnung]
        if not treffer:
            raise SystemExit("no star %s in the catalogue" % bezeichnung)
        benannt[min(treffer, key=lambda s: (s["mag"], s["hr"]))["hr"]] = n
    return benannt


def zeile(name9, ra_h, dec_g, hell_code):
    ra_min = runden(ra_h * 60) % 1440
    dec_min = runden(abs(dec_g) * 60)
    ddmm = (dec_min // 60) * 100 + dec_min % 60
    if dec_g < 0:
        ddmm = -ddmm
    d = math.radians(dec_g)
    sin_d = max(-99, runden(100 * math.sin(d)))  # three columns hold no -100
    cos_d = runden(100 * math.cos(d))
    crad = runden(100 * ra_h * math.pi / 12)
    out = "%-9s%4d%5d%3d%3d%3d%3d" % (name9[:9], (ra_min // 60) * 100 + ra_min % 60, ddmm, hell_code,
                                      sin_d, cos_d, crad)
    assert len(out) == 30, out
    return out


def main():
    p = argparse.ArgumentParser(description="Generates STERNE.DAT")
    p.add_argument("--bsc", default="/usr/share/xplanet/stars/BSC")
    p.add_argument("--clines", default="/usr/share/kstars/clines.dat")
    p.add_argument("out")
    a = p.parse_args()

    sterne = lies_bsc(a.bsc)
    nach_hd = {}
    for s in sterne:
        if s["hd"] and s["hd"] not in nach_hd:
            nach_hd[s["hd"]] = s
    figuren = lies_figuren(a.clines)
    hell = {hd: nach_hd[hd]["mag"] for linien in figuren.values() for l in linien for hd in l}
    benannt = benennen(sterne)

    zeilen = []
    in_figur = set()
    for kanten in figuren_waehlen(figuren, hell).values():
        for zug in zuege(kanten):
            for i, hd in enumerate(zug):
                s = nach_hd[hd]
                in_figur.add(s["hr"])
                zeilen.append(zeile(name(s, benannt), s["ra"], s["dec"], code(s["mag"], i + 1 < len(zug))))
    assert len(zeilen) <= FIGUR_SAETZE

    uebrige = [(s["mag"], 0, s["hr"], name(s, benannt), s["ra"], s["dec"], code(s["mag"], False))
               for s in sterne if s["hr"] not in in_figur]
    uebrige += [(mag, 1, i, n, ra[0] + ra[1] / 60, math.copysign(abs(dec[0]) + dec[1] / 60, dec[0]), 99)
                for i, (n, ra, dec, mag) in enumerate(OBJEKTE)]
    uebrige.sort()
    for _, _, _, n, ra, dec, c in uebrige[:STERN_ZEILEN - len(zeilen)]:
        zeilen.append(zeile(n, ra, dec, c))
    assert len(zeilen) == STERN_ZEILEN

    with open(a.out, "wb") as f:
        f.write(("\r\n".join([HEADER] + zeilen) + "\r\n").encode("cp437"))


if __name__ == "__main__":
    main()
