#!/usr/bin/env bash
# Installs a build into a scratch folder and checks what a desktop needs: the command, the
# program, the pictures, the icons, a valid desktop entry and AppStream file; then starts the
# installed command from an empty folder, as a terminal or the desktop entry does, and checks that
# the program finds its pictures.
#   installation.sh BUILD_FOLDER SOURCE_FOLDER FENSTERDATEN [SCREENSHOT_FOLDER]
set -euo pipefail

bau=$(readlink -f "$1")
quelle=$(readlink -f "$2")
bildschirmfotos=${4:-}
id=io.github.wendaro.Wendaro

source "$(dirname "$0")/x11.sh"
fensterdaten_lies "$(readlink -f "$3")"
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
    usr/libexec/wendaro/wendaro
    "${bilder[@]}"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/man/man1/wendaro.1
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for g in "${groessen[@]}"; do erwartet+=("usr/share/icons/hicolor/${g}x$g/apps/$id.png"); done
diff <(printf '%s\n' "${erwartet[@]}" | sort) <(cd "$ziel" && find . -type f -printf '%P\n' | sort) ||
    fehler "installed files differ from the list above (< missing, > unexpected)"

[[ -x "$ziel/usr/bin/wendaro" && -x "$ziel/usr/libexec/wendaro/wendaro" ]] ||
    fehler "command or program not executable"
# The command names the folders the package puts in place, not the staging folder.
grep -q "$ziel" "$ziel/usr/bin/wendaro" && fehler "the command names the staging folder"
grep -qx 'cd "/usr/share/wendaro" || exit 1' "$ziel/usr/bin/wendaro" || fehler "command: picture folder"
grep -qx 'exec "/usr/libexec/wendaro/wendaro" "$@"' "$ziel/usr/bin/wendaro" || fehler "command: program"
for bild in "${bilder[@]}"; do
    cmp -s "$ziel/$bild" "$quelle/img/$(basename "$bild")" || fehler "$bild differs from img/"
done
for g in "${groessen[@]}"; do
    datei="$ziel/usr/share/icons/hicolor/${g}x$g/apps/$id.png"
    [[ "$(identify -format '%m %wx%h' "$datei")" == "PNG ${g}x$g" ]] || fehler "icon $datei"
done
identify "$ziel/usr/share/icons/hicolor/scalable/apps/$id.svg" > /dev/null 2>&1 ||
    fehler "the scalable icon does not render"

# The desktop entry: valid, and it starts the command "wendaro", which finds the pictures itself.
eintrag="$ziel/usr/share/applications/$id.desktop"
desktop-file-validate "$eintrag" || fehler "desktop-file-validate"
[[ "$(schluessel Name "$eintrag")" == Wendaro ]] || fehler "Name"
[[ "$(schluessel Exec "$eintrag")" == wendaro ]] || fehler "Exec"
[[ "$(schluessel Icon "$eintrag")" == "$id" ]] || fehler "Icon"
[[ "$(schluessel Categories "$eintrag")" == *Education\;* ]] || fehler "Categories"
[[ -n "$(schluessel Comment "$eintrag")" ]] || fehler "no Comment"

# The AppStream file: valid, and it points at the desktop entry.
metainfo="$ziel/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" > "$arbeit/appstream.log" 2>&1 || fehler "appstreamcli validate"
grep -q "<id>$id</id>" "$metainfo" || fehler "AppStream id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fehler "AppStream launchable"

# --- 2. Under another prefix the command names that prefix's picture folder -------------------
anderswo="$arbeit/anderswo"
cmake --install "$bau" --prefix "$anderswo" > "$arbeit/install2.log" 2>&1 || fehler "second install"
[[ -f "$anderswo/share/wendaro/img/90-rechts.jpg" ]] || fehler "no pictures below $anderswo/share/wendaro"

# --- 3. Started from an empty folder, through PATH, as a terminal or the desktop entry does ------
x11_starte || fehler "no X display with openbox"

mkdir "$arbeit/leer"
(cd "$arbeit/leer" && PATH="$anderswo/bin:$PATH" exec $(schluessel Exec "$eintrag")) \
    > "$arbeit/programm.log" 2>&1 &
prog=$!
pids+=("$prog")

# A picture error shows the error box, titled just with the title, before the main window.
fenster=$(warte_auf "^$kTitel") || fehler "no window appeared"
[[ "$(xdotool getwindowname "$fenster")" == "$kTitel "* ]] ||
    fehler "\"$(xdotool getwindowname "$fenster")\" appeared instead of the main window"
[[ "$(readlink "/proc/$prog/exe")" == "$anderswo/libexec/wendaro/wendaro" ]] ||
    fehler "started $(readlink "/proc/$prog/exe"), not the installed program"
[[ "$(readlink "/proc/$prog/cwd")" == "$anderswo/share/wendaro" ]] ||
    fehler "working folder $(readlink "/proc/$prog/cwd")"
# The picture is decoded at the first paint; an error there would open the box now.
sleep 1
if xdotool search --onlyvisible --name "^$kTitel\$" > /dev/null 2>&1; then
    fehler "an error box appeared over the main window"
fi

# The picture area (the layout's Kursbild in the client area) shows one of the turn pictures, not
# the design-time picture that stays when the first one cannot be read.
import -window "$fenster" "$arbeit/fenster.png"
IFS=, read -r bx by bb bh <<< "${kOrt[Kursbild]}"
convert "$arbeit/fenster.png" -crop "${bb}x$bh+$bx+$by" +repage "$arbeit/bild.png"
bester=1
for bild in "$quelle"/img/*.jpg; do
    abstand=$(compare -metric RMSE "$arbeit/bild.png" "$bild" null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
    if awk -v a="$abstand" -v b="$bester" 'BEGIN { exit !(a < b) }'; then bester=$abstand; fi
done
awk -v a="$bester" 'BEGIN { exit !(a < 0.03) }' ||
    fehler "the picture area shows no turn picture (closest: RMSE $bester)"
if [[ -n "$bildschirmfotos" ]]; then
    cp "$arbeit/fenster.png" "$bildschirmfotos/installiert.png"
fi

beende_mit_alt_f4 "$prog" "$fenster"

echo "installation: all checks passed"
