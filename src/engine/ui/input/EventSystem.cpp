#include "engine/ui/input/EventSystem.h"

#include "core/EngineLog.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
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
const FrameHook track(FramePhase::Input, [] { tracker.Step(); });
const FrameHook forget(FramePhase::Shutdown, [] { tracker = {}; });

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
