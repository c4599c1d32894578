#!/usr/bin/env bash
# Builds the browser pages and node programs, then checks them against the
# native build in build/tests (which must exist): every recorded session of
# the native tests and a sweep of 100 random moments through every view,
# played by both builds, must leave identical snapshots and files; then the
# pages' tests in headless Chromium.
#   bash tools/web_test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web.sh --build-only
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "--- recording the native session tests"
ZV_SESSION_RECORD="$work/sessions" ctest --test-dir build/tests -j"$(nproc)" >/dev/null || true
# Sessions that cannot agree: printing to a command (the browser and node
# start no processes), the code address on the fault screen (WebAssembly has
# none to show) and the filler of a new ZV4.INI (seeded from the real clock).
rm -rf "$work"/sessions/DruckAusgabe.AFailedPrintIsReported* "$work"/sessions/DruckAusgabe.EscStopsAPrintToACommand* \
       "$work"/sessions/FehlerBildschirme.ScriptedFaultsInARunningProgram* "$work"/sessions/Setup.VorgabenWrites*
echo "--- native and node: recorded sessions"
node tools/web_compare.js --native build/tests --node build/web/node "$work/sessions"
echo "--- native and node: 100 random moments through every view"
node tools/web_sweep.js --setup build/tests/setup --count 100 "$work/sweep"
node tools/web_compare.js --native build/tests --node build/web/node "$work/sweep"
echo "--- the pages in headless Chromium"
(cd web/tests && npm ci --no-audit --no-fund && node --test printer_raster_test.js page_test.js)
