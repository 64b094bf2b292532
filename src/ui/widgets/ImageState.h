#pragma once

#include "core/Math.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ObjectState.h"

namespace VORN {
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

/// The colour and picture of an image.
class ImageState final : public ObjectState<Image> {
public:
    void Save() override;
    void Apply() override;

private:
    VORN_REFLECTED;

    Color _savedColor;
    Shared<Sprite> _savedSprite;
};

} // namespace VORN::Tarnox
