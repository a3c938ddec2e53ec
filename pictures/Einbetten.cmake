# Build step: writes a file's bytes as a C++ array, so that the program carries the design-time
# picture inside itself on every platform.
#   cmake -DEINGABE=FILE -DAUSGABE=FILE.cpp -DNAME=kName -P Einbetten.cmake

file(READ "${EINGABE}" hex HEX)
string(LENGTH "${hex}" laenge)
math(EXPR bytes "${laenge} / 2")
# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " hex "${hex}")
get_filename_component(quelle "${EINGABE}" NAME)
file(WRITE "${AUSGABE}.neu"
"// Made at build time from ${quelle}.
#include \"pictures/Entwurfsbild.h\"

namespace wendaro {

const unsigned char ${NAME}[] = {
    ${hex}
};
const std::size_t ${NAME}Groesse = ${bytes};

} // namespace wendaro
")
# Written only when changed, so that nothing is compiled again for nothing.
file(COPY_FILE "${AUSGABE}.neu" "${AUSGABE}" ONLY_IF_DIFFERENT)
file(REMOVE "${AUSGABE}.neu")
