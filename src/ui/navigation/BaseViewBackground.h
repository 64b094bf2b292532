#pragma once

#include "engine/scene/Component.h"

namespace VORN {

class Camera;

} // namespace VORN

namespace VORN::Tarnox {

/// What is drawn just under the slices of the top view, with cameras of its own.
class BaseViewBackground : public Component {
public:
    virtual int CameraCount() const { return static_cast<int>(_cameras.size()); }
    /// Its cameras take the depths from this one up.
    virtual void ShowAtDepth(int depth);
    virtual void Hide();

    int Depth = -1; ///< -1 while hidden.

private:
    VORN_REFLECTED;

    std::vector<Ref<Camera>> _cameras;
    Ref<SceneObject> _root;
};

} // namespace VORN::Tarnox
