#pragma once

#include "content/assets/AssetIdAttribute.h"
#include "engine/render/Sprite.h"
#include "ui/images/ImageLoader.h"

namespace VORN::Tarnox {

/// Requests its authored sprite whenever it is enabled.
class StaticImageLoader : public ImageLoader {
    VORN_REFLECTED;

    void OnInnerEnabled() override;

    std::string _imageId;
};

} // namespace VORN::Tarnox
