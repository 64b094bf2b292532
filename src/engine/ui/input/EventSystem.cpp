#include "engine/ui/input/EventSystem.h"

#include "core/EngineLog.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/input/KeyboardControl.h"
#include "engine/ui/text/TextLabel.h"
#include "platform/Input.h"

namespace VORN {
namespace {

/// How far a touch must move to be a drag, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.02f;

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->Owner() : nullptr;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = ParentOf(*object)) {
        if (std::ranges::any_of(object->Components(), [](const auto& each) { return AsHandler<Handler>(*each); }))
            return object;
    }
    return nullptr;
}

/// Follows one touch from press to release. Handlers may destroy or deactivate anything, hence the handles.
class PointerTracker {
public:
    void Step() {
        if (Input::ScrollDelta() != Vec2(0))
            Scroll();

        const Touch* touch = Input::CurrentTouch();
        if (_down && (!touch || touch->IsFromKey || touch->Phase == TouchPhase::Began))
            Release(false);
        if (!touch || touch->IsFromKey || (!_down && touch->Phase != TouchPhase::Began))
            return;

        _pointer.Position = touch->Position;
        _pointer.Delta = touch->DeltaPosition;
        const Ref<Graphic> hit = EventSystem::Raycast(touch->Position);
        _pointer.Hit = hit ? &hit->Owner() : nullptr;
        if (touch->Phase == TouchPhase::Began)
            return Press(hit);

        Hover(_pointer.Hit);
        if (touch->DeltaPosition != Vec2(0))
            Drag();
        if (touch->Phase == TouchPhase::Ended || touch->Phase == TouchPhase::Canceled)
            Release(touch->Phase == TouchPhase::Ended);
    }

    bool IsOverUI() const { return _hitFrame == Time::FrameCount(); }
    bool IsDown() const { return _down; }

    /// Presses and releases a control, as a finger would that taps its centre.
    void Click(SceneObject& control, Vec2 centre) {
        if (_down)
            return;
        const Ref<Graphic> hit = EventSystem::Raycast(centre);
        _pointer.Position = centre;
        _pointer.Hit = hit ? &hit->Owner() : &control;
        _down = true;
        _pointer.PressPosition = centre;
        _pointer.PressCamera = hit ? hit->GetCanvas()->WorldCamera() : nullptr;
        Hover(_pointer.Hit);
        _pressed = &control;
        Send(_pressed, &IPressHandler::OnPointerDown);
        Release(true);
    }

private:
    template <class Handler>
    void Send(Ref<SceneObject> object, void (Handler::*event)(const PointerEventData&)) const {
        for (size_t i = 0; object && i < object->Components().size(); ++i) {
            if (Handler* handler = AsHandler<Handler>(*object->Components()[i]))
                Guarded([&] { (handler->*event)(_pointer); });
        }
    }

    void Press(Graphic* hit) {
        _down = true;
        _pointer.PressPosition = _pointer.Position;
        _pointer.PressCamera = hit ? hit->GetCanvas()->WorldCamera() : nullptr;
        Hover(_pointer.Hit);
        _pressed = NearestWith<IPressHandler>(_pointer.Hit);
        _dragged = NearestWith<IDragHandler>(_pointer.Hit);
        Send(_pressed, &IPressHandler::OnPointerDown);
        Send(_dragged, &IDragHandler::OnPotentialDrag);
    }

