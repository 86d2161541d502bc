// Turns a temperament into the record of chances that the games consult.
#pragma once

#include <tuple>

#include "assets/characters/temperaments.h"
#include "common/framework/character.h"
#include "platform/bytes.h"

namespace tarrowyn::assets {

constexpr std::size_t kCharacterRecordSize = std::tuple_size_v<CharacterRecord>;

Bytes EncodeCharacter(const Temperament& temperament);

}  // namespace tarrowyn::assets
