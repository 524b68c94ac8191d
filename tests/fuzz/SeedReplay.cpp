// A fuzzer without its engine: its entry point run once over each of its
// seeds, the inputs of the crashes mended among them, so that every test
// build (ASan and UBSan included) keeps what the fuzzers found found.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the fuzzers that set something up once.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(RUVO_FUZZ_SEEDS)) {
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds in %s\n", RUVO_FUZZ_SEEDS);
        return 1;
    }
    std::sort(seeds.begin(), seeds.end());
    for (const auto& seed : seeds) {
        std::ifstream file(seed, std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file.good() && !file.eof()) {
            std::fprintf(stderr, "cannot read %s\n", seed.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    std::printf("%zu seeds of %s replayed\n", seeds.size(), RUVO_FUZZ_SEEDS);
    return 0;
}
