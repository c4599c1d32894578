#!/usr/bin/env bash
# Makes a clean Debian bookworm with debootstrap, builds the Debian package
# in a copy of it, installs the package into the clean one and starts zv
# there as a new user from the user's home: the main menu must show and the
# working directory must have been made.
#   bash tools/package_test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
zv_als_root "to make a Debian with debootstrap"
sudo="$zv_sudo"

root="$(mktemp -d /tmp/zv-chroot-XXXXXX)"  # the clean Debian the package goes into
bau="$root.bau"                             # a copy of it that builds the package
chmod 755 "$root"  # the new user must reach the programs
cleanup() {
    local r
    for r in "$root" "$bau"; do
        $sudo umount "$r/proc" 2>/dev/null || true
        $sudo rm -rf --one-file-system "$r"
    done
}
trap cleanup EXIT
mirror="$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
$sudo debootstrap --variant=minbase bookworm "$root" "${mirror:-http://deb.debian.org/debian}" >"$root.log" 2>&1 ||
    { tail -20 "$root.log"; exit 1; }
rm -f "$root.log"
$sudo cp /etc/resolv.conf "$root/etc/resolv.conf"
$sudo cp -a "$root" "$bau"
for r in "$root" "$bau"; do
    $sudo mount -t proc proc "$r/proc"
done

# The package is built in the bare Debian from a copy of the source tree,
# with the packages that tools/packages.sh installs there: a package
# missing from its list fails here.
$sudo mkdir "$bau/quelle"
tar -c --exclude=./build --exclude=./.git . | $sudo tar -x -C "$bau/quelle"
in_bau() {
    $sudo chroot "$bau" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive \
        sh -c "cd /quelle && $1"
}
in_bau 'bash tools/packages.sh package' >"$bau.log" 2>&1 || { tail -20 "$bau.log"; exit 1; }
rm -f "$bau.log"
in_bau 'cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCHMARKS=OFF &&
        cmake --build build/package -j"$(nproc)" && cd build/package && cpack -G DEB'
deb="$(ls "$bau"/quelle/build/package/zenithovar_*.deb)"
echo "--- $(basename "$deb")"
dpkg-deb --info "$deb" | sed -n '/Depends/p'
if dpkg-deb --field "$deb" Depends | grep -q -- '-dev'; then
    echo "the package depends on a -dev package" >&2
    exit 1
fi
# Debian's rules for packages: not one error or warning.
if ! lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$bau.lintian" 2>&1; then
    grep -v 'running with root privileges' "$bau.lintian" >&2 || true
    echo "lintian found errors or warnings in the package" >&2
    exit 1
fi
rm -f "$bau.lintian"
echo "ok: lintian finds nothing"

$sudo cp "$deb" "$root/tmp/"
in_root() { $sudo chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" >/dev/null
in_root useradd --create-home sternfreund
$sudo tee "$root/home/sternfreund/sitzung.txt" >/dev/null <<'SCRIPT'
wait 2000
key RETURN
key RETURN
key RETURN
key RETURN
key n
key RETURN
key RETURN
key RETURN
wait 100
snap menue
SCRIPT
status=0
$sudo chroot --userspec=sternfreund:sternfreund "$root" env -i HOME=/home/sternfreund PATH=/usr/bin:/bin \
    sh -c 'cd && zv --headless --script sitzung.txt --snapshot-dir abzug --clock 2000-01-01T12:00' || status=$?
home="$root/home/sternfreund"
failed=0
check() {  # description, command...
    local what="$1"
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what" >&2; failed=1; fi
}
check "zv ends with status 3 when the script is used up (was $status)" test "$status" -eq 3
check "the main menu was shown" grep -q "Planetarium" "$home/abzug/menue.txt"
check "the working directory holds ZV4.INI" test -f "$home/.local/share/zenithovar/ZV4.INI"
check "the working directory holds STERNE.DAT" \
    cmp -s "$home/.local/share/zenithovar/STERNE.DAT" "$root/usr/share/zenithovar/STERNE.DAT"
check "zv-setup answers with its version" sh -c "$sudo chroot '$root' zv-setup --version | grep -q '^zv-setup '"
check "the manual page is installed" test -f "$root/usr/share/man/man1/zv.1.gz"
check "the metainfo is valid" appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
check "the metainfo's pictures are installed" \
    test -s "$root/usr/share/zenithovar/zenithovar-hauptmenue.png" -a -s "$root/usr/share/zenithovar/zenithovar-planetarium.png"
[ "$failed" -eq 0 ]
echo "Package test passed."
