// Makes the suite's pictures, sprites, sounds, help texts and characters.

#include <cstdlib>
#include <future>
#include <iostream>

#include "assets/output.h"
#include "assets/subjects.h"

namespace tarrowyn::assets {
namespace {

bool IsSubject(std::string_view name) {
    return std::ranges::count(AllSubjects(), name, &Subject::name) > 0;
}

int ShowUsage() {
    std::cerr << "usage: make_data [--previews FOLDER] DATA_FOLDER [SUBJECT...]\nsubjects:";
    for (const Subject& subject : AllSubjects()) std::cerr << ' ' << subject.name;
    std::cerr << '\n';
    return EXIT_FAILURE;
}

// Without names, makes everything and checks that nothing is missing.
void Make(Output& output, const std::vector<std::string>& names) {
    std::vector<std::future<void>> jobs;
    for (const Subject& subject : AllSubjects()) {
        if (names.empty() || std::ranges::count(names, subject.name) > 0) {
            // Each subject runs on a thread of its own. `std::async` copies its arguments, so the
            // shared Output needs `std::ref`.
            jobs.push_back(std::async(std::launch::async, subject.make, std::ref(output)));
        }
    }
    // Rethrows what a job threw. The remaining futures then wait for their threads as they are
    // destroyed, so no job outlives `output`.
    for (std::future<void>& job : jobs) job.get();
    // Must follow the joins, since the jobs themselves write and require files. A partial run may
    // lack files that other subjects make, so it is not checked.
    if (names.empty()) output.CheckRequired();
}

}  // namespace
}  // namespace tarrowyn::assets

int main(int argc, char** argv) {
    using namespace tarrowyn::assets;

    std::vector<std::string> args(argv + 1, argv + argc);
    std::string previewFolder;
    if (args.size() >= 2 && args[0] == "--previews") {
        previewFolder = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    // Also catches `--previews` without both a folder and something after it.
    if (args.empty() || args[0].starts_with('-')) return ShowUsage();
    const std::vector<std::string> names(args.begin() + 1, args.end());
    // Names are checked before Output exists, so a misspelt one leaves no files behind.
    if (!std::ranges::all_of(names, IsSubject)) return ShowUsage();

    try {
        Output output(args[0], previewFolder);
        Make(output, names);
    } catch (const std::exception& error) {
        std::cerr << "make_data: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
