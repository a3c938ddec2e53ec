#!/usr/bin/env bash
# Builds the browser site as a user does (script/web) and gets the tests' packages from npm at
# the versions package-lock.json pins; then checks what was built: a static site with index.html
# at its root and the module, the icons, the font, the pictures, the manifest and the service
# worker beside it, nothing else; the files named by their content, and each one that compresses
# beside its brotli and gzip forms.
#   bau.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

fehler() {
    echo "FAIL: $*" >&2
    exit 1
}

script/web

# The tests drive Debian's browsers with packages from npm; WENDARO_NODE is the node they run with
# (20 or later, see script/node.sh).
source script/node.sh
wendaro_testpakete_web "${WENDARO_NODE:-$(wendaro_node)}"

# The module, the scripts (but the service worker), the stylesheets and the fonts are named by
# the first eight hex digits of their content's SHA-256: listed here by their plain names.
erwartet='bilder.js dialoge.js fehlergrenze.js img/120-links.jpg img/120-rechts.jpg img/150-links.jpg
img/150-rechts.jpg img/180-links.jpg img/180-rechts.jpg img/270-links.jpg img/270-rechts.jpg
img/450-links.jpg img/450-rechts.jpg img/60-links.jpg img/60-rechts.jpg img/90-links.jpg
img/90-rechts.jpg index.html schmal.css schrift/LICENSE schrift/WendaroSans-Bold.woff2
schrift/WendaroSans-Regular.woff2 start.js steuerelemente.js sw.js tasten.js wendaro-192.png
wendaro-32.png wendaro-512.png wendaro.css wendaro.js wendaro.svg wendaro.wasm wendaro.webmanifest
zugang.js'
cd build-web
dateien=$(find . -type f ! -name '*.br' ! -name '*.gz' | sed 's|^\./||' | LC_ALL=C sort)
schlicht=""
for datei in $dateien; do
    if [[ $datei =~ ^(.*)\.([0-9a-f]{8})(\.(js|css|wasm|woff2))$ ]]; then
        [[ $(sha256sum "$datei" | cut -c1-8) == "${BASH_REMATCH[2]}" ]] ||
            fehler "$datei: the name's hash is not its content's"
        schlicht+="${BASH_REMATCH[1]}${BASH_REMATCH[3]} "
    else
        [[ $datei == sw.js || ! $datei =~ \.(js|css|wasm|woff2)$ ]] || fehler "$datei: not named by its content"
        schlicht+="$datei "
    fi
done
schlicht=$(tr ' ' '\n' <<< "$schlicht" | LC_ALL=C sort)
# Word by word, whatever the line breaks.
[[ "$(echo $schlicht)" == "$(echo $erwartet)" ]] || fehler "the site holds: $(echo $schlicht)"

# Beside each file that compresses (not the pictures, icons and fonts) lie its brotli and gzip
# forms, and nothing else is compressed.
gepackt=""
for datei in $dateien; do
    [[ $datei =~ \.(jpg|png|woff2)$ ]] && continue
    cmp -s <(brotli -dc "$datei.br") "$datei" || fehler "$datei.br is not $datei"
    cmp -s <(gzip -dc "$datei.gz") "$datei" || fehler "$datei.gz is not $datei"
    gepackt+="$datei.br $datei.gz "
done
da=$(find . -type f \( -name '*.br' -o -name '*.gz' \) | sed 's|^\./||' | LC_ALL=C sort)
[[ "$(echo $da)" == "$(tr ' ' '\n' <<< "$gepackt" | LC_ALL=C sort | xargs)" ]] ||
    fehler "compressed files: $(echo $da)"
cd ..
echo "Browser build: build-web/ holds $(wc -w <<< "$dateien") files (and their compressed forms)," \
    "$(du -sh --exclude='*.br' --exclude='*.gz' build-web | cut -f1)"