    void Drag() {
        if (!_dragged)
            return;
        if (!_pointer.Dragging) {
            const float threshold = DragThreshold * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
            if (glm::distance(_pointer.Position, _pointer.PressPosition) < threshold)
                return;
            _pointer.Dragging = true;
            Send(_dragged, &IDragHandler::OnBeginDrag);
            if (_pressed.Get() != _dragged.Get())
                Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp);
        }
        Send(_dragged, &IDragHandler::OnDrag);
    }

    void Release(bool completed) {
        // A touch that was cancelled leaves first, so that no handler takes its release for a tap.
        if (!completed)
            Hover(nullptr);
        Send(_pressed, &IPressHandler::OnPointerUp);
        if (completed && NearestWith<IPressHandler>(_pointer.Hit) == _pressed.Get())
            Send(_pressed, &IPressHandler::OnPointerClick);
        if (_pointer.Dragging)
            Send(_dragged, &IDragHandler::OnEndDrag);
        Hover(nullptr);
        _pointer = {};
        _pressed = _dragged = nullptr;
        _down = false;
    }

    /// Leaves and enters objects until those hovered are `object` and its ancestors.
    void Hover(Ref<SceneObject> object) {
        if (object)
            _hitFrame = Time::FrameCount();
        for (size_t i = _hovered.size(); i-- > 0;) {
            const Ref<SceneObject> hovered = _hovered[i];
            if (object && hovered && object->GetTransform().IsChildOf(&hovered->GetTransform()))
                continue;
            _hovered.erase(_hovered.begin() + static_cast<ptrdiff_t>(i));
            Send(hovered, &IHoverHandler::OnPointerExit);
        }
        for (; object; object = object ? ParentOf(*object) : nullptr) {
            if (std::ranges::find(_hovered, object.Get(), &Ref<SceneObject>::Get) != _hovered.end())
                continue;
            _hovered.push_back(object);
            Send(object, &IHoverHandler::OnPointerEnter);
        }
    }

    void Scroll() {
        const Ref<Graphic> hit = EventSystem::Raycast(Input::PointerPosition());
        _pointer.ScrollDelta = Input::ScrollDelta();
        Send(NearestWith<IScrollHandler>(hit ? &hit->Owner() : nullptr), &IScrollHandler::OnScroll);
        _pointer.ScrollDelta = {};
    }

    PointerEventData _pointer;
    bool _down = false;
    int64_t _hitFrame = -1;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    std::vector<Ref<SceneObject>> _hovered;
};

PointerTracker tracker;

/// A control that the keys can reach now: it shows, and a finger at its centre would press it.
struct KeyTarget {
    Ref<SceneObject> Object;
    Rect Area;
    const KeyboardControl* Role = nullptr;
    /// It covers nearly the whole screen: a "tap to go on" area, not a button to visit with Tab or the arrows.
    bool IsBackdrop = false;

    bool IsPrimary() const { return Role && !NeedsChoice() && (Role->Primary || Role->AnyKey); }
    /// It spends, or gives something up: Enter and Space press it only where the player has moved the focus.
    bool NeedsChoice() const { return Role && (Role->Spends || Role->Forfeits); }
    int Order() const { return Role ? Role->Order : 0; }
};

/// The share of the screen above which a control is a backdrop.
constexpr float BackdropShare = 0.8f;

const KeyboardControl* RoleOf(SceneObject& object) {
    const KeyboardControl* role = nullptr;
    for (SceneObject* each = &object; each; each = ParentOf(*each)) {
        for (const auto& component : each->Components()) {
            if (const auto* found = AsHandler<KeyboardControl>(*component)) {
                if (found->Skip)
                    return found;
                if (each == &object)
                    role = found;
            }
        }
    }
    return role;
}

std::vector<KeyTarget> KeyTargets() {
    std::vector<KeyTarget> targets;
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    for (const VisibleObject& visible : EventSystem::VisibleObjects()) {
        SceneObject* object = visible.Object.Get();
        if (!object || visible.ScreenRect.width < 1 || visible.ScreenRect.height < 1 ||
            !std::ranges::any_of(
                object->Components(), [](const auto& each) { return AsHandler<IPressHandler>(*each); }))
            continue;
        if (const auto* selectable = object->GetComponent<Selectable>().Get();
            selectable && !selectable->IsInteractable())
            continue;
        const Ref<Graphic> hit = EventSystem::Raycast(visible.ScreenRect.Center());
        if (!hit || NearestWith<IPressHandler>(&hit->Owner()) != object)
            continue;
        const KeyboardControl* role = RoleOf(*object);
        if (role && role->Skip)
            continue;
        targets.push_back({object, visible.ScreenRect, role,
                           visible.ScreenRect.width * visible.ScreenRect.height > BackdropShare * screen});
    }
    return targets;
}

