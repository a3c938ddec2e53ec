#!/usr/bin/env bash
# Installs a build into a scratch folder and checks what a desktop needs: the program, the
# pictures, the icons, a valid desktop entry and AppStream file; then starts the installed
# program the way the desktop entry says and checks that it finds its pictures.
#   installation.sh BUILD_FOLDER SOURCE_FOLDER [SCREENSHOT_FOLDER]
set -euo pipefail

bau=$(readlink -f "$1")
quelle=$(readlink -f "$2")
bildschirmfotos=${3:-}
id=io.github.wendaro.Wendaro

source "$(dirname "$0")/x11.sh"
export HOME="$arbeit"

# The value of a key in the desktop entry (it has one group).
schluessel() {
    sed -n "s/^$1=//p" "$2"
}

# --- 1. Under /usr in a DESTDIR, as a package installs it -------------------------------------
ziel="$arbeit/ziel"
DESTDIR="$ziel" cmake --install "$bau" --prefix /usr > "$arbeit/install.log" 2>&1 ||
    fehler "cmake --install failed"

bilder=()
for grad in 60 90 120 150 180 270 450; do
    for richtung in rechts links; do bilder+=("usr/share/wendaro/img/$grad-$richtung.jpg"); done
done
groessen=(16 32 48 128)
erwartet=(
    usr/bin/wendaro
    "${bilder[@]}"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for g in "${groessen[@]}"; do erwartet+=("usr/share/icons/hicolor/${g}x$g/apps/$id.png"); done
diff <(printf '%s\n' "${erwartet[@]}" | sort) <(cd "$ziel" && find . -type f -printf '%P\n' | sort) ||
    fehler "installed files differ from the list above (< missing, > unexpected)"

[[ -x "$ziel/usr/bin/wendaro" ]] || fehler "program not executable"
for bild in "${bilder[@]}"; do
    cmp -s "$ziel/$bild" "$quelle/img/$(basename "$bild")" || fehler "$bild differs from img/"
done
for g in "${groessen[@]}"; do
    datei="$ziel/usr/share/icons/hicolor/${g}x$g/apps/$id.png"
    [[ "$(identify -format '%m %wx%h' "$datei")" == "PNG ${g}x$g" ]] || fehler "icon $datei"
done
identify "$ziel/usr/share/icons/hicolor/scalable/apps/$id.svg" > /dev/null 2>&1 ||
    fehler "the scalable icon does not render"

# The desktop entry: valid, and it starts "wendaro" in the installed picture folder.
eintrag="$ziel/usr/share/applications/$id.desktop"
desktop-file-validate "$eintrag" || fehler "desktop-file-validate"
[[ "$(schluessel Name "$eintrag")" == Wendaro ]] || fehler "Name"
[[ "$(schluessel Exec "$eintrag")" == wendaro ]] || fehler "Exec"
[[ "$(schluessel Path "$eintrag")" == /usr/share/wendaro ]] || fehler "Path: $(schluessel Path "$eintrag")"
[[ "$(schluessel Icon "$eintrag")" == "$id" ]] || fehler "Icon"
[[ "$(schluessel Categories "$eintrag")" == *Education\;* ]] || fehler "Categories"
[[ -n "$(schluessel Comment "$eintrag")" ]] || fehler "no Comment"

# The AppStream file: valid, and it points at the desktop entry.
metainfo="$ziel/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" > "$arbeit/appstream.log" 2>&1 || fehler "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || fehler "AppStream id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fehler "AppStream launchable"

# --- 2. Under another prefix the entry names that prefix's picture folder ---------------------
anderswo="$arbeit/anderswo"
cmake --install "$bau" --prefix "$anderswo" > "$arbeit/install2.log" 2>&1 || fehler "second install"
pfad=$(schluessel Path "$anderswo/share/applications/$id.desktop")
[[ "$pfad" == "$anderswo/share/wendaro" ]] || fehler "Path under another prefix: $pfad"
[[ -f "$pfad/img/90-rechts.jpg" ]] || fehler "no pictures below $pfad"

# --- 3. Started as the desktop entry says: in Path, Exec found through PATH -------------------
x11_starte || fehler "no X display with openbox"

(cd "$ziel$(schluessel Path "$eintrag")" &&
    PATH="$ziel/usr/bin:$PATH" exec $(schluessel Exec "$eintrag")) > "$arbeit/programm.log" 2>&1 &
prog=$!
pids+=("$prog")

# A picture error shows the error box, titled just "Wendaro", before the main window.
fenster=$(warte_auf '^Wendaro') || fehler "no window appeared"
[[ "$(xdotool getwindowname "$fenster")" == "Wendaro "* ]] ||
    fehler "\"$(xdotool getwindowname "$fenster")\" appeared instead of the main window"
[[ "$(readlink "/proc/$prog/exe")" == "$ziel/usr/bin/wendaro" ]] ||
    fehler "started $(readlink "/proc/$prog/exe"), not the installed program"
# The picture is decoded at the first paint; an error there would open the box now.
sleep 1
if xdotool search --onlyvisible --name '^Wendaro$' > /dev/null 2>&1; then
    fehler "an error box appeared over the main window"
fi
if [[ -n "$bildschirmfotos" ]]; then
    import -window "$fenster" "$bildschirmfotos/installiert.png"
fi

beende_mit_alt_f4 "$prog" "$fenster"

echo "installation: all checks passed"
