# Sourced by the set-up scripts: the Debian packages each part needs, and wendaro_installiere,
# which installs those that are missing (and only then refreshes the package lists).

WENDARO_PAKETE_BAU=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libjpeg62-turbo-dev
    fonts-liberation2 scdoc qt6-translations-l10n
)
WENDARO_PAKETE_TEST=(
    googletest libgtest-dev libgmock-dev
    xvfb xauth xdotool openbox icewm wmctrl x11-utils imagemagick libmagickcore-6.q16-6-extra
    xclip libx11-dev
    desktop-file-utils appstream dpkg-dev libjpeg-turbo-progs
    weston qt6-wayland xwayland
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca speech-dispatcher
    lintian devscripts man-db
    python3-xlib python3-pil
)
# Fuzzing: clang with libFuzzer and the sanitizers, llvm-cov for the coverage report, and what
# fetches and unpacks libjpeg-turbo's Debian source (apt-get source, dpkg-source).
WENDARO_PAKETE_FUZZ=(
    clang-14 libclang-rt-14-dev llvm-14 dpkg-dev libjpeg-turbo-progs
)
WENDARO_PAKETE_BENCH=(
    libbenchmark-dev xvfb openbox x11-utils libx11-dev libxdamage-dev libxtst-dev valgrind
)
# The Windows build (script/windows): the mingw-w64 cross compiler, nasm for libjpeg-turbo's SIMD,
# NSIS for the installer, python3 for the icon; Wine with its own fonts to run it. The Wine tests
# drive it under Xvfb and openbox as the X tests do, and compare its pictures with djpeg's.
WENDARO_PAKETE_WINDOWS=(
    cmake ninja-build g++-mingw-w64-x86-64-posix nasm nsis python3 python3-pil dpkg-dev libjpeg62-turbo
    wine wine64 fonts-wine
    xvfb xauth openbox x11-utils xdotool xclip imagemagick libjpeg-turbo-progs
)
# The browser build (script/web): Debian's emscripten (clang, lld, binaryen and node with it), what
# fetches and unpacks libjpeg-turbo's Debian source, the page's font and fontTools to cut it,
# rsvg-convert for the app's icons, brotli and gzip for the precompressed files. It is served
# (script/web --serve, and in the tests) by Debian's nginx with its brotli module. Its tests drive
# Debian's Chromium with Playwright, Firefox ESR over WebDriver BiDi and WebKitGTK's MiniBrowser
# through WebKitWebDriver on an X display of its own (xdotool for the keys GTK binds), all from
# npm (tests/web/package.json), and compare with djpeg.
WENDARO_PAKETE_WEB=(
    cmake ninja-build emscripten dpkg-dev libjpeg62-turbo python3 fonts-liberation2 fonttools
    python3-brotli librsvg2-bin brotli gzip
)
WENDARO_PAKETE_WEB_SERVER=(
    nginx libnginx-mod-http-brotli-static
)
WENDARO_PAKETE_WEB_TEST=(
    chromium firefox-esr webkit2gtk-driver libjpeg-turbo-progs g++
    xvfb xauth openbox x11-utils xdotool dbus "${WENDARO_PAKETE_WEB_SERVER[@]}"
)

wendaro_installiere() {
    local fehlt=()
    local paket
    for paket in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
            fehlt+=("$paket")
        fi
    done
    if ((${#fehlt[@]} == 0)); then
        return 0
    fi
    echo "Installing: ${fehlt[*]}"
    local sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
}