/// Top to bottom, then left to right, as a page is read; y grows upwards.
bool ReadsBefore(const KeyTarget& a, const KeyTarget& b) {
    const float rowTolerance = std::min(a.Area.height, b.Area.height) / 2;
    const float aTop = a.Area.y + a.Area.height, bTop = b.Area.y + b.Area.height;
    if (std::abs(aTop - bTop) > rowTolerance)
        return aTop > bTop;
    return a.Area.x < b.Area.x;
}

/// By the controls' order, then as a page is read: the way Tab goes round.
bool GoesBefore(const KeyTarget& a, const KeyTarget& b) {
    if (a.Order() != b.Order())
        return a.Order() < b.Order();
    return ReadsBefore(a, b);
}

/// The nearest control that lies that way, favouring those straight ahead; null if there is none.
const KeyTarget* Toward(const std::vector<KeyTarget>& targets, const KeyTarget& from, Vec2 direction) {
    const KeyTarget* best = nullptr;
    float bestCost = 0;
    for (const KeyTarget& target : targets) {
        const Vec2 offset = target.Area.Center() - from.Area.Center();
        const float ahead = glm::dot(offset, direction);
        if (target.Object.Get() == from.Object.Get() || ahead <= 1)
            continue;
        const float aside = std::abs(glm::dot(offset, Vec2(direction.y, -direction.x)));
        if (const float cost = ahead + 2 * aside; !best || cost < bestCost) {
            best = &target;
            bestCost = cost;
        }
    }
    return best;
}

/// What Enter presses while no control has the focus, and whether every other key presses it too.
struct MainControl {
    const KeyTarget* Target = nullptr;
    bool TakesAnyKey = false;
};

/// The frontmost primary control; else the only one that looks like the screen's main action; else the frontmost
/// backdrop, which says "tap to go on" and so takes any key. A control that spends is none of them.
MainControl MainOf(const std::vector<KeyTarget>& targets) {
    MainControl main;
    for (const KeyTarget& target : targets) { // the frontmost, as they come back to front
        if (target.IsPrimary())
            main = {&target, target.Role->AnyKey};
    }
    if (main.Target)
        return main;
    const auto isMain = [](const KeyTarget& target) {
        return target.Role && target.Role->Main && !target.NeedsChoice();
    };
    if (const auto found = std::ranges::find_if(targets, isMain);
        found != targets.end() && std::ranges::count_if(targets, isMain) == 1)
        return {&*found, false};
    for (const KeyTarget& target : targets) {
        if (target.IsBackdrop && !target.NeedsChoice())
            main = {&target, true};
    }
    return main;
}

/// Where a control lies, by the names from the scene's root down, so that the same control of a screen built afresh
/// is found: a popup's close button is not another popup's.
class ControlPath {
public:
    ControlPath() = default;
    explicit ControlPath(const SceneObject& control) {
        const SceneObject* root = &control;
        for (const SceneObject* each = &control; each; each = ParentOf(*each)) {
            if (each->GetComponent<Canvas>())
                root = each;
        }
        for (const SceneObject* each = root; each; each = ParentOf(*each))
            _rootUp.push_back(each->Name());
        for (const SceneObject* each = &control; each != root; each = ParentOf(*each))
            _below = each->Name() + (_below.empty() ? "" : "/") + _below;
    }

    bool empty() const { return _rootUp.empty(); }

