// A driver for builds without libFuzzer: runs a fuzz target once on every file named on the
// command line, the way libFuzzer does when it is given files. Options ("-runs=0" and the like)
// are libFuzzer's and ignored here.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge);

int main(int argc, char** argv) {
    int ausgefuehrt = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name.starts_with('-')) {
            continue;
        }
        std::ifstream datei(name, std::ios::binary);
        if (!datei) {
            std::fprintf(stderr, "cannot read %s\n", name.c_str());
            return 1;
        }
        const std::vector<char> inhalt{std::istreambuf_iterator<char>(datei),
                                       std::istreambuf_iterator<char>()};
        std::printf("Running: %s\n", name.c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size());
        ++ausgefuehrt;
    }
    std::printf("Executed %d inputs\n", ausgefuehrt);
    return ausgefuehrt > 0 ? 0 : 1;
}
