/*
 * Styles a tier's progress bar; the overlay colour starts clear, while the fill starts with a
 * colour of its own.
 */
#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "ui/schemas/ColorData.h"

namespace VORN {
// A forward declaration is enough here, as the sprite is held only through Shared.
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

struct ChallengeTierColorData : ColorData {
    Shared<Sprite> ProgressBarOverlaySprite;
    Color ProgressBarOverlayColor = Colors::Clear;
    Color ProgressBarFillColor{0.3571784f, 0.8018868f, 0.2004717f, 1};
};

} // namespace VORN::Tarnox
