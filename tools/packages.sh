# Debian packages of the project, and a function that installs the missing
# ones. Sourced by tools/run.sh and tools/test.sh.

# To build and run the programs.
ZV_RUN_PACKAGES=(build-essential cmake pkg-config libsdl2-dev zlib1g-dev python3
                 console-setup-linux hershey-fonts-data)
# To build and run all tests, sanitizer and fuzz builds included; xplanet and
# kstars-data serve an optional check of the star catalogue; the last line
# checks the installed tree and builds and tries the Debian package; the
# clock tests read the rules of named time zones (tzdata).
ZV_TEST_PACKAGES=("${ZV_RUN_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
                  clang libclang-rt-14-dev imagemagick python3-ephem xplanet kstars-data
                  desktop-file-utils man-db dpkg-dev debootstrap tzdata)

zv_install() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo=sudo
    fi
    echo "Installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
