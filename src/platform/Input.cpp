/*
 * Collects input events as they come and hands them to the game a frame at a time. The Queue…
 * methods write to `queued`, BeginFrame() moves one frame's share of it into `frame`, and most
 * getters read `frame`, so their answers hold still until the next BeginFrame(). Touches, menu
 * keys and key presses leave the queue one a frame, while scroll is taken whole. The text input
 * flag and the press counter bypass this and change at once. All of it is shared state without a
 * lock.
 */
#include "platform/Input.h"

#include "core/Reflect.h"

#include "platform/Screen.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace VORN {
namespace {

// A move of 30 pixels gives an axis of 3.
constexpr float MouseAxisPerPixel = 0.1f;
/// As a share of the screen's height: several times what any gesture needs, yet inside a portrait screen.
constexpr float KeySwipeLength = 0.2f;

/// What has happened and no frame has seen yet.
struct Queued {
    std::deque<Touch> Touches;
    // Text and editing keys share one queue because their order matters: "ab", Backspace, "c" must
    // not become "abc", Backspace.
    std::deque<std::variant<std::string, EditKey>> Typing;
    std::deque<std::pair<NavigationKey, uint64_t>> Navigation; ///< With the number of its press.
    bool PointerIsDown = false;
    glm::vec2 Pointer{};
    glm::vec2 Scroll{};
    int BackPresses = 0;
    bool LeftControl = false;
    std::deque<Key> Presses;
};

struct Frame {
    std::optional<Touch> Finger;
    glm::vec2 Pointer{};
    glm::vec2 PointerDelta{};
    glm::vec2 Scroll{};
    bool Back = false;
    bool LeftControl = false;
    std::vector<Key> Presses;
    std::string Text;
    std::vector<EditKey> EditKeys;
    std::vector<NavigationKey> Navigation;
    std::vector<uint64_t> NavigationPresses;
};

/// The presses so far, and the number of each key's last press, which its repeats carry.
struct Presses {
    uint64_t Count = 0;
    // Indexed by the key's value, so `Other` has to stay the last in `Key`. 0 means that the key
    // has not been pressed yet.
    std::array<uint64_t, static_cast<size_t>(Key::Other) + 1> Last{};
};

Queued queued;
Frame frame;
Presses presses;
bool textInputActive = false;

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Queues a whole gesture as a beginning at the screen's centre and an end `travel` away, with no
// move between. The pointer's touch is cancelled first, since there is only one finger and its
// touch would otherwise be left without an end.
void QueueKeyTouch(glm::vec2 travel) {
    Input::QueuePointerCancel();
    const glm::vec2 centre = glm::vec2(Screen::Width(), Screen::Height()) / 2.0f;
    queued.Touches.push_back({.Phase = TouchPhase::Began, .Position = centre, .IsFromKey = true});
    queued.Touches.push_back({.Phase = TouchPhase::Ended, .Position = centre + travel, .IsFromKey = true});
}

// Takes at most one queued touch. A finger whose touch ended in the last frame is dropped first,
// so it is seen to end for one frame only. With nothing queued, a finger still down becomes
// stationary, and its movement comes out as zero.
void AdvanceFinger() {
    const std::optional<Touch> previous = frame.Finger && !IsOver(frame.Finger->Phase) ? frame.Finger : std::nullopt;
    frame.Finger = previous;
    if (!queued.Touches.empty()) {
        frame.Finger = queued.Touches.front();
        queued.Touches.pop_front();
    } else if (previous) {
        frame.Finger->Phase = TouchPhase::Stationary;
    }
    // Measured from the last frame's position, not from the last event, so merged moves lose no
    // distance. A touch that begins has no previous one and keeps a movement of zero.
    if (previous) {
        frame.Finger->DeltaPosition = frame.Finger->Position - previous->Position;
    }
}

/// Takes text and then keys; text that was typed after a key waits for the next frame, which keeps the order.
void AdvanceTyping() {
    frame.Text.clear();
    frame.EditKeys.clear();
    for (; !queued.Typing.empty(); queued.Typing.pop_front()) {
        if (const auto* key = std::get_if<EditKey>(&queued.Typing.front())) {
            frame.EditKeys.push_back(*key);
        } else if (frame.EditKeys.empty()) {
            frame.Text += std::get<std::string>(queued.Typing.front());
        } else {
            // Leaves this text at the front of the queue. With "ab", Backspace, "c" queued, this
            // frame gets "ab" and Backspace, and the next gets "c".
            return;
        }
    }
}

} // namespace

// Points into `frame`, which BeginFrame() and Reset() overwrite.
const Touch* Input::CurrentTouch() {
    return frame.Finger ? &*frame.Finger : nullptr;
}

