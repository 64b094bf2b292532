#pragma once

#include "core/Math.h"
#include "core/Ref.h"

namespace VORN {
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

struct ImageState {
    Ref<Image> Target; ///< An image that has taken its place is left alone.
    VORN::Color Color;
    Shared<VORN::Sprite> Sprite;
};

} // namespace VORN::Tarnox
