#pragma once

#include "engine/ui/Graphic.h"

namespace VORN {

class Image;

} // namespace VORN

namespace VORN::Tarnox {

/// Lets a clip move the band of light of a "ui_shine" material, by animating `progress`.
class UIShineMaterialModifier : public Component {
public:
    Shared<VORN::Material> Material;
    Ref<VORN::Image> Image; ///< Left empty, the one on this object, with its material.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;

    float _progress = 0;
    float _prevProgress = 0;
};

} // namespace VORN::Tarnox
