/*
 * Couples an object's raw bytes with the identifier that names them, and gives a list type for
 * several.
 */
#pragma once

#include "content/vantor/GamedataObjectIdentifier.h"

#include <string>
#include <vector>

namespace VORN::Vantor {

struct GamedataObject {
    GamedataObjectIdentifier Identifier;
    std::string Bytes;
};

using GamedataObjects = std::vector<GamedataObject>;

} // namespace VORN::Vantor
