#pragma once

// Test access to the picture module. Nothing in the program calls this; tests use it to make a
// decoding fail part-way, as a damaged later part of a file would, which no file on its own
// does reliably at a chosen row.

namespace wendaro::testzugang {

// From now on every decoding fails with the JPEG library's message code `code` once `zeilen`
// rows have been decoded, through the same error path as a fault of the library. A negative
// `zeilen` switches this off again.
void SetzeDekodierFehler(int zeilen, int code);

} // namespace wendaro::testzugang
