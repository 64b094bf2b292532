#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Camera;
}

namespace VORN::Tarnox {

class ViewConfig;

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

/// Picks the background for the top view: its own, else the shared dimming for a popup, else none.
class ViewBackgroundController : public Component {
public:
    /// Whether the view has one.
    bool PrepareBackgroundForView(const ViewConfig& view);
    /// Shows the background, and says how many camera depths it takes.
    int UpdateBackgroundDepth(int depth);

    Ref<BaseViewBackground> DisplayedBackground;

private:
    VORN_REFLECTED;

    Ref<BaseViewBackground> _popupBackground;
    Ref<Transform> _backgroundRoot;
    Ref<BaseViewBackground> _customTemplate; ///< Of the displayed background, when that is a view's own.
};

} // namespace VORN::Tarnox