    /// The first active match under a root canvas of that place, or null.
    SceneObject* Find() const {
        if (empty() || _below.empty())
            return nullptr;
        for (const Canvas* canvas : Canvas::Roots()) {
            if (!IsRoot(canvas->Owner()))
                continue;
            if (const Ref<Transform> found = canvas->GetTransform().Find(_below);
                found && found->Owner().ActiveInHierarchy())
                return &found->Owner();
        }
        return nullptr;
    }

private:
    bool IsRoot(const SceneObject& object) const {
        const SceneObject* each = &object;
        for (const std::string& name : _rootUp) {
            if (!each || each->Name() != name)
                return false;
            each = ParentOf(*each);
        }
        return !each;
    }

    std::vector<std::string> _rootUp; ///< The root canvas's name, then its ancestors'.
    std::string _below;
};

/// Moves the focus between controls and presses them for the keys of each frame.
class KeyboardNavigator {
public:
    void Step() {
        const Touch* touch = Input::CurrentTouch();
        if (touch && !touch->IsFromKey && touch->Phase == TouchPhase::Began)
            Forget();
        // Once the keys have been the player's gestures (in a run), the screens after are new: nothing comes back.
        if (const uint64_t skips = KeyboardControl::SkipsShown(); skips != _skipsSeen) {
            Forget();
            _skipsSeen = skips;
        }
        // Nothing is done for a key pressed, or held, while something held the screen back: it was meant for what
        // was there before.
        _held = IsHeld();
        if (_held)
            _staleUpTo = Input::KeyPressCount();
        // The control that the keys last used is set aside once something covers it or its screen goes (a screen may
        // be built afresh when it comes back), and the next key starts afresh.
        if (SceneObject* used = _focused ? _focused.Get() : _pressed.Get(); used && !IsReachable(*used)) {
            SetAside(used);
            _focused = _pressed = nullptr;
        } else if (!used && !_usedPath.empty()) {
            SetAside(nullptr);
        }
        ReturnFromCover();
        const std::span<const NavigationKey> keys = Input::NavigationKeys();
        const std::span<const uint64_t> presses = Input::NavigationKeyPresses();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (presses[i] > _staleUpTo)
                Handle(keys[i]);
        }
    }

    Ref<SceneObject> Focused() const { return _focused; }

    void PressMain() {
        if (tracker.IsDown())
            return;
        const std::vector<KeyTarget> targets = KeyTargets();
        if (const MainControl main = MainOf(targets); main.Target)
            Press(*main.Target);
    }

