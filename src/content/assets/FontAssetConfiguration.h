#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace VORN {
class FontAsset;
}

namespace VORN::Tarnox {

/// The fallback fonts of a language that needs some.
class FontAssetConfiguration : public DataAsset {
public:
    std::vector<Ref<FontAsset>> RichTextFontAssets;
    std::vector<Ref<FontAsset>> Font;
};

} // namespace VORN::Tarnox
