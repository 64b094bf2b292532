#pragma once

#include "engine/scene/Component.h"

namespace VORN {

class Image;

/// Tells the keys what a control, or all below an object, is to them. Without one, a control that a finger can reach
/// takes the focus from Tab and the arrows, and Enter or Space presses it while it has the focus.
class KeyboardControl : public Component {
public:
    bool Primary = false; ///< Enter and Space press it while no other control has the focus.
    bool AnyKey = false;  ///< Every key but Escape presses it while no other control has the focus ("tap to go on").
    bool Skip = false;    ///< Neither it nor anything below it takes the focus; keys there are the player's gestures.
    /// A screen's main action by its look: while no control is Primary and it is the only such control in reach, it
    /// is the primary one. Several, as on a list of prices, and none is.
    bool Main = false;

private:
    VORN_REFLECTED;
};

/// Draws its `Ring` over the control that has the focus. Put it on a canvas in front of every view.
class FocusRing : public Component {
private:
    VORN_REFLECTED;

    void LateUpdate() override;

    Ref<Image> _ring;
    float _margin = 12; ///< Canvas units between the control's edge and the ring's.
};

} // namespace VORN
