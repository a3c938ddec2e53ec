#pragma once

// Reading a picture file whole into memory.

#include <string>
#include <vector>

namespace wendaro {

// The file's bytes. Throws EFOpenError for a name that does not open as a regular file, and
// EReadError for a file that ends before its size or is too large to hold.
std::vector<unsigned char> LiesDatei(const std::string& name);

} // namespace wendaro
