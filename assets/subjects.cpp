#include "assets/subjects.h"

#include "assets/characters/characters.h"
#include "assets/sound/sound.h"

namespace tarrowyn::assets {

std::vector<Subject> AllSubjects() {
    return {
        {"speech", MakeSpeech},
        {"effects", MakeEffects},
        {"music", MakeMusic},
        {"characters", MakeCharacters},
    };
}

}  // namespace tarrowyn::assets
