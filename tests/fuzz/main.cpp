// fuzzer NAME [LIBFUZZER'S ARGUMENTS]
//
// Runs for TARROWYN_FUZZ_SECONDS, on seeds that it makes itself, unless it is given an input that
// an earlier run has left. `fuzzer` alone lists the names.
#include <filesystem>
#include <iostream>

#include "tests/fuzz/fuzzers.h"
#include "tests/support/chance.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {
namespace {

constexpr int kUsualSeconds = 3;

// Set by Prepare before the first input, and read for every input after that.
Fuzzer chosen;

Fuzzer Choose(std::string_view name) {
    std::string names;
    for (const auto& group : {DataFuzzers(), HomeFuzzers(), LinkFuzzers()}) {
        for (const Fuzzer& fuzzer : group) {
            // The names are collected on the way and printed only if none fits. An empty name fits
            // none, which is how `fuzzer` alone lists them.
            if (fuzzer.name == name) return fuzzer;
            names.append(" ").append(fuzzer.name);
        }
    }
    std::cerr << "Name one of:" << names << '\n';
    std::exit(EXIT_FAILURE);
}

std::string SowSeeds() {
    // Static, because libFuzzer reads the folder long after this function has returned its path.
    static const TemporaryFolder corpus;
    const Seeds seeds = chosen.seeds();
    Require(!seeds.empty(), "there are seeds");
    for (std::size_t i = 0; i < seeds.size(); ++i) corpus.Write(std::to_string(i), seeds[i]);
    return corpus.Path();
}

// Turns our arguments into libFuzzer's.
std::vector<std::string> Prepare(std::vector<std::string> words) {
    // Makes sure that there is a second word, empty if none was given. It never drops one.
    words.resize(std::max<std::size_t>(words.size(), 2));
    chosen = Choose(words[1]);
    const int seconds = Setting("TARROWYN_FUZZ_SECONDS", kUsualSeconds);
    words[1] = "-max_total_time=" + std::to_string(seconds);
    // Looks at the last word after the name has been replaced. `fuzzer pot` ends in the option for
    // the time and gets seeds, while `fuzzer pot some-file` ends in a path and is run on that.
    const bool replay = !words.back().starts_with('-');
    if (!replay) words.push_back(SowSeeds());
    return words;
}

}  // namespace

Seeds ShippedFiles(std::string_view folder, std::string_view ending) {
    Seeds files;
    for (const auto& entry :
         std::filesystem::directory_iterator(BuildPath("share/tarrowyn/").append(folder))) {
        const std::string path = entry.path();
        if (path.ends_with(ending)) files.push_back(ReadRealFile(path).value());
    }
    // A folder is listed in no particular order. Sorting gives a seed the same number in every
    // run.
    std::ranges::sort(files);
    return files;
}

void Require(bool kept, std::string_view promise) {
    if (kept) return;
    std::cerr << "Not so: " << promise << '\n';
    // libFuzzer reports an abort as a crash and keeps the input.
    std::abort();
}

}  // namespace tarrowyn::test

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static const tarrowyn::test::TemporaryHome home;
    // Static like the pointers below, since argv goes on pointing into these strings after the
    // return. The home comes first, so that it exists before anything is prepared.
    static std::vector<std::string> words = tarrowyn::test::Prepare({*argv, *argv + *argc});
    static std::vector<char*> pointers;
    // Taken only once the words are complete, because a vector that grows would move its strings.
    for (std::string& word : words) pointers.push_back(word.data());
    *argc = static_cast<int>(pointers.size());
    *argv = pointers.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarrowyn::test::chosen.read({data, size});
    return 0;
}
