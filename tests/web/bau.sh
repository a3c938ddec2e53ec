#!/usr/bin/env bash
# Builds the browser site as a user does (script/web) and gets the tests' packages from npm at
# the versions package-lock.json pins; then checks what was built: a static site with index.html
# at its root and the module, the icons, the font, the pictures, the manifest and the service
# worker beside it, nothing else.
#   bau.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

fehler() {
    echo "FAIL: $*" >&2
    exit 1
}

script/web

# The tests drive Debian's browsers with packages from npm; WENDARO_NODE is the node they run with
# (20 or later, see script/pakete.sh).
source script/pakete.sh
wendaro_testpakete_web "${WENDARO_NODE:-$(wendaro_node)}"

erwartet='dialoge.js fehlergrenze.js img/120-links.jpg img/120-rechts.jpg img/150-links.jpg
img/150-rechts.jpg img/180-links.jpg img/180-rechts.jpg img/270-links.jpg img/270-rechts.jpg
img/450-links.jpg img/450-rechts.jpg img/60-links.jpg img/60-rechts.jpg img/90-links.jpg
img/90-rechts.jpg index.html schmal.css schrift/LICENSE schrift/WendaroSans-Bold.woff2
schrift/WendaroSans-Regular.woff2 start.js steuerelemente.js sw.js tasten.js wendaro-192.png
wendaro-32.png wendaro-512.png wendaro.css wendaro.js wendaro.svg wendaro.wasm wendaro.webmanifest
zeichensatz.js zugang.js'
da=$(cd build-web && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
# Word by word, whatever the line breaks.
[[ "$(echo $da)" == "$(echo $erwartet)" ]] || fehler "the site holds: $(echo $da)"
echo "Browser build: build-web/ holds $(wc -w <<< "$da") files, $(du -sh build-web | cut -f1)"
