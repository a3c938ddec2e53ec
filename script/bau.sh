# shellcheck shell=bash
# Sourced by the scripts that build: one build folder configured when it needs it, then built.

# wendaro_baue [--einmal] FOLDER [CMAKE OPTION...] [-- BUILD OPTION...]: configures FOLDER and
# builds it, with the build options given (targets, jobs) or everything it is configured for. A
# folder without a cache is configured with Ninja and the options; in one already configured the
# options are set again, so that a folder another script made gets them too. With --einmal they
# only go to the first configure: a toolchain, a compiler or a build type, which stay as they are.
wendaro_baue() {
    local einmal=0
    if [[ $1 == --einmal ]]; then
        einmal=1
        shift
    fi
    local ordner=$1
    shift
    local optionen=()
    while (($# > 0)) && [[ $1 != -- ]]; do
        optionen+=("$1")
        shift
    done
    if (($# > 0)); then shift; fi
    if [[ ! -f "$ordner/CMakeCache.txt" ]]; then
        cmake -S . -B "$ordner" -G Ninja "${optionen[@]}"
    elif ((${#optionen[@]} > 0 && !einmal)); then
        cmake -S . -B "$ordner" "${optionen[@]}" >/dev/null
    fi
    cmake --build "$ordner" "$@"
}
