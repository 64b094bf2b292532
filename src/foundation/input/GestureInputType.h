/*
 * Lists the gestures, with None standing for a touch that is no swipe.
 */
#pragma once

namespace VORN {

enum class GestureInputType { None, Up, Down, Left, Right, SingleTap, DelayedSingleTap, DoubleTap };

} // namespace VORN
