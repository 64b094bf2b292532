#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/widgets/ImageState.h"
#include "ui/widgets/ObjectState.h"
#include "ui/widgets/RectTransformState.h"
#include "ui/widgets/TransformState.h"

#include <string>

namespace VORN::Tarnox {

/// One object's look in one state: whether it is active, its placement and its image. A part that was never captured
/// is left as it is.
class BaseState final : public ObjectState<SceneObject> {
public:
    BaseState() = default;
    BaseState(std::string stateID, Ref<SceneObject> target);

    void Save() override;
    void Apply() override;

    const std::string& StateID() const { return _stateID; }

private:
    VORN_REFLECTED;

    /// Fits the parts to the components that the object has now: one that has gone is dropped, one that was replaced
    /// starts again uncaptured.
    void Validate();

    std::string _stateID;
    bool _activeSelf = true;
    Shared<TransformState> _transformState; ///< Only for an object without a rectangle.
    Shared<RectTransformState> _rectTransformState;
    Shared<ImageState> _imageState;
};

} // namespace VORN::Tarnox
