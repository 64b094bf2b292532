/*
 * Wraps a list of references as one value, empty by default.
 */
#pragma once

#include "content/vantor/GamedataReference.h"

namespace VORN::Vantor {

struct GamedataReferenceIndex {
    std::vector<GamedataReference> References;
};

} // namespace VORN::Vantor
