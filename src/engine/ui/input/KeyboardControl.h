#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <span>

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
    /// Pressing it spends coins, keys or money. Enter and Space press it only once the player has moved the focus
    /// onto it on this screen: it is never the screen's main control, and no focus comes back to it by itself.
    bool Spends = false;
    /// On an area that holds its screen back while something plays on it (a transition, results that count up):
    /// while a finger at its centre would reach it, the keys press and move nothing, and a key pressed or held from
    /// before it went does nothing after.
    bool Holds = false;
    /// Pressing it gives up what the screen holds out, as a video's close does before the video has ended. As with a
    /// price, Enter and Space press it only once the player has moved the focus onto it.
    bool Forfeits = false;
    /// Where the focus goes first and how Tab goes round: the first key that moves the focus from none goes to the
    /// lowest that shows (a main control aside), and Tab visits the lowest first, those of one order as a page is
    /// read. The arrows still go by where the controls lie. A screen's free way on comes first, its cross last.
    int Order = 0;

    /// The Holds areas that are active now, in no order.
    static std::span<KeyboardControl* const> Holders();
    /// Goes up each time a Skip area becomes active: the keys are the player's gestures there (a run), and the
    /// screens after it are new ones.
    static uint64_t SkipsShown();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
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
