#!/usr/bin/env bash
# Writes the seeds of the catalogue fuzzer into the directory $1: the shipped
# catalogue and edited copies of it, accepted and not, so that the fuzzer
# starts from whole catalogues instead of having to find 6370 valid lines.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="$1"
mkdir -p "$out"
cp data/STERNE.DAT "$out/geliefert"
sed 's/\r$//' data/STERNE.DAT >"$out/lf"                              # LF line ends
sed '2s/^Alpheratz/Sirrah   /' data/STERNE.DAT >"$out/umbenannt"       # another name
{ cat data/STERNE.DAT; printf '\032Rest nach dem Dateiende'; } >"$out/ctrl_z"
sed '3000s/[0-9]/x/' data/STERNE.DAT >"$out/defekt"                   # a letter in a number
head -n 3000 data/STERNE.DAT >"$out/kurz"                            # lines missing
