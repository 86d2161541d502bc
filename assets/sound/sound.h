// The subjects that are heard.
#pragma once

#include "assets/output.h"

namespace tarrowyn::assets {

void MakeSpeech(Output& output);
void MakeEffects(Output& output);
void MakeMusic(Output& output);

}  // namespace tarrowyn::assets
