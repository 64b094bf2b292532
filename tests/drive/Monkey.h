#pragma once

#include "drive/Driver.h"
#include "engine/ui/input/EventSystem.h"

#include <deque>
#include <map>
#include <random>
#include <set>
#include <span>

namespace VORN::Tarnox {

/// The way a player takes from the home screen to a view that needs a path or data: driver lines, one to a line, each a
/// player's act (a tap, a drag, a back press, a run played) or a wait for what the game does next. A line that starts
/// with "maybe " is a step taken only where it can be, such as the button of a popup that comes once, and the lines
/// after it that start with "then " are the rest of that step, left out with it; a wait-view counts frames alone, three
/// seconds unless given.
struct MonkeyRoute {
    std::string_view View; ///< Where it leads, and where the monkey goes on.
    std::string_view Name; ///< The view's own id for its main way in; another for a tab or another way in.
    std::string_view Lines;
};

/// Every route that the monkey knows, in no order.
std::span<const MonkeyRoute> MonkeyRoutes();

/// A player without a plan: seeded taps, drags, swipes, scrolls, keys, text, back presses, focus changes and long
/// frames, on whatever is on the screen, and now and then a trip to one of the home screen's destinations, or along a
/// route to a view that it has not seen lately. It meets the popups that a player meets. It throws, listing its last
/// moves, when the home screen cannot be reached from where it is, or a popup cannot be closed.
class Monkey {
public:
    /// A monkey that does not `roam` takes no route, as the monkey did before it knew any.
    Monkey(Driver& game, uint32_t seed, bool roams = true) : _game(game), _seed(seed), _random(seed), _roams(roams) {}

    /// Makes that many moves, and at random moments proves that it can still get home and close the popup on top. Stops
    /// early when a move quits the game. Gives the number of moves made. It seeds the game's own generators too, so
    /// that on a fixed clock one seed plays one session; a route that is already built keeps its seed.
    int Play(int moves);
    /// Backs out and presses buttons until the home screen takes input; throws when it never does.
    void GoHome();

    /// The moves made so far, also after a throw.
    int Made() const { return _made; }
    const std::set<std::string>& ViewsSeen() const { return _viewsSeen; }
    /// The views from which the home screen was reached, and the popups that were closed, by a check.
    const std::set<std::string>& ViewsLeft() const { return _viewsLeft; }

private:
    void Move();
    void PressAButton(glm::vec2 slip = {});
    void PressAKey();
    void TypeSomething();
    void GoSomewhere();
    /// Goes home, and from there along a route to a view not seen lately, picked at random; gives up the route at the
    /// first step that cannot be done, and goes on from wherever that leaves it.
    void Roam();
    /// Throws when the popup on top stays there whatever is pressed.
    void ClosePopup();
    void Press(const VisibleObject& control, glm::vec2 slip = {});
    void Touch(glm::vec2 from, glm::vec2 to, int frames);
    bool IsHome() const;
    void Note(const std::string& move);
    [[noreturn]] void Fail(std::string_view problem) const;
    int Below(size_t limit) { return static_cast<int>(_random() % limit); }
    glm::vec2 AnyPoint();

    Driver& _game;
    uint32_t _seed;
    std::mt19937 _random;
    std::deque<std::string> _lastMoves;
    std::string _place; ///< The view and the run's state.
    int _movesInPlace = 0;
    int _made = 0;
    int _tripMoves = -1; ///< Made on the way home or out of a popup, or -1 when on none.

    /// While it lives, the monkey is on its way home or out of a popup.
    struct Trip {
        explicit Trip(Monkey& monkey) : Monkey(monkey), Outer(std::exchange(monkey._tripMoves, 0)) {}
        ~Trip() { Monkey._tripMoves = Outer; }
        Tarnox::Monkey& Monkey;
        int Outer;
    };
    std::set<std::string> _viewsSeen;
    std::set<std::string> _viewsLeft;
    bool _roams;
    std::map<std::string, int, std::less<>> _lastSeen;  ///< The move at which each view was last on top.
    std::map<std::string, int, std::less<>> _lastTaken; ///< The move at which each route was last taken.
    struct : Trackable {
    } _settling; ///< Holds each frame of a session until the workers' jobs are done.
};

} // namespace VORN::Tarnox
