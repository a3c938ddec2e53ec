// A driver for builds without libFuzzer: runs a fuzz target once on every file named on the
// command line and on every file in a folder named there, the way libFuzzer does with files, or
// with folders and "-runs=0". Options are libFuzzer's and ignored here.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge);

int main(int argc, char** argv) {
    std::vector<std::string> namen;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name.starts_with('-')) {
            continue;
        }
        if (std::filesystem::is_directory(name)) {
            std::vector<std::string> inhalt;
            for (const auto& eintrag : std::filesystem::directory_iterator(name)) {
                if (eintrag.is_regular_file()) {
                    inhalt.push_back(eintrag.path().string());
                }
            }
            std::sort(inhalt.begin(), inhalt.end());
            namen.insert(namen.end(), inhalt.begin(), inhalt.end());
        } else {
            namen.push_back(name);
        }
    }
    int ausgefuehrt = 0;
    for (const std::string& name : namen) {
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
