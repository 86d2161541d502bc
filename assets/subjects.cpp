#include "assets/subjects.h"

namespace tarrowyn::assets {

std::vector<Subject> AllSubjects() {
    return {};
}

}  // namespace tarrowyn::assets
