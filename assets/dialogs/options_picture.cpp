#include "assets/dialogs/options_picture.h"

namespace tarrowyn::assets {

void MakeOptionsPicture(Output& /*output*/, const OptionsScreen& /*screen*/) {}

}  // namespace tarrowyn::assets
