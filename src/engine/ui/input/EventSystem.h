#pragma once

#include "engine/ui/input/PointerEvents.h"

#include <optional>
#include <string>
#include <vector>

namespace VORN {

class Graphic;

struct VisibleObject {
    Ref<SceneObject> Object;
    std::string Name;
    Rect ScreenRect;  ///< In pixels from the bottom left; only what masks and the screen's edges leave.
    std::string Text; ///< Of its label, if it has one.
};

/// Turns the touch into pointer events, at the start of each frame. It needs no object in the scene, and costs
/// nothing while nothing touches the screen.
namespace EventSystem {

/// The frontmost graphic of all canvases that catches a touch at a screen point, or null.
Ref<Graphic> Raycast(Vec2 screenPoint);
/// Whether this frame's touch is on such a graphic. Never for a gesture made with keys.
bool IsPointerOverUI();
/// The active UI objects that are neither faded out nor masked away, back to front. They may be covered by others.
std::vector<VisibleObject> VisibleObjects();

/// The control that the keys have given the focus, while it can still be reached; null before the first key, and
/// again after a touch.
Ref<SceneObject> Focused();
/// Presses what Enter presses while no control has the focus (the screen's main control), if there is one: a form's
/// text field submits the form with it.
void PressMain();
/// Where the focused control is on the screen, in pixels.
std::optional<Rect> FocusedRect();

} // namespace EventSystem
} // namespace VORN
