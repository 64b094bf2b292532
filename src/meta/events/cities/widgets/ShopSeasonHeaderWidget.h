#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class ImageLoader;

/// The picture of the featured city over the season's section, while the season hunt runs. Follows each pass over
/// the game data while enabled.
class ShopSeasonHeaderWidget final : public Component {
public:
    static constexpr const char* CityImageFormat = "icon_city_{0}_01";

    void Refresh();

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ImageLoader> _seasonImageLoader;
    Ref<SceneObject> _cityImageRoot;
};

} // namespace VORN::Tarnox
