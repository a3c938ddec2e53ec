#!/usr/bin/env bash
# The Windows installer under Wine, as a user meets it: a silent install (/S) into Program Files
# with the Start-menu entry and the entry in Apps & Features; the program started from that entry
# in a folder without pictures, showing the task's picture, because the entry starts it in its
# own folder; then a silent uninstall that leaves nothing behind.
#   installer.sh INSTALLER VERSION FENSTERLISTE IMG_FOLDER
set -euo pipefail

installer=$(readlink -f "$1")
version=$2
FENSTERLISTE=$(readlink -f "$3")
bilder=$(readlink -f "$4")

source "$(dirname "$0")/wine.sh"
wine_starte

ordner="$WINEPREFIX/drive_c/Program Files/Wendaro"
verknuepfung="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Wendaro.lnk"
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wendaro'

# --- 1. Silent install ------------------------------------------------------------------------
wine "$installer" /S > "$arbeit/install.log" 2>&1 || fehler "installer failed"
wineserver -w

erwartet=(wendaro.exe uninstall.exe)
for grad in 60 90 120 150 180 270 450; do
    for richtung in rechts links; do erwartet+=("img/$grad-$richtung.jpg"); done
done
diff <(printf '%s\n' "${erwartet[@]}" | sort) <(cd "$ordner" && find . -type f -printf '%P\n' | sort) ||
    fehler "installed files differ from the list above (< missing, > unexpected)"
for bild in "$bilder"/*.jpg; do
    cmp -s "$bild" "$ordner/img/$(basename "$bild")" || fehler "img/$(basename "$bild") differs"
done
[[ -f "$verknuepfung" ]] || fehler "no Start-menu entry"

# The entry in Apps & Features.
wine reg query "$schluessel" > "$arbeit/reg.txt" 2>&1 || fehler "no uninstall key"
tr -d '\r' < "$arbeit/reg.txt" > "$arbeit/reg2.txt"
registry() {
    awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print }' "$arbeit/reg2.txt"
}
installiert='C:\Program Files\Wendaro'
pruefe_wert() {
    [[ "$(registry "$1")" == "$2" ]] || fehler "$1 is '$(registry "$1")', want '$2'"
}
pruefe_wert DisplayName Wendaro
pruefe_wert DisplayVersion "$version"
pruefe_wert Publisher Wendaro-Team
pruefe_wert DisplayIcon "$installiert\\wendaro.exe,0"
pruefe_wert InstallLocation "$installiert"
pruefe_wert UninstallString "\"$installiert\\uninstall.exe\""
pruefe_wert QuietUninstallString "\"$installiert\\uninstall.exe\" /S"
pruefe_wert NoModify 0x1
pruefe_wert NoRepair 0x1
groesse=$(registry EstimatedSize)
kib=$(( $(du -sk --apparent-size "$ordner" | cut -f1) ))
(( groesse > 0 && groesse * 10 >= kib * 8 && groesse * 10 <= kib * 12 )) ||
    fehler "EstimatedSize $groesse KiB for $kib KiB installed"

# --- 2. Started from the Start-menu entry, in a folder without pictures ------------------------
mkdir -p "$arbeit/leer"
(cd "$arbeit/leer" && wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Wendaro.lnk') \
    > "$arbeit/start.log" 2>&1 || fehler "start of the entry failed"
fenster=$(warte_auf '^Wendaro .') || fehler "main window did not appear"
sleep 1
liste=$(fensterliste Wendaro)
grep -q '^fenster .* titel=Wendaro$' <<< "$liste" && fehler "an error box: the pictures were not found"
zeigt_bild_der_aufgabe "$fenster" "$(hauptfenster "$liste")" "$bilder" gestartet
foto installiert
xdotool windowactivate --sync "$fenster" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
warte_weg "$fenster" || fehler "program did not end on Alt+F4"
wineserver -w

# --- 3. Silent uninstall ----------------------------------------------------------------------
wine 'C:\Program Files\Wendaro\uninstall.exe' /S > "$arbeit/uninstall.log" 2>&1 ||
    fehler "uninstaller failed"
# The uninstaller runs on from a copy in the temp folder: wait for it.
wineserver -w
[[ ! -e "$ordner" ]] || fehler "left behind: $(cd "$ordner" && find . | tr '\n' ' ')"
[[ ! -e "$verknuepfung" ]] || fehler "Start-menu entry left behind"
wine reg query "$schluessel" > /dev/null 2>&1 && fehler "uninstall key left behind"
[[ -z "$(ls -A "$arbeit/leer")" ]] || fehler "the program wrote into its working folder"

echo "installer: install, start from the Start menu and uninstall hold"
