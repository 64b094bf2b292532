#pragma once

#include "core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ImageState.h"
#include "ui/widgets/RectTransformState.h"
#include "ui/widgets/TransformState.h"

#include <string>

namespace VORN::Tarnox {

/// One object's look in one state. What was not captured is left as it is.
struct BaseState {
    void Save(SceneObject& target);
    void Apply(SceneObject& target) const;

    std::string StateID;
    bool ActiveSelf = true;
    Shared<TransformState> Placement; ///< For an object without a rectangle.
    Shared<RectTransformState> Rectangle;
    Shared<ImageState> Picture;
};

} // namespace VORN::Tarnox
