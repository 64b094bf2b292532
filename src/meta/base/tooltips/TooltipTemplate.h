#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"

namespace VORN::Tarnox {

class DetectClickWidget;
class MoveableTooltipBehaviour;
class TooltipParentContainerBehaviour;
class VORNButton;

/// Base of the speech bubbles. Instances come from the tooltip manager's pool and go back there.
class TooltipTemplate : public Component {
public:
    virtual std::string ContextName() const = 0;
    virtual std::string TooltipId() const = 0;
    virtual TooltipLocation Location() const { return TooltipLocation::Other; }
    /// Whether `Initialize` can show that kind of data.
    virtual bool Accepts(const Shared<Tarnox::TooltipData>& data) const = 0;
    virtual void Initialize(Shared<Tarnox::TooltipData> data) = 0;
    virtual void OnTooltipClicked() {}

    /// Moves it there at the end of the frame, so that it is drawn over its anchor's neighbours.
    void ReParentTo(Transform& parent);
    void HideMe();

    int TooltipInstanceId = 0;

protected:
    void OnDisable() override;

private:
    Routine MoveUnder(Ref<Transform> parent);

    Ref<TooltipParentContainerBehaviour> _parentBehavior;
};

/// A tooltip that shows data of type `T`.
template <class T>
class SimpleTooltip : public TooltipTemplate {
public:
    static void Describe(TypeBuilder<SimpleTooltip>& type) { type.template Base<TooltipTemplate>(); }

    std::string ContextName() const override { return TooltipData ? TooltipData->ContextName : std::string(); }
    std::string TooltipId() const override { return TooltipData ? TooltipData->Id : std::string(); }
    bool Accepts(const Shared<Tarnox::TooltipData>& data) const override { return !data || data.As<T>(); }
    void Initialize(Shared<Tarnox::TooltipData> data) override {
        if (!Accepts(data))
            throw ArgumentException("The tooltip " + Name() + " cannot show this kind of data");
        TooltipData = data.As<T>();
        OnInitialize(TooltipData);
    }

    Shared<T> TooltipData;

protected:
    virtual void OnInitialize(const Shared<T>&) {}
};

/// Tells the tooltip manager where a location is. A press of its button dismisses the tooltips there as seen.
class TooltipBehavior : public Component {
public:
    Transform& AnchorPoint() const { return GetTransform(); }
    Transform& Container() const { return _tooltipContainer ? *_tooltipContainer : AnchorPoint(); }

    Tarnox::TooltipLocation TooltipLocation = Tarnox::TooltipLocation::Other;

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Transform> _tooltipContainer; ///< May be unset.
    Ref<VORNButton> _linkedButton;
};

class ClickableTooltipBehaviour : public Component {
    VORN_REFLECTED;
    void OnCreate() override;

    Ref<VORNButton> _button;
    Ref<TooltipTemplate> _tooltip;
};

class DismissableTooltipBehaviour : public Component {
    VORN_REFLECTED;
    void OnCreate() override;

    Ref<DetectClickWidget> _clickDetection;
    Ref<TooltipTemplate> _tooltip;
};

/// Keeps a tooltip on an anchor that moves.
class MoveableTooltipBehaviour : public Component {
public:
    /// Null stops following.
    void Follow(Ref<Transform> target) { _target = target; }

private:
    void Update() override;

    Ref<Transform> _target;
};

/// Hides the tooltips inside its object when that is disabled or destroyed, so none outlives its screen.
class TooltipParentContainerBehaviour : public Component {
public:
    void Add(Ref<TooltipTemplate> tooltip) { _tooltips.push_back(tooltip); }
    void Remove(Ref<TooltipTemplate> tooltip) { std::erase(_tooltips, tooltip); }

private:
    /// Sends its tooltips back to their pool while they can still leave: once the container is being destroyed, they
    /// would go with it, and the pool would hand out a destroyed one.
    void OnDisable() override;

    std::vector<Ref<TooltipTemplate>> _tooltips;
};

} // namespace VORN::Tarnox
