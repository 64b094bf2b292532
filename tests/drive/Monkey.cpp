#include "drive/Monkey.h"

#include "core/EngineRandom.h"
#include "drive/Script.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/EventSystem.h"
#include "foundation/random/VornRandom.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "runner/flow/machine/CombinedStateMachine.h"
#include "ui/UIManager.h"
#include "json/JsonValue.h"

#include <fmt/ranges.h>
#include <ostream>

namespace VORN::Tarnox {
namespace {

constexpr int MovesBetweenTripsHome = 400;
constexpr int TriesToGetHome = 600;
constexpr std::array<std::string_view, 3> WaysOut{"QuitButton", "Negative", "ContinueButton"};
constexpr size_t MovesRemembered = 50;
constexpr int MovesRememberedInOnePlace = 12;

std::string CurrentView() {
    const bool hasView = UIManager::Instance() && UIManager::Navigation().HasCurrentView();
    return hasView ? UIManager::Navigation().CurrentViewId() : "none";
}

std::string Place() {
    const Ref<SystemProvider> systems = SystemProvider::Instance();
    return systems ? CurrentView() + " " + EnumName(systems->GetSystem<RunStateSystem>()->CurrentState())
                   : CurrentView();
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
    line.Out << JsonDict{{"moves", moves}, {"views", views}}.Serialize() << std::endl;
});

} // namespace

int Monkey::Play(int moves) {
    // Left alone they start from the machine's entropy, and the next route with them.
    EngineRandom::Seed(_seed);
    VornRandomContainer::Instance().Random = VornRandom(_seed);
    int made = 0;
    try {
        while (made < moves) {
            Move();
            if (++made % MovesBetweenTripsHome == 0 || made == moves)
                GoHome();
        }
    } catch (const DriveException& error) {
        if (!Application::IsQuitRequested())
            Fail(error.Message());
    }
    return made;
}

void Monkey::GoHome() {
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

void Monkey::Move() {
    const int roll = Below(100);
    if (CurrentView() == "ui_run_view" && Below(8) != 0) {
        Note("run on"); // or it would pause too often ever to crash
        if (roll < 5)
            _game.DoubleTap();
        else
            _game.Swipe(static_cast<SwipeDirection>(Below(4)));
        _game.Frames(Below(40));
    } else if (roll < 50) {
        PressAButton();
    } else if (roll < 72) {
        const glm::vec2 from = AnyPoint();
        const glm::vec2 to = roll < 62 ? from : AnyPoint();
        Note(fmt::format("touch {},{} to {},{}", from.x, from.y, to.x, to.y));
        Touch(from, to, Below(6));
    } else if (roll < 84) {
        Note("swipe");
        _game.Swipe(static_cast<SwipeDirection>(Below(4)));
    } else if (roll < 87) {
        Note("double-tap");
        _game.DoubleTap();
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
    _viewsSeen.insert(CurrentView());
    // A long stay keeps only its first moves, so that the list shows how the monkey got stuck.
    const std::string place = Place();
    _movesInPlace = std::exchange(_place, place) == place ? _movesInPlace + 1 : 0;
    if (_movesInPlace >= MovesRememberedInOnePlace)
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
