/*
 * Pairs an id with its sprite; IconCollection searches such entries.
 */
#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN {
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

struct IDReferencedIcon {
    std::string Id;
    Shared<Sprite> Icon;
};

} // namespace VORN::Tarnox
