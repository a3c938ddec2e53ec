# SPDX-License-Identifier: MIT
# Hyphenates the man page in German: scdoc switches hyphenation off (.nh), and groff then breaks
# words with its English patterns all the same; groff's German package (new orthography), which
# also knows the umlauts as letters, takes the place of that line.
#   cmake -DEIN=scdoc-output -DAUS=page -P deutsch.cmake
file(READ "${EIN}" seite)
string(FIND "${seite}" "\n.nh\n" stelle)
if(stelle EQUAL -1)
    message(FATAL_ERROR "${EIN}: no .nh line from scdoc to replace")
endif()
string(REPLACE "\n.nh\n" "\n.if \\n(.g .mso den.tmac\n" seite "${seite}")
file(WRITE "${AUS}" "${seite}")