private:
    /// Drops the focus and what was set aside, as after a touch.
    void Forget() {
        KeyboardNavigator fresh;
        fresh._skipsSeen = _skipsSeen;
        fresh._staleUpTo = _staleUpTo;
        *this = std::move(fresh);
    }

    /// A control that the keys had used when something came over it (a popup, say) or its screen went, and that
    /// something: the frontmost object under the control's centre, taken up to the branch that holds it.
    struct SetAsideControl {
        Ref<SceneObject> Control;
        ControlPath Path; ///< Where to find it again once its screen is built afresh.
        Ref<SceneObject> Cover;
        bool Covered = false; ///< Something came over it; else its screen went.
    };

    /// Deep enough for popups over popups; the oldest goes first.
    static constexpr size_t MostSetAside = 8;

    static SceneObject* CoverOf(SceneObject& control) {
        const auto* rect = dynamic_cast<const RectTransform*>(&control.GetTransform());
        const Ref<Graphic> hit = rect ? EventSystem::Raycast(ScreenRectOf(*rect).Center()) : nullptr;
        SceneObject* cover = hit ? &hit->Owner() : nullptr;
        for (SceneObject* parent = cover ? ParentOf(*cover) : nullptr;
             parent && !control.GetTransform().IsChildOf(&parent->GetTransform()); parent = ParentOf(*parent))
            cover = parent;
        return cover && !control.GetTransform().IsChildOf(&cover->GetTransform()) ? cover : nullptr;
    }

    /// `control` is null once it has been destroyed: then only its path is left.
    void SetAside(SceneObject* control) {
        SetAsideControl entry{control, std::exchange(_usedPath, {})};
        if (control && control->ActiveInHierarchy()) {
            entry.Cover = CoverOf(*control);
            entry.Covered = entry.Cover;
        }
        if (_setAside.size() == MostSetAside)
            _setAside.erase(_setAside.begin());
        _setAside.push_back(std::move(entry));
    }

    /// While nothing has the focus, the last control set aside that shows again takes it back, and those set aside
    /// after it are dropped; once the cover over the last covered one has gone and none shows, the main button of
    /// what is on the screen now takes it. The focus is the screen's again: Enter presses the main button until a key
    /// moves it. A control that something else covers next (the popup after the fade before it) waits for that too.
    void ReturnFromCover() {
        if (_focused || _setAside.empty() || _held)
            return;
        for (size_t i = _setAside.size(); i-- > 0;) {
            const SetAsideControl& entry = _setAside[i];
            SceneObject* control = entry.Control ? entry.Control.Get() : entry.Path.Find();
            if (!control || !IsReachable(*control))
                continue;
            _setAside.resize(i);
            const std::vector<KeyTarget> targets = KeyTargets();
            // A price is pressed only where the player has just taken the focus.
            if (const auto at = FindIn(targets, control); at != targets.end() && !at->IsBackdrop && !at->NeedsChoice())
                Focus(*at, false, false);
            return;
        }
        const auto covered = std::ranges::find_if(_setAside.rbegin(), _setAside.rend(), &SetAsideControl::Covered);
        if (covered == _setAside.rend() || (covered->Cover && covered->Cover->ActiveInHierarchy()))
            return;
        if (SceneObject* control = covered->Control.Get(); control && control->ActiveInHierarchy()) {
            if (SceneObject* cover = CoverOf(*control)) {
                covered->Cover = cover;
                return;
            }
        }
        _setAside.erase(std::prev(covered.base()), _setAside.end());
        const std::vector<KeyTarget> targets = KeyTargets();
        if (const MainControl main = MainOf(targets); main.Target && !main.TakesAnyKey && !main.Target->IsBackdrop)
            Focus(*main.Target, false, false);
    }

    /// While the screen is held back, nothing is.
    bool IsReachable(SceneObject& object) const {
        const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
        if (_held || !object.ActiveInHierarchy() || !rect)
            return false;
        if (const auto* selectable = object.GetComponent<Selectable>().Get();
            selectable && !selectable->IsInteractable())
            return false;
        const Ref<Graphic> hit = EventSystem::Raycast(ScreenRectOf(*rect).Center());
        return hit && NearestWith<IPressHandler>(&hit->Owner()) == &object;
    }

    /// Whether a Holds area is what a finger at its centre would reach.
    static bool IsHeld() {
        for (KeyboardControl* holder : KeyboardControl::Holders()) {
            const auto* rect = dynamic_cast<const RectTransform*>(&holder->GetTransform());
            const Ref<Graphic> hit = rect ? EventSystem::Raycast(ScreenRectOf(*rect).Center()) : nullptr;
            if (hit && hit->GetTransform().IsChildOf(&holder->GetTransform()))
                return true;
        }
        return false;
    }

    static std::vector<KeyTarget>::const_iterator FindIn(const std::vector<KeyTarget>& targets,
                                                         const SceneObject* object) {
        return std::ranges::find(targets, object, [](const KeyTarget& target) { return target.Object.Get(); });
    }

    void Handle(NavigationKey key) {
        if (tracker.IsDown())
            return;
        const std::vector<KeyTarget> targets = KeyTargets();
        // Backdrops are pressed, never visited: a ring round the whole screen shows nothing.
        std::vector<KeyTarget> visitable = targets;
        std::erase_if(visitable, [](const KeyTarget& target) { return target.IsBackdrop; });
        const MainControl main = MainOf(targets);
        const bool isTab = key == NavigationKey::Next || key == NavigationKey::Previous;
        const bool forward = key != NavigationKey::Previous;

        // Tab and Shift+Tab end the typing and go on to the next control; a text field there takes the typing.
        if (InputField* editing = InputField::Editing(); editing && isTab) {
            const auto at = FindIn(visitable, &editing->Owner());
            editing->Unfocus();
            if (at != visitable.end())
                return Cycle(visitable, *at, forward, main.TakesAnyKey);
        }

        const auto focused = FindIn(visitable, _focused.Get());
        if (focused == visitable.end() && _focused) {
            SetAside(_focused.Get());
            _focused = nullptr;
        }
        // The focus shown is what Enter and Space press. One that came back by itself moves with Tab and the arrows,
        // but where any key goes on, the other keys are the screen's, as if nothing had it.
        const bool moves = isTab || (key != NavigationKey::Other && !main.TakesAnyKey);
        if (focused == visitable.end() || (!_chosen && !moves && key != NavigationKey::Submit)) {
            // Where any key goes on, Tab still reaches the other controls, such as a screen's (i) button.
            const bool others = std::ranges::any_of(visitable, [&](const KeyTarget& target) {
                return !main.Target || target.Object.Get() != main.Target->Object.Get();
            });
            if (main.Target && main.TakesAnyKey && !(isTab && others))
                return Press(*main.Target);
            if (main.Target && key == NavigationKey::Submit)
                return Press(*main.Target);
            if (key == NavigationKey::Submit && visitable.size() == 1 && !visitable.front().NeedsChoice())
                return Press(visitable.front());
            if (key == NavigationKey::Submit || key == NavigationKey::Other || visitable.empty())
                return;
            // A form starts at its first field.
            if (std::vector<KeyTarget> fields = TextFields(visitable); isTab && !fields.empty())
                return Focus(forward ? std::ranges::min(fields, ReadsBefore) : std::ranges::max(fields, ReadsBefore),
                             true);
            // ← → set a slider, so on a screen that has one they go to it, and move it, before any button.
            if (key == NavigationKey::Left || key == NavigationKey::Right) {
                const auto hasSlider = [](const KeyTarget& target) {
                    return target.Object->GetComponent<Slider>().Get() != nullptr;
                };
                if (std::vector<KeyTarget> sliders = Only(visitable, hasSlider); !sliders.empty()) {
                    const KeyTarget first = std::ranges::min(sliders, ReadsBefore);
                    Focus(first, false);
                    return Nudge(*first.Object->GetComponent<Slider>().Get(), key == NavigationKey::Right ? 1 : -1);
                }
            }
            if (main.Target && !main.TakesAnyKey && !main.Target->IsBackdrop)
                return Focus(*main.Target, isTab);
            return Focus(forward ? std::ranges::min(visitable, GoesBefore) : std::ranges::max(visitable, GoesBefore),
                         isTab);
        }
        Slider* slider = _focused->GetComponent<Slider>().Get();
        switch (key) {
        // A slider would take the press for a touch at its middle; the screen's main button is what is meant.
        case NavigationKey::Submit:
            if (slider && main.Target)
                return Press(*main.Target);
            if (slider || (focused->NeedsChoice() && !_chosen))
                return;
            return Press(*focused);
        case NavigationKey::Other: return;
        case NavigationKey::Next:
        case NavigationKey::Previous: return Cycle(visitable, *focused, forward, main.TakesAnyKey);
        case NavigationKey::Left:
        case NavigationKey::Right:
            if (slider)
                return Nudge(*slider, key == NavigationKey::Right ? 1 : -1);
            return Move(visitable, *focused, key == NavigationKey::Right ? Vec2(1, 0) : Vec2(-1, 0));
        case NavigationKey::Up: return Move(visitable, *focused, Vec2(0, 1));
        case NavigationKey::Down: return Move(visitable, *focused, Vec2(0, -1));
        }
    }

    void Press(const KeyTarget& target) {
        if (!_focused) {
            _pressed = target.Object;
            _usedPath = ControlPath(*target.Object);
        }
        tracker.Click(*target.Object, target.Area.Center());
    }

    static std::vector<KeyTarget> Only(std::vector<KeyTarget> targets, auto keep) {
        std::erase_if(targets, [&](const KeyTarget& target) { return !keep(target); });
        return targets;
    }

    static std::vector<KeyTarget> TextFields(std::vector<KeyTarget> targets) {
        return Only(std::move(targets),
                    [](const KeyTarget& target) { return target.Object->GetComponent<InputField>().Get() != nullptr; });
    }

    /// Scrolls the control into view, as a list's cells are only partly shown. Tab into a text field starts the
    /// typing there, as it does in every form. A focus that the player did not choose takes no Enter.
    void Focus(const KeyTarget& target, bool startTyping, bool chosen = true) {
        _focused = target.Object;
        _usedPath = ControlPath(*target.Object);
        _chosen = chosen;
        if (const auto* rect = dynamic_cast<const RectTransform*>(&target.Object->GetTransform())) {
            for (SceneObject* each = ParentOf(*target.Object); each; each = ParentOf(*each)) {
                if (ScrollRect* list = each->GetComponent<ScrollRect>().Get(); list && list->IsActiveAndEnabled())
                    list->ScrollIntoView(*rect);
            }
        }
        if (InputField* field = target.Object->GetComponent<InputField>().Get();
            startTyping && field && field->IsInteractable())
            field->Focus();
    }

    /// The controls in the content of the list that holds `from`, shown or scrolled away, `from` among them; empty if
    /// it lies in no list. The keys go through a list's cells before they leave it, scrolling as they go.
    static std::vector<KeyTarget> ListMates(const KeyTarget& from) {
        std::vector<KeyTarget> mates;
        const ScrollRect* list = nullptr;
        for (const SceneObject* each = ParentOf(*from.Object); each && !list; each = ParentOf(*each)) {
            list = each->GetComponent<ScrollRect>().Get();
            if (list && (!list->IsActiveAndEnabled() || !list->Content() ||
                         !from.Object->GetTransform().IsChildOf(list->Content().Get())))
                list = nullptr;
        }
        if (list)
            CollectControls(list->Content()->Owner(), mates);
        return mates;
    }

    /// The controls at or below `object`, but not those inside a control.
    static void CollectControls(SceneObject& object, std::vector<KeyTarget>& controls) {
        if (!object.ActiveInHierarchy())
            return;
        const KeyboardControl* role = RoleOf(object);
        if (role && role->Skip)
            return;
        if (std::ranges::any_of(object.Components(),
                                [](const auto& each) { return AsHandler<IPressHandler>(*each); })) {
            const auto* selectable = object.GetComponent<Selectable>().Get();
            if (const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
                rect && (!selectable || selectable->IsInteractable()))
                controls.push_back({&object, ScreenRectOf(*rect), role});
            return;
        }
        for (const Transform* child : object.GetTransform().Children())
            CollectControls(child->Owner(), controls);
    }

    void Move(const std::vector<KeyTarget>& targets, const KeyTarget& from, Vec2 direction) {
        const std::vector<KeyTarget> mates = ListMates(from);
        if (const auto self = FindIn(mates, from.Object.Get()); self != mates.end()) {
            if (const KeyTarget* next = Toward(mates, *self, direction))
                return Focus(*next, false);
        }
        if (const KeyTarget* next = Toward(targets, from, direction))
            Focus(*next, false);
    }

    /// Where any key goes on, the round passes through no focus at all, from which the next key goes on.
    void Cycle(std::vector<KeyTarget> targets, const KeyTarget& from, bool forward, bool throughNone) {
        if (std::vector<KeyTarget> mates = ListMates(from); !mates.empty()) {
            std::ranges::stable_sort(mates, ReadsBefore);
            const auto at = FindIn(mates, from.Object.Get());
            if (at != mates.end() && (forward ? at + 1 != mates.end() : at != mates.begin()))
                return Focus(forward ? *(at + 1) : *(at - 1), true);
        }
        std::ranges::stable_sort(targets, GoesBefore);
        const auto index = static_cast<size_t>(FindIn(targets, from.Object.Get()) - targets.begin());
        const size_t slots = targets.size() + (throughNone ? 1 : 0);
        const size_t next = (index + (forward ? 1 : slots - 1)) % slots;
        if (next == targets.size()) {
            _focused = _pressed = nullptr;
            _usedPath = {};
            return;
        }
        Focus(targets[next], true);
    }

    /// A twentieth of the range, or one for whole numbers.
    static void Nudge(Slider& slider, int steps) {
        const float range = slider.MaxValue() - slider.MinValue();
        const float step = slider.WholeNumbers() ? 1 : range / 20;
        slider.SetValue(slider.Value() + static_cast<float>(steps) * step);
    }

    Ref<SceneObject> _focused;
    bool _chosen = false; ///< The player moved the focus there with Tab or the arrows; it has stayed in reach since.
    bool _held = false;   ///< A Holds area holds the screen back.
    Ref<SceneObject> _pressed; ///< What the keys pressed last while nothing had the focus.
    ControlPath _usedPath;     ///< Of the focus, else of what the keys pressed last.
    std::vector<SetAsideControl> _setAside;
    uint64_t _skipsSeen = 0;
    uint64_t _staleUpTo = 0; ///< The last key press that came while the screen was held back.
};