bool Input::IsPointerHeld() {
    // Already false in the frame that shows the touch ending, though CurrentTouch() still gives it
    // then.
    return frame.Finger && !frame.Finger->IsFromKey && !IsOver(frame.Finger->Phase);
}

glm::vec2 Input::PointerPosition() {
    return frame.Pointer;
}

glm::vec2 Input::MouseAxes() {
    return frame.PointerDelta * MouseAxisPerPixel;
}

glm::vec2 Input::ScrollDelta() {
    return frame.Scroll;
}

bool Input::LeftControlPressed() {
    return frame.LeftControl;
}

bool Input::KeyPressed(Key key) {
    return std::ranges::find(frame.Presses, key) != frame.Presses.end();
}

bool Input::BackPressed() {
    return frame.Back;
}

// Only stores the flag. QueueKey() and QueueText() do not look at it, so choosing between them is
// up to their caller.
void Input::SetTextInputActive(bool active) {
    textInputActive = active;
}

bool Input::IsTextInputActive() {
    return textInputActive;
}

const std::string& Input::TypedText() {
    return frame.Text;
}

std::span<const EditKey> Input::EditKeys() {
    return frame.EditKeys;
}

std::span<const NavigationKey> Input::NavigationKeys() {
    return frame.Navigation;
}

std::span<const uint64_t> Input::NavigationKeyPresses() {
    return frame.NavigationPresses;
}

uint64_t Input::KeyPressCount() {
    return presses.Count;
}

void Input::QueuePointerDown(glm::vec2 position) {
    // Comes before the new position is stored, so a touch still open is cancelled where it last
    // was.
    QueuePointerCancel();
    queued.PointerIsDown = true;
    queued.Pointer = position;
    queued.Touches.push_back({.Phase = TouchPhase::Began, .Position = position});
}

void Input::QueuePointerMove(glm::vec2 position) {
    // The position is stored even with no button down, which is how hovering moves the pointer.
    // Only a real change during a touch goes on to the queue.
    if (std::exchange(queued.Pointer, position) == position || !queued.PointerIsDown) {
        return;
    }
    // Moves in a row merge into one that keeps the newest position; otherwise a fast mouse would
    // queue more touches than frames can take, and the finger would lag behind.
    if (queued.Touches.empty() || queued.Touches.back().Phase != TouchPhase::Moved) {
        queued.Touches.push_back({.Phase = TouchPhase::Moved});
    }
    queued.Touches.back().Position = position;
}

void Input::QueuePointerUp(glm::vec2 position) {
    queued.Pointer = position;
    // After a cancel, such as a key's swipe during a drag, the button's release finds the flag
    // already cleared and adds no second ending.
    if (std::exchange(queued.PointerIsDown, false)) {
        queued.Touches.push_back({.Phase = TouchPhase::Ended, .Position = position});
    }
}

void Input::QueuePointerCancel() {
    if (std::exchange(queued.PointerIsDown, false)) {
        queued.Touches.push_back({.Phase = TouchPhase::Canceled, .Position = queued.Pointer});
    }
}

void Input::QueueScroll(glm::vec2 notches) {
    queued.Scroll += notches;
}

void Input::QueueSwipe(SwipeDirection direction) {
    // On a screen 1000 pixels high, a swipe is 200 long in either axis. Up is positive, as
    // positions count from the bottom.
    const float length = KeySwipeLength * static_cast<float>(Screen::Height());
    switch (direction) {
    case SwipeDirection::Left: return QueueKeyTouch({-length, 0});
    case SwipeDirection::Right: return QueueKeyTouch({length, 0});
    case SwipeDirection::Up: return QueueKeyTouch({0, length});
    case SwipeDirection::Down: return QueueKeyTouch({0, -length});
    }
}

void Input::QueueDoubleTap() {
    QueueKeyTouch({});
    QueueKeyTouch({});
}

void Input::QueueLeftControl() {
    queued.LeftControl = true;
}

void Input::QueueBack() {
    ++queued.BackPresses;
}

void Input::QueueText(std::string_view text) {
    queued.Typing.emplace_back(std::string(text));
}

void Input::QueueEditKey(EditKey key) {
    queued.Typing.emplace_back(key);
}

