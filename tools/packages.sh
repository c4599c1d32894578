# Debian packages of the project, and a function that installs the missing
# ones. Sourced by tools/run.sh, tools/test.sh and tools/package_test.sh; run
# on its own it installs one of the lists:
#   bash tools/packages.sh run|package|test

# To build and run the programs.
ZV_RUN_PACKAGES=(build-essential cmake pkg-config libsdl2-dev zlib1g-dev libcairo2-dev python3
                 console-setup-linux hershey-fonts-data)
# To build the Debian package as well (cpack looks at the programs with
# file, dpkg-shlibdeps finds what they depend on).
ZV_PACKAGE_PACKAGES=("${ZV_RUN_PACKAGES[@]}" file dpkg-dev)
# To build and run all tests, sanitizer and fuzz builds included; xplanet and
# kstars-data serve an optional check of the star catalogue; the last line
# checks the installed tree and tries the Debian package in a clean Debian; the
# clock tests read the rules of named time zones (tzdata); clang-format
# checks that every source keeps the written style; poppler-utils reads the
# printed PDF pages back; xprop (x11-utils) reads the window's icon and class;
# lintian and appstreamcli (appstream) check the package and its metainfo.
ZV_TEST_PACKAGES=("${ZV_PACKAGE_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
                  clang clang-format libclang-rt-14-dev imagemagick python3-ephem xplanet kstars-data
                  desktop-file-utils man-db debootstrap tzdata poppler-utils x11-utils lintian appstream)
# The peer comparison (tools/peers/peers.sh): PyEphem, ERFA and libnova, and
# node with npm for Astronomy Engine (where node is not there already).
ZV_PEER_PACKAGES=(python3-ephem liberfa-dev libnova-dev)
ZV_PEER_NODE_PACKAGES=(nodejs npm)

# Sets zv_sudo to what runs a command as root: nothing for root, else sudo.
# Fails with a message when neither is there.
zv_als_root() {
    zv_sudo=""
    [ "$(id -u)" -eq 0 ] && return 0
    if ! command -v sudo >/dev/null; then
        echo "This needs root ($*): run the command as root, or install sudo" \
             "(as root: apt-get install sudo) and allow this user to use it." >&2
        return 1
    fi
    zv_sudo=sudo
}

zv_install() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    zv_als_root "to install ${missing[*]}" || return 1
    echo "Installing: ${missing[*]}"
    $zv_sudo env DEBIAN_FRONTEND=noninteractive apt-get update
    $zv_sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The browser build and its tests (tools/web.sh, tools/web_test.sh): Debian's
# emscripten and chromium; node and npm come with the machine's Node.js.
ZV_WEB_PACKAGES=(emscripten chromium nodejs python3)
# npm comes with some builds of nodejs; Debian's own nodejs needs its npm.
command -v npm >/dev/null || ZV_WEB_PACKAGES+=(npm)

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    case "${1:-}" in
        run) zv_install "${ZV_RUN_PACKAGES[@]}" ;;
        package) zv_install "${ZV_PACKAGE_PACKAGES[@]}" ;;
        test) zv_install "${ZV_TEST_PACKAGES[@]}" ;;
        *) echo "usage: bash tools/packages.sh run|package|test" >&2; exit 2 ;;
    esac
fi
