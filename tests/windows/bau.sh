#!/usr/bin/env bash
# Builds the Windows program and its installer as a user does (script/windows), and the Wine
# tests' tool beside them; then checks what was built: the program imports only DLLs that every
# Windows has, and exactly one installer lies beside it, named by the project's version.
#   bau.sh SOURCE_FOLDER VERSION
set -euo pipefail
cd "$1"
version=$2

script/windows
source script/bau.sh
wendaro_baue build-windows -DWENDARO_TESTS=ON -- --parallel 2 --target fensterliste

fehler() {
    echo "FAIL: $*" >&2
    exit 1
}
importe=$(x86_64-w64-mingw32-objdump -p build-windows/wendaro.exe | sed -n 's/^\tDLL Name: //p' |
    tr '[:upper:]' '[:lower:]' | sort)
[[ -n "$importe" ]] || fehler "no imports read from wendaro.exe"
while read -r dll; do
    case $dll in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | ole32.dll | msvcrt.dll) ;;
    *) fehler "wendaro.exe needs $dll, which Windows does not have" ;;
    esac
done <<< "$importe"
installer=(build-windows/Wendaro-*-win64-setup.exe)
[[ ${#installer[@]} == 1 && "${installer[0]}" == "build-windows/Wendaro-$version-win64-setup.exe" ]] ||
    fehler "installers: ${installer[*]}"
file "${installer[0]}" | grep -q 'PE32+ executable (GUI) x86-64' || fehler "installer: $(file "${installer[0]}")"
echo "Windows build: wendaro.exe imports $(tr '\n' ' ' <<< "$importe"); one installer"
