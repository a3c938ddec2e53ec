#include "pictures/Datei.h"

#include "pictures/Bildfehler.h"

#include <cerrno>
#include <cstdint>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendaro {

namespace {

// The turn pictures are a few kilobytes; a file larger than this is not held in memory at all.
constexpr std::int64_t kMaxDateiBytes = std::int64_t{256} << 20;

// Closes the file on every way out of the read.
class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : fd_(fd) {}
    ~Dateideskriptor() { Schliesse(); }
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;

    void Schliesse() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_;
};

} // namespace

std::vector<unsigned char> LiesDatei(const std::string& name) {
    if (name.find('\0') != std::string::npos) {
        throw OeffnenFehler(name);
    }
    // Non-blocking, so that a FIFO under the name cannot hang the program before fstat turns it
    // away; no controlling terminal from a terminal device either.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        throw OeffnenFehler(name);
    }
    Dateideskriptor datei(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        throw OeffnenFehler(name);
    }
    if (info.st_size > kMaxDateiBytes) {
        throw LeseFehler();
    }

    std::vector<unsigned char> daten;
    try {
        daten.resize(std::size_t(info.st_size));
    } catch (const std::bad_alloc&) {
        throw LeseFehler();
    }
    std::size_t gelesen = 0;
    while (gelesen < daten.size()) {
        const ssize_t n = ::read(fd, daten.data() + gelesen, daten.size() - gelesen);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw LeseFehler(); // the file ended before its size, or could not be read
        }
        gelesen += std::size_t(n);
    }
    datei.Schliesse();
    return daten;
}

} // namespace wendaro
