// The generator's subjects. Each makes a group of files, on a thread of its own.
#pragma once

#include <string_view>
#include <vector>

#include "assets/output.h"

namespace tarrowyn::assets {

struct Subject {
    std::string_view name;
    void (*make)(Output& output);
};

std::vector<Subject> AllSubjects();

}  // namespace tarrowyn::assets
