#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as script/package does and checks it as a distribution would:
# lintian without errors or warnings, the hardened and stripped program, the man page, and one
# version and release date in the package, its changelog, the AppStream release and the man page.
#   paket.sh SOURCE_FOLDER PACKAGE_BUILD_FOLDER VERSION DATE
set -euo pipefail

quelle=$(readlink -f "$1")
paketbau=$2
version=$3
datum=$4

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler() {
    echo "FAIL: $*" >&2
    exit 1
}

"$quelle/script/package" "$paketbau" > "$arbeit/package.log" 2>&1 || {
    tail -n 30 "$arbeit/package.log" >&2
    fehler "script/package failed"
}
pakete=("$paketbau"/wendaro_*.deb)
((${#pakete[@]} == 1)) || fehler "expected one package, found: ${pakete[*]}"
deb=${pakete[0]}

# --- lintian, as pedantic as it gets: no error, no warning ------------------------------------
lintian --pedantic -I -E --fail-on error,warning "$deb" > "$arbeit/lintian.log" 2>&1 || {
    cat "$arbeit/lintian.log" >&2
    fehler "lintian reports errors or warnings"
}
echo "lintian:"
grep -v -e "root privileges" -e "^$" "$arbeit/lintian.log" || echo "  (no tags)"

# --- the version and the release date, wherever they appear -----------------------------------
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fehler "package version $(dpkg-deb -f "$deb" Version)"
[[ "$(dpkg-deb -f "$deb" Maintainer)" == "Wendaro-Team <"*">" ]] || fehler "Maintainer"

inhalt="$arbeit/inhalt"
dpkg-deb -x "$deb" "$inhalt"
doku="$inhalt/usr/share/doc/wendaro"

zcat "$doku/changelog.gz" > "$arbeit/changelog"
[[ "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version)" == "$version" ]] ||
    fehler "changelog version"
[[ "$(date -u -d "$(dpkg-parsechangelog -l "$arbeit/changelog" -S Date)" +%F)" == "$datum" ]] ||
    fehler "changelog date"

metainfo="$inhalt/usr/share/metainfo/io.github.wendaro.Wendaro.metainfo.xml"
grep -q "<release version=\"$version\" date=\"$datum\"/>" "$metainfo" || fehler "AppStream release"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fehler "AppStream licence"
# --pedantic: warnings and errors fail; infos and pedantic hints are shown.
appstreamcli validate --pedantic --no-net "$metainfo" > "$arbeit/appstream.log" 2>&1 || {
    cat "$arbeit/appstream.log" >&2
    fehler "appstreamcli validate"
}
if grep -E "^[EW]:" "$arbeit/appstream.log" >&2; then fehler "AppStream warnings"; fi

# The copyright file in Debian's machine-readable format, with the project's licence.
head -n1 "$doku/copyright" |
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fehler "copyright file not machine-readable"
grep -qx "License: Expat" "$doku/copyright" || fehler "copyright: licence"

# --- the man page renders without a warning, dated and versioned like the release -------------
seite="$inhalt/usr/share/man/man1/wendaro.1.gz"
MANWIDTH=100 man --warnings -E UTF-8 -l -Tutf8 -Z "$seite" 2> "$arbeit/man.log" > /dev/null
if [[ -s "$arbeit/man.log" ]]; then
    cat "$arbeit/man.log" >&2
    fehler "man reports problems with the page"
fi
MANWIDTH=100 man -l "$seite" 2> /dev/null | col -bx > "$arbeit/man.txt"
fusszeile=$(tail -n1 "$arbeit/man.txt")
[[ "$fusszeile" == "Wendaro $version "*" $datum "*"wendaro(1)" ]] || fehler "man page footer: $fusszeile"
[[ "$(lexgrog "$seite" 2>&1)" == *'"wendaro - '* ]] || fehler "man page has no whatis entry"
# Hyphenated with groff's German patterns, not its English ones.
zcat "$seite" | grep -qx '.if \\n(.g .mso den.tmac' || fehler "man page is not hyphenated in German"

# --- the programs: hardened, stripped ---------------------------------------------------------
programme=()
while IFS= read -r -d '' datei; do
    [[ "$(head -c4 "$datei" | od -An -tx1 | tr -d ' ')" == 7f454c46 ]] && programme+=("$datei")
done < <(find "$inhalt" -type f -perm -u+x -print0)
((${#programme[@]} > 0)) || fehler "no program in the package"
for programm in "${programme[@]}"; do
    # Debian 12's flags have no control-flow protection (-fcf-protection) yet.
    hardening-check --nocfprotection "$programm" || fehler "hardening-check"
    readelf -d "$programm" | grep -q "BIND_NOW" || fehler "$programm: not linked with -z now"
    if readelf -S "$programm" | grep -qE "\.comment|\.debug_"; then
        fehler "$programm keeps .comment or debug sections"
    fi
done

echo "package: all checks passed"
