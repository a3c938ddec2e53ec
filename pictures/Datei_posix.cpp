// The file system's part of reading a file (pictures/DateiZugriff.h) on POSIX systems.

#include "pictures/DateiZugriff.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wendaro::dateizugriff {

namespace {

class PosixDatei final : public OffeneDatei {
public:
    // Non-blocking, so that a FIFO under the name cannot hang the program before Groesse turns it
    // away; no controlling terminal from a terminal device either.
    explicit PosixDatei(const std::string& name)
        : fd_(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
    ~PosixDatei() override {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool Offen() const { return fd_ >= 0; }

    std::optional<std::uint64_t> Groesse() override {
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
            return std::nullopt;
        }
        return std::uint64_t(info.st_size);
    }

    std::int64_t Lies(unsigned char* ziel, std::size_t n) override {
        for (;;) {
            const ssize_t gelesen = ::read(fd_, ziel, n);
            if (gelesen >= 0 || errno != EINTR) {
                return gelesen < 0 ? -1 : std::int64_t(gelesen);
            }
        }
    }

private:
    int fd_;
};

} // namespace

std::unique_ptr<OffeneDatei> Oeffne(const std::string& name) {
    auto datei = std::make_unique<PosixDatei>(name);
    if (!datei->Offen()) {
        return nullptr;
    }
    return datei;
}

} // namespace wendaro::dateizugriff
