#!/usr/bin/env bash
# Builds the browser pages and node programs, then checks them against the
# native build in build/tests (which must exist): every recorded session of
# the native tests and a sweep of 100 random moments through every view,
# played by both builds, must leave identical snapshots and files; then the
# pages' tests in headless Chromium. RECORDED is a folder into which a run of
# the native tests has recorded its sessions (ZV_SESSION_RECORD, as
# tools/test.sh does); without it the native tests are run here to record them.
#   bash tools/web_test.sh [RECORDED]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web.sh --build-only
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
recorded="${1:-}"
if [ -z "$recorded" ]; then
    echo "--- recording the native session tests"
    recorded="$work/sessions"
    ZV_SESSION_RECORD="$recorded" ctest --test-dir build/tests -j"$(nproc)" >/dev/null || true
fi
# Sessions that cannot agree are left out: printing to a command (the browser
# and node start no processes), the code address on the fault screen
# (WebAssembly has none to show) and the filler of a new ZV4.INI (seeded from
# the real clock).
shopt -s nullglob
sessions=()
for session in "$recorded"/*/; do
    case "$(basename "$session")" in
        DruckAusgabe.AFailedPrintIsReported* | DruckAusgabe.EscStopsAPrintToACommand* | \
            FehlerBildschirme.ScriptedFaultsInARunningProgram* | Setup.VorgabenWrites*) ;;
        *) sessions+=("$session") ;;
    esac
done
if [ ${#sessions[@]} -eq 0 ]; then
    echo "no recorded sessions in $recorded" >&2
    exit 1
fi
echo "--- native and node: recorded sessions"
node tools/web_compare.js --native build/tests --node build/web/node "${sessions[@]}"
echo "--- native and node: 100 random moments through every view"
node tools/web_sweep.js --setup build/tests/setup --count 100 "$work/sweep"
node tools/web_compare.js --native build/tests --node build/web/node "$work/sweep"
echo "--- the pages in headless Chromium"
(cd web/tests && npm ci --no-audit --no-fund && node --test printer_raster_test.js page_test.js)
