#!/usr/bin/env bash
# Builds the browser pages and the node programs with Debian's emscripten
# into build/web/ (index.html, setup.html, their .js, .wasm and data; node/zv.js
# and node/setup.js), then serves the folder on http://127.0.0.1:8000/ for a
# local try. Any static web server can serve the same folder.
#   bash tools/web.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds its own node modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
cmake -S . -B build/emscripten -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DZV_WEB_DIR="$PWD/build/web"
cmake --build build/emscripten -j"$(nproc)"
if [ "${1:-}" = "--build-only" ]; then
    exit 0
fi
echo "ZENITHOVAR: http://127.0.0.1:8000/  (Setup: http://127.0.0.1:8000/setup.html)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web
