/*
 * Turns the lines of a script that stand for a player's actions into calls on the running game,
 * `line.Game`. Each entry pairs a usage string with a handler that reads its arguments from the
 * line by position, counting from 0 after the command's own word. The handlers keep no state
 * between lines; `tree` alone writes to the script's output.
 */
#include "drive/Script.h"
#include "platform/Input.h"

#include <ostream>

// The commands that any screen understands.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

// `wait` counts in frames, not clock time: seconds times Driver::FramesPerSecond, rounded to the
// nearest whole frame. `swipe` casts the position of the chosen word straight to SwipeDirection,
// so its words must stay in the order of that enum.
const ScriptCommand commands[] = {
    {"frames N", [](Line line) { line.Game.Frames(line.Int(0)); }},
    {"wait SECONDS",
     [](Line line) { line.Game.Frames(static_cast<int>(std::lround(line.Number(0) * Driver::FramesPerSecond))); }},
    {"wait-view ID [SECONDS]",
     [](Line line) {
         // Words[0] is the ID, so a second word means that a time limit was given.
         line.Game.WaitForView(line.Words[0], line.Words.size() > 1 ? line.Number(1) : Driver::DefaultWaitSeconds);
     }},
    {"tap NAME...", [](Line line) { line.Game.Tap(line.Rest(0)); }},
    {"drag NAME DX DY", [](Line line) { line.Game.Drag(line.Words[0], glm::vec2(line.Number(1), line.Number(2))); }},
    {"swipe left|right|up|down",
     [](Line line) { line.Game.Swipe(static_cast<SwipeDirection>(line.Choice(0, "left|right|up|down"))); }},
    {"double-tap", [](Line line) { line.Game.DoubleTap(); }},
    {"type TEXT...", [](Line line) { line.Game.Type(line.Rest(0)); }},
    {"write TEXT...", [](Line line) { line.Game.Type(line.Rest(0), false); }},
    {"back", [](Line line) { line.Game.Back(); }},
    {"key enter|space|tab|shift-tab|up|down|left|right|escape|w|a|s|d|f|0|F12|other",
     [](Line line) {
         // Parallel to the words passed to Choice below, which gives the position of the word:
         // `shift-tab` is 3 and picks Key::BackTab. A new key goes at the same place in both lists
         // and in the usage string.
         static constexpr Key keys[] = {Key::Enter, Key::Space, Key::Tab,    Key::BackTab, Key::Up,   Key::Down,
                                        Key::Left,  Key::Right, Key::Escape, Key::W,       Key::A,    Key::S,
                                        Key::D,     Key::F,     Key::Digit0, Key::F12,     Key::Other};
         line.Game.Key(
             keys[line.Choice(0, "enter|space|tab|shift-tab|up|down|left|right|escape|w|a|s|d|f|0|F12|other")]);
     }},
    // An arrow held down: the window sends a repeat of it about every 30 ms, which moves the focus on.
    {"repeat up|down|left|right [N]",
     [](Line line) {
         static constexpr Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right};
         const Key key = keys[line.Choice(0, "up|down|left|right")];
         // One repeat without N; zero or a negative N sends none.
         for (int i = line.Words.size() > 1 ? line.Int(1) : 1; i > 0; --i) {
             Input::QueueKeyRepeat(key);
             // Delivered inside the loop, so that `repeat down 3` arrives as three separate inputs
             // rather than one batch.
             line.Game.DeliverInput();
         }
     }},
    {"focus on|off", [](Line line) { line.Game.Focus(line.Choice(0, "on|off") == 0); }},
    {"tree", [](Line line) { line.Out << line.Game.Tree() << std::endl; }},
    {"shot FILE.png", [](Line line) { line.Game.Shot(line.Words[0]); }},
    {"quit", [](Line line) { line.Game.Quit(); }},
    {"kill", [](Line line) { line.Game.Kill(); }},
};

} // namespace
} // namespace VORN::Tarnox
