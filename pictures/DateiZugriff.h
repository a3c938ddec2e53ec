#pragma once

// The platform's part of reading a file whole (pictures/Datei.h): opening it by name, its size,
// reading and closing. Everything else is the same on every platform and lives in Datei.cpp: the
// guard on the name, the size limit, the buffer, the read loop and the errors the user reads.
//
// A platform brings one small file that defines Oeffne() and its OffeneDatei, and
// pictures/CMakeLists.txt picks that file for the platform's build: Datei_posix.cpp (open,
// fstat, read, close), Datei_windows.cpp (CreateFileW, GetFileSizeEx, ReadFile, CloseHandle) and
// Datei_web.cpp. Where there is no file system, as in the browser, "open" takes the name's bytes
// as the page fetched them (waiting for them, should they still be on their way: LiesDatei
// returns the bytes), Groesse() gives their size, Lies() copies out of them and closing lets them
// go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace wendaro::dateizugriff {

// One file open for reading. Its destructor closes it.
class OffeneDatei {
public:
    virtual ~OffeneDatei() = default;

    // The size in bytes; nothing when the name is no regular file (a folder, a device, a pipe:
    // reading those could block the window) or its size cannot be had.
    virtual std::optional<std::uint64_t> Groesse() = 0;

    // Reads at most `n` bytes to `ziel` (n > 0): the number read, 0 at the end of the file, or
    // -1 when reading failed. A read merely interrupted is retried here, not reported.
    virtual std::int64_t Lies(unsigned char* ziel, std::size_t n) = 0;

protected:
    OffeneDatei() = default;
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;
};

// Opens `name` for reading; nullptr when it does not open. `name` is never empty and holds no
// NUL byte; it is the core's Windows-1252 bytes, a path relative to the working folder.
std::unique_ptr<OffeneDatei> Oeffne(const std::string& name);

} // namespace wendaro::dateizugriff
