#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// Keeps a child of a filled image, whose pivot is its centre, on the edge of the fill.
class FillFollower : public Component {
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;
    /// Empty when it can work.
    std::string FindProblem() const;

    Ref<Image> _fillImage;
    Ref<RectTransform> _fillTip;
};

} // namespace VORN::Tarnox
