// Peer comparison: geocentric apparent right ascension and declination (true
// equator and equinox of date, with light time and aberration) of the Sun,
// the Moon and the planets Mercury to Pluto with Astronomy Engine (npm's
// astronomy-engine, see package.json). Reads Julian dates from the file
// given, computes all of them RUNS times and prints
// "Astronomy-Engine <median ns per moment> <checksum>".
"use strict";
const fs = require("fs");
const path = require("path");
const Astronomy = require(path.join(__dirname, "node_modules", "astronomy-engine"));

const daten = fs.readFileSync(process.argv[2], "utf8").split("\n").filter((z) => z.trim()).map(Number);
const laeufe = process.argv[3] ? Number(process.argv[3]) : 5;
const B = Astronomy.Body;
const koerper = [B.Sun, B.Moon, B.Mercury, B.Venus, B.Mars, B.Jupiter, B.Saturn, B.Uranus, B.Neptune, B.Pluto];
// Astronomy Engine counts days from J2000.0 (JD 2451545.0).
const momente = daten.map((jd) => jd - 2451545.0);

let summe = 0;
const zeiten = [];
for (let l = 0; l < laeufe; ++l) {
    const anfang = process.hrtime.bigint();
    for (const tage of momente) {
        const t = new Astronomy.AstroTime(tage);
        const drehung = Astronomy.Rotation_EQJ_EQD(t);
        for (const k of koerper) {
            const q = Astronomy.EquatorFromVector(Astronomy.RotateVector(drehung, Astronomy.GeoVector(k, t, true)));
            summe += q.ra + q.dec;
        }
    }
    zeiten.push(Number(process.hrtime.bigint() - anfang) / momente.length);
}
zeiten.sort((a, b) => a - b);
console.log("Astronomy-Engine " + zeiten[Math.floor(laeufe / 2)].toFixed(1) + " " + summe.toPrecision(6));