KeyboardNavigator navigator;

const FrameHook track(FramePhase::Input, [] {
    tracker.Step();
    navigator.Step();
});
const FrameHook forget(FramePhase::Shutdown, [] {
    tracker = {};
    navigator = {};
});

} // namespace

Ref<Graphic> EventSystem::Raycast(Vec2 screenPoint) {
    Ref<Graphic> front;
    const Canvas* frontCanvas = nullptr;
    for (Canvas* canvas : Canvas::Roots()) {
        if (!canvas->IsOnScreen() || (frontCanvas && frontCanvas->IsInFrontOf(*canvas)))
            continue;
        if (const Ref<Graphic> hit = canvas->Raycast(screenPoint)) {
            front = hit;
            frontCanvas = canvas;
        }
    }
    return front;
}

void EventSystem::PressMain() {
    navigator.PressMain();
}

Ref<SceneObject> EventSystem::Focused() {
    return navigator.Focused();
}

std::optional<Rect> EventSystem::FocusedRect() {
    const Ref<SceneObject> focused = navigator.Focused();
    const auto* rect = focused ? dynamic_cast<const RectTransform*>(&focused->GetTransform()) : nullptr;
    return rect ? std::optional(ScreenRectOf(*rect)) : std::nullopt;
}

bool EventSystem::IsPointerOverUI() {
    return tracker.IsOverUI();
}

std::vector<VisibleObject> EventSystem::VisibleObjects() {
    std::vector<Canvas*> canvases(Canvas::Roots().begin(), Canvas::Roots().end());
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsOnScreen(); });
    std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) { return b->IsInFrontOf(*a); });

    std::vector<VisibleObject> objects;
    for (Canvas* canvas : canvases) {
        canvas->ForEachVisible([&](SceneObject& object, const Rect& area) {
            const Ref<TextLabel> label = object.GetComponent<TextLabel>();
            objects.push_back({&object, object.Name(), area, label && label->Enabled() ? label->Text() : ""});
        });
    }
    return objects;
}

} // namespace VORN
