#include "drive/Monkey.h"

#include "core/EngineLog.h"
#include "core/EngineRandom.h"
#include "core/Text.h"
#include "core/Threads.h"
#include "core/Time.h"
#include "drive/Script.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/EventSystem.h"
#include "foundation/random/VornRandom.h"
#include "foundation/random/VornRandomContainer.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/DataProcessor.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "runner/flow/machine/RunStateSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfig.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <fmt/ranges.h>
#include <ostream>
#include <sstream>
#include <thread>

namespace VORN::Tarnox {
namespace {

constexpr int MovesBetweenTripsHome = 300; ///< On average; the trips come at random moments.
constexpr int MovesBetweenRoutes = 100;    ///< On average, for a monkey that roams.
constexpr int MovesLately = 1500;
constexpr double MostSecondsForWorkers = 0.25; ///< In each frame, beyond the driver's own wait.           ///< A view
                                               ///< seen, or a route taken, this many moves ago is due again.
constexpr int MovesBetweenPopupChecks = 25;    ///< On average, while a popup is on top.
constexpr int TriesToGetHome = 600;
constexpr int TriesToClosePopup = 60;
constexpr std::array<std::string_view, 3> WaysOut{"QuitButton", "Negative", "ContinueButton"};
/// What the home screen opens, so that each is visited as often, in random order.
constexpr std::array<std::string_view, 9> Destinations{"PlayButton",   "StoreButton",    "CrewButton",
                                                       "InboxButton",  "HuntsButton",    "WorldTourButton",
                                                       "TopRunButton", "MissionsButton", "SettingsButton"};
/// What a player may type or paste into a field: nothing, too much, other scripts, and text that means something to a
/// program.
constexpr std::array<std::string_view, 12> Texts{
    "",
    "a",
    "SPRING",
    "  spaces  around  ",
    "Ünïcødé 日本語 한국어 Русский مرحبا 🙂👍🏽",
    "e\u0301\u0301\u0301 \u200b\u200f\ufeff",
    "'; DROP TABLE profiles; --",
    "%s%n%x {} {0} ${HOME} \\\\",
    "../../../../etc/passwd",
    "line\nbreak\ttab\r",
    "<b>bold</b> <color=red>red</color> &amp;",
    "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"};
constexpr std::array Keys{Key::Escape, Key::Enter, Key::Space,       Key::Tab,    Key::BackTab, Key::Up,
                          Key::Down,   Key::Left,  Key::Right,       Key::W,      Key::A,       Key::S,
                          Key::D,      Key::F,     Key::LeftControl, Key::Digit0, Key::F12,     Key::Other};
constexpr std::array<std::pair<EditKey, std::string_view>, 7> EditKeys{{{EditKey::Backspace, "backspace"},
                                                                        {EditKey::Delete, "delete"},
                                                                        {EditKey::Left, "left"},
                                                                        {EditKey::Right, "right"},
                                                                        {EditKey::Home, "home"},
                                                                        {EditKey::End, "end"},
                                                                        {EditKey::Enter, "enter"}}};
constexpr size_t MovesRemembered = 80;
constexpr int MovesRememberedInOnePlace = 12;
constexpr int MovesRememberedOnATrip = 30; ///< Home or out of a popup: the moves before it show how it got stuck.

std::string CurrentView() {
    const bool hasView = UIManager::Instance() && UIManager::Navigation().HasCurrentView();
    return hasView ? UIManager::Navigation().CurrentViewId() : "none";
}

std::string Place() {
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    return systems ? CurrentView() + " " + EnumName(systems->GetSystem<RunStateSystem>()->CurrentState())
                   : CurrentView();
}

/// Whether the view on top is a popup over another.
bool IsPopupOnTop() {
    const Ref<ViewConfig> view = UIManager::Instance() && UIManager::Navigation().HasCurrentView()
                                     ? UIManager::Navigation().CurrentView()
                                     : nullptr;
    return view && view->Occlusion == ViewOcclusion::Popup;
}

/// The controls that a finger can reach.
std::vector<VisibleObject> Controls() {
    std::vector<VisibleObject> objects = EventSystem::VisibleObjects();
    std::erase_if(objects, [](const VisibleObject& object) {
        if (!object.Object->GetComponent<IPressHandler>())
            return true;
        const Ref<Graphic> hit = EventSystem::Raycast(object.ScreenRect.Center());
        return !hit || !hit->GetTransform().IsChildOf(&object.Object->GetTransform());
    });
    return objects;
}

const ScriptCommand command("monkey SEED MOVES", [](const ScriptLine& line) {
    Monkey monkey(line.Game, line.Int(0));
    const int moves = monkey.Play(line.Int(1));
    const std::string views = fmt::format("{}", fmt::join(monkey.ViewsSeen(), " "));
    const std::string left = fmt::format("{}", fmt::join(monkey.ViewsLeft(), " "));
    line.Out << JsonDict{{"moves", moves}, {"views", views}, {"left", left}}.Serialize() << std::endl;
});

} // namespace

int Monkey::Play(int moves) {
    // Left alone they start from the machine's entropy, and the next route with them.
    EngineRandom::Seed(_seed);
    VornRandomContainer::Instance().Random = VornRandom(_seed);
    DataProcessor::Random() = VornRandom(_seed);
    // A player meets the popups that wait for the home screen.
    PopupManager::HeldPlacements = PopupPlacement::None;
    // A load or a request that a loaded machine finishes a few frames later would lead the same seed elsewhere; the
    // routes start many. (The monkey of the older findings plays as it did when it met them.)
    if (_roams) {
        _game.OnFrameStarted.Add(&_settling, [] {
            for (const Stopwatch waited; Workers::Busy() && waited.ElapsedSeconds() < MostSecondsForWorkers;)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        });
    }
    const int first = _made;
    try {
        while (_made - first < moves) {
            Move();
            if (++_made - first == moves)
                GoHome();
            else if (Below(MovesBetweenTripsHome) == 0)
                GoSomewhere();
            else if (_roams && Below(MovesBetweenRoutes) == 0)
                Roam();
        }
    } catch (const DriveException& error) {
        _game.OnFrameStarted.RemoveAll(&_settling);
        if (!Application::IsQuitRequested())
            Fail(error.Message());
    }
    _game.OnFrameStarted.RemoveAll(&_settling);
    return _made - first;
}

void Monkey::GoHome() {
    const Trip trip(*this);
    Note("go home");
    _game.Focus(true);
    for (int tries = 0; !IsHome(); ++tries) {
        if (tries == TriesToGetHome)
            throw DriveException("The home screen cannot be reached from " + CurrentView() + ".");
        const std::vector<VisibleObject> controls = Controls();
        const auto exit = std::ranges::find_first_of(controls, WaysOut, {}, &VisibleObject::Name);
        // A challenge's city has a home screen of its own, which its back button leaves.
        const bool cityHome = CurrentView() == "ui_main_menu_city_view";
        const auto cityBack = std::ranges::find(controls, std::string_view("BackButton"), &VisibleObject::Name);
        if (cityHome && cityBack != controls.end()) {
            Press(*cityBack);
        } else if (CurrentView().starts_with("ui_main_menu") && !cityHome) {
            Note("wait");
        } else if (exit != controls.end() && Below(4) != 0) {
            Press(*exit);
        } else if (const int roll = Below(8); roll < 3) {
            Note("back");
            _game.Back();
        } else if (roll < 6) {
            PressAButton(roll == 5 ? glm::vec2(Below(21) - 10, 0) : glm::vec2()); // the age gate needs its slider moved
        } else {
            Note("swipe"); // the tutorial lets nobody out who does not swipe
            _game.Swipe(static_cast<SwipeDirection>(Below(4)));
        }
        for (int frame = 0; frame < 30 && !IsHome(); ++frame)
            _game.Frames(1);
    }
}

void Monkey::GoSomewhere() {
    const std::string from = CurrentView();
    GoHome();
    _viewsLeft.insert(from);
    const std::vector<VisibleObject> controls = Controls();
    const std::string_view destination = Destinations[Below(Destinations.size())];
    if (const auto button = std::ranges::find(controls, destination, &VisibleObject::Name); button != controls.end())
        Press(*button);
}

void Monkey::Roam() {
    const auto lately = [this](const auto& moves, std::string_view key) {
        const auto found = moves.find(key);
        return found != moves.end() && _made - found->second < MovesLately;
    };
    std::vector<const MonkeyRoute*> due;
    for (const MonkeyRoute& route : MonkeyRoutes()) {
        // A tab or another way in counts as seen only by being taken.
        if (!lately(_lastTaken, route.Name) && (route.Name != route.View || !lately(_lastSeen, route.View)))
            due.push_back(&route);
    }
    if (due.empty())
        return;
    const MonkeyRoute& route = *due[Below(due.size())];
    _lastTaken[std::string(route.Name)] = _made;
    const std::string from = CurrentView();
    GoHome();
    _viewsLeft.insert(from);
    Note(fmt::format("take the way to {}", route.Name));
    const int errors = EngineLog::UnhandledCount();
    std::ostringstream out;
    bool skipping = false; // the rest of a step that could not be taken
    for (std::string line : Split(route.Lines, '\n')) {
        const bool continued = line.starts_with("then ");
        if (continued)
            line.erase(0, std::string_view("then ").size());
        else
            skipping = false;
        if (skipping)
            continue;
        Note(line);
        // A step that a player takes only when it is there, such as the button of a popup that comes once.
        const bool optional = line.starts_with("maybe ");
        if (optional)
            line.erase(0, std::string_view("maybe ").size());
        std::istringstream script(line);
        try {
            // A wait counts the game's frames alone, so that a seed plays the same on a fast machine and a slow one.
            if (const std::vector<std::string> words = Split(line, ' '); words[0] == "wait-view") {
                const int frames = (words.size() > 2 ? std::stoi(words[2]) : 3) * Driver::FramesPerSecond;
                for (int frame = 0; !_game.IsViewReady(words[1]); ++frame) {
                    if (frame == frames)
                        throw DriveException("Gave up waiting for the view " + words[1] + ".");
                    _game.Frames(1);
                }
            } else {
                PlayScript(_game, script, out);
            }
        } catch (const DriveException& error) {
            // What the game did wrong is a finding; a step that cannot be done now only ends the way here.
            if (EngineLog::UnhandledCount() != errors || Application::IsQuitRequested())
                throw;
            if (optional) {
                skipping = !continued;
                continue;
            }
            Note("the way ends: " + error.Message());
            return;
        }
    }
}

void Monkey::ClosePopup() {
    const Trip trip(*this);
    const std::string popup = CurrentView();
    Note("close the popup");
    for (int tries = 0; CurrentView() == popup; ++tries) {
        if (tries == TriesToClosePopup)
            throw DriveException("The popup " + popup + " cannot be closed.");
        const std::vector<VisibleObject> controls = Controls();
        const auto exit = std::ranges::find_first_of(controls, WaysOut, {}, &VisibleObject::Name);
        if (tries % 3 == 0) {
            Note("back");
            _game.Back();
        } else if (exit != controls.end() && tries % 3 == 1) {
            Press(*exit);
        } else {
            PressAButton();
        }
        for (int frame = 0; frame < 30 && CurrentView() == popup; ++frame)
            _game.Frames(1);
    }
    _viewsLeft.insert(popup);
}

void Monkey::Move() {
    if (IsPopupOnTop() && _game.IsViewReady(CurrentView()) && Below(MovesBetweenPopupChecks) == 0)
        return ClosePopup();
    if (Input::IsTextInputActive() && Below(3) == 0)
        return TypeSomething();
    const int roll = Below(100);
    if (CurrentView() == "ui_run_view" && Below(8) != 0) {
        Note("run on"); // or it would pause too often ever to crash
        if (roll < 5)
            _game.DoubleTap();
        else
            _game.Swipe(static_cast<SwipeDirection>(Below(4)));
        _game.Frames(Below(40));
    } else if (roll < 46) {
        PressAButton();
    } else if (roll < 50) {
        PressAKey();
    } else if (roll < 72) {
        const glm::vec2 from = AnyPoint();
        const glm::vec2 to = roll < 62 ? from : AnyPoint();
        Note(fmt::format("touch {},{} to {},{}", from.x, from.y, to.x, to.y));
        Touch(from, to, Below(6));
    } else if (roll < 84) {
        Note("swipe");
        _game.Swipe(static_cast<SwipeDirection>(Below(4)));
    } else if (roll < 86) {
        Note("double-tap");
        _game.DoubleTap();
    } else if (roll < 87) {
        const glm::vec2 notches(Below(3) - 1, Below(21) - 10);
        Note(fmt::format("scroll {},{}", notches.x, notches.y));
        Input::QueueScroll(notches);
        _game.DeliverInput();
    } else if (roll < 93) {
        if (IsHome() && Below(50) != 0)
            return; // here it asks to quit, which would cut most sessions short
        Note("back");
        _game.Back();
    } else if (roll < 95) {
        Note("focus off and on");
        _game.Focus(false);
        _game.Frames(Below(5));
        _game.Focus(true);
    } else {
        Note("long frame");
        _game.LongFrame(roll < 99 ? 2 + Below(60) : Below(3600) + 2);
    }
    // Mostly too hasty for the transitions, which is where the faults are.
    _game.Frames(Below(4) == 0 ? Below(40) : Below(3));
}

void Monkey::PressAButton(glm::vec2 slip) {
    const std::vector<VisibleObject> controls = Controls();
    if (!controls.empty())
        return Press(controls[Below(controls.size())], slip);
    Note("tap anywhere");
    const glm::vec2 point = AnyPoint();
    Touch(point, point, 0);
}

void Monkey::PressAKey() {
    if (Input::IsTextInputActive())
        return TypeSomething();
    const Key key = Keys[Below(Keys.size())];
    if (key == Key::Escape && IsHome() && Below(50) != 0)
        return; // as with back
    Note(fmt::format("key {}", EnumName(key)));
    if (Below(4) == 0) {
        Input::QueueKeyRepeat(key);
        _game.DeliverInput();
    } else {
        _game.Key(key);
    }
}

void Monkey::TypeSomething() {
    if (Below(3) == 0) {
        const auto [key, name] = EditKeys[Below(EditKeys.size())];
        Note(fmt::format("edit key {}", name));
        Input::QueueEditKey(key);
        _game.DeliverInput();
        return;
    }
    std::string text(Texts[Below(Texts.size())]);
    if (Below(10) == 0) {
        for (int copies = Below(40); copies > 0; --copies)
            text += Texts[Below(Texts.size())];
    }
    Note(fmt::format("type \"{}\"", text));
    if (Below(2) == 0) {
        _game.Type(text);
    } else {
        Input::QueueText(text);
        _game.DeliverInput();
    }
}

void Monkey::Press(const VisibleObject& control, glm::vec2 slip) {
    Note("tap " + control.Name);
    const glm::vec2 point = control.ScreenRect.Center();
    Touch(point, point + slip, slip == glm::vec2() ? 0 : 2);
}

void Monkey::Touch(glm::vec2 from, glm::vec2 to, int frames) {
    Input::QueuePointerDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        _game.DeliverInput();
        Input::QueuePointerMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Input::QueuePointerUp(to);
    _game.DeliverInput();
}

bool Monkey::IsHome() const {
    return (_game.IsViewReady("ui_main_menu_view") || _game.IsViewReady("ui_main_menu_ftue_view")) &&
           !Controls().empty();
}

void Monkey::Note(const std::string& move) {
    const std::string view = CurrentView();
    _viewsSeen.insert(view);
    _lastSeen.insert_or_assign(view, _made);
    // A long stay keeps only its first moves, so that the list shows how the monkey got stuck.
    const std::string place = Place();
    _movesInPlace = std::exchange(_place, place) == place ? _movesInPlace + 1 : 0;
    if (_movesInPlace >= MovesRememberedInOnePlace || (_tripMoves >= 0 && ++_tripMoves > MovesRememberedOnATrip))
        return;
    _lastMoves.push_back(fmt::format("{}: {}", place, move));
    if (_lastMoves.size() > MovesRemembered)
        _lastMoves.pop_front();
}

void Monkey::Fail(std::string_view problem) const {
    throw DriveException(fmt::format("{}\nThe last moves:\n  {}", problem, fmt::join(_lastMoves, "\n  ")));
}

glm::vec2 Monkey::AnyPoint() {
    return {Below(Screen::Width()), Below(Screen::Height())};
}

} // namespace VORN::Tarnox