// Records the press for KeyPressed(), gives it the next number, then sends it on as a gesture, a
// menu key or both. Escape and left Control return without a menu key.
void Input::QueueKey(Key key) {
    queued.Presses.push_back(key);
    // Counting starts at 1. If Up is the third key pressed, its press is number 3, and its repeats
    // carry 3 until Up is pressed again.
    const uint64_t press = presses.Last[static_cast<size_t>(key)] = ++presses.Count;
    const auto toMenus = [press](NavigationKey navigation) { queued.Navigation.emplace_back(navigation, press); };
    switch (key) {
    case Key::Escape: return QueueBack();
    case Key::LeftControl: return QueueLeftControl();
    case Key::Enter: return toMenus(NavigationKey::Submit);
    case Key::Space: QueueDoubleTap(); return toMenus(NavigationKey::Submit);
    case Key::Tab: return toMenus(NavigationKey::Next);
    case Key::BackTab: return toMenus(NavigationKey::Previous);
    case Key::Up: QueueSwipe(SwipeDirection::Up); return toMenus(NavigationKey::Up);
    case Key::Down: QueueSwipe(SwipeDirection::Down); return toMenus(NavigationKey::Down);
    case Key::Left: QueueSwipe(SwipeDirection::Left); return toMenus(NavigationKey::Left);
    case Key::Right: QueueSwipe(SwipeDirection::Right); return toMenus(NavigationKey::Right);
    // Letters steer the runner, but would jump the focus about while a name is read.
    case Key::W: QueueSwipe(SwipeDirection::Up); return toMenus(NavigationKey::Other);
    case Key::A: QueueSwipe(SwipeDirection::Left); return toMenus(NavigationKey::Other);
    case Key::S: QueueSwipe(SwipeDirection::Down); return toMenus(NavigationKey::Other);
    case Key::D: QueueSwipe(SwipeDirection::Right); return toMenus(NavigationKey::Other);
    case Key::F:
    case Key::Digit0:
    case Key::F12:
    case Key::Other: return toMenus(NavigationKey::Other);
    }
}

void Input::QueueKeyRepeat(Key key) {
    // Reads the number of the key's last press without counting a new one, so a listener can tell
    // a held key from a fresh press.
    const auto toMenus = [press = presses.Last[static_cast<size_t>(key)]](NavigationKey navigation) {
        queued.Navigation.emplace_back(navigation, press);
    };
    switch (key) {
    case Key::Up: return toMenus(NavigationKey::Up);
    case Key::Down: return toMenus(NavigationKey::Down);
    case Key::Left: return toMenus(NavigationKey::Left);
    case Key::Right: return toMenus(NavigationKey::Right);
    default: return;
    }
}

bool Input::HasQueuedEvents() {
    // Looks at what may take several frames to drain. Scroll and left Control are not asked about,
    // as one BeginFrame() takes them whole.
    return !queued.Touches.empty() || !queued.Typing.empty() || !queued.Navigation.empty() || queued.BackPresses > 0 ||
           !queued.Presses.empty();
}

void Input::BeginFrame() {
    // Has to come first: the pointer below follows the finger that this picks.
    AdvanceFinger();
    AdvanceTyping();

    const bool pointing = frame.Finger && !frame.Finger->IsFromKey;
    // During a touch the pointer is where the finger of this frame is, even if newer events wait
    // in the queue. A key's gesture does not move it.
    const glm::vec2 pointer = pointing ? frame.Finger->Position : queued.Pointer;
    // Needs the old `frame.Pointer`, so it is worked out before the next line replaces it. In the
    // frame where a touch begins this is zero, however far the mouse hovered before.
    frame.PointerDelta = pointing ? frame.Finger->DeltaPosition : pointer - frame.Pointer;
    frame.Pointer = pointer;
    frame.Scroll = std::exchange(queued.Scroll, {});
    frame.LeftControl = std::exchange(queued.LeftControl, false);
    // One a frame, like the touches, so that a key's menu press and its gesture stay in step.
    frame.Navigation.clear();
    frame.NavigationPresses.clear();
    if (!queued.Navigation.empty()) {
        frame.Navigation.push_back(queued.Navigation.front().first);
        frame.NavigationPresses.push_back(queued.Navigation.front().second);
        queued.Navigation.pop_front();
    }
    // A press a frame as well, so that a key pressed twice is seen twice.
    frame.Presses.clear();
    if (!queued.Presses.empty()) {
        frame.Presses.push_back(queued.Presses.front());
        queued.Presses.pop_front();
    }
    frame.Back = queued.BackPresses > 0;
    // Three quick presses of back are thus seen in three frames, one in each.
    queued.BackPresses -= frame.Back ? 1 : 0;
}

void Input::Reset() {
    queued = {};
    frame = {};
    // Press numbers start again from 1, so one kept from before may match a new press.
    presses = {};
    textInputActive = false;
}

VORN_ENUM(Key, Escape, Enter, Space, Tab, BackTab, Up, Down, Left, Right, W, A, S, D, LeftControl, Digit0, F12, Other);

} // namespace VORN
