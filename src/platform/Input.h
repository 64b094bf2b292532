#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>

namespace VORN {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The finger in one frame. The mouse is a finger while its left button is down.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position{};      ///< Pixels from the bottom left of the screen.
    glm::vec2 DeltaPosition{}; ///< Since the frame before.
    /// Made from a key press. It is a gesture and points at nothing: the UI ignores it, and it is never over the UI.
    bool IsFromKey = false;
};

enum class SwipeDirection { Left, Right, Up, Down };

/// The keys that edit a text field.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// The keys that play the game, by their place on the keyboard. `Other` is any other key. `Digit0` (of the main row)
/// and `F12` are the developers' tools' keys; `F` restarts a city's celebration.
enum class Key {
    Escape,
    Enter,
    Space,
    Tab,
    BackTab,
    Up,
    Down,
    Left,
    Right,
    W,
    A,
    S,
    D,
    F,
    LeftControl,
    Digit0,
    F12,
    Other
};

/// What a key asks of the menus: press the control with the focus (or the screen's main one), or move the focus.
/// `Other` only presses a control that takes any key, such as "tap to continue".
enum class NavigationKey { Submit, Next, Previous, Up, Down, Left, Right, Other };

/// What the player did, as of the start of this frame. Main thread only.
///
/// The window, or a test, queues events at any time and BeginFrame() takes them. A touch changes phase at most once
/// a frame, so a click shorter than a frame is still seen to begin and then to end.
class Input {
public:
    /// The first finger, or null. Good until the next frame.
    static const Touch* CurrentTouch();
    static int TouchCount() { return CurrentTouch() ? 1 : 0; }

    /// Whether the finger or the mouse button is down; key gestures do not count.
    static bool IsPointerHeld();
    /// Where the finger or the mouse last was, pressed or not.
    static glm::vec2 PointerPosition();
    /// The axes "Mouse X" and "Mouse Y": a tenth of the pixels that the pointer moved in this frame.
    static glm::vec2 MouseAxes();
    /// Notches of the wheel in this frame; y is positive away from the player.
    static glm::vec2 ScrollDelta();

    /// True for one frame for each press of the back key (Escape).
    static bool BackPressed();
    /// The same for the left Control key, which closes a simulated ad.
    static bool LeftControlPressed();
    /// True for one frame for each press of that key while nothing was typed. Repeats do not count.
    static bool KeyPressed(Key key);

    /// While text input is on, keys type and make no gestures.
    static void SetTextInputActive(bool active);
    static bool IsTextInputActive();
    /// What was typed or pasted in this frame, in UTF-8. It came before EditKeys().
    static const std::string& TypedText();
    static std::span<const EditKey> EditKeys();
    /// The keys of this frame, for the menus. A key in a run is also a gesture, and the menus of a run ignore it.
    static std::span<const NavigationKey> NavigationKeys();
    /// Beside each of NavigationKeys(), the number of the press that it comes from, as KeyPressCount() counts: a
    /// repeat's is that of its key's press, 0 for a key held since before the game heard any.
    static std::span<const uint64_t> NavigationKeyPresses();
    /// How many keys have been pressed so far, queued ones included. A repeat is no press.
    static uint64_t KeyPressCount();

    static void QueuePointerDown(glm::vec2 position);
    static void QueuePointerMove(glm::vec2 position);
    static void QueuePointerUp(glm::vec2 position);
    static void QueuePointerCancel();
    static void QueueScroll(glm::vec2 notches);
    /// A key's swipe takes two frames, and its double tap four. Either cancels a touch in progress.
    static void QueueSwipe(SwipeDirection direction);
    static void QueueDoubleTap();
    static void QueueBack();
    static void QueueLeftControl();
    static void QueueText(std::string_view text);
    static void QueueEditKey(EditKey key);
    /// A key press while nothing is typed: Escape is back, the arrows and WASD swipe, Space double-taps, and every
    /// key but Escape and Control also goes to the menus. Repeats should not be queued.
    static void QueueKey(Key key);
    /// A key held down: an arrow moves the focus, or a slider, on; nothing else repeats.
    static void QueueKeyRepeat(Key key);
    static bool HasQueuedEvents();

    /// Moves on to the next frame's input. The host calls it before each step of the frame loop.
    static void BeginFrame();
    /// Forgets everything, as at the start of the process.
    static void Reset();
};

} // namespace VORN
