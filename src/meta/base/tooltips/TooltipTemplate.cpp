#include "meta/base/tooltips/TooltipTemplate.h"

#include "meta/base/tooltips/TooltipManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void TooltipTemplate::ReParentTo(Transform& parent) {
    if (const auto moveable = GetComponent<MoveableTooltipBehaviour>())
        moveable->Follow(GetTransform().Parent());

    _parentBehavior = parent.Owner().GetComponent<TooltipParentContainerBehaviour>();
    if (!_parentBehavior)
        _parentBehavior = parent.Owner().AddComponent<TooltipParentContainerBehaviour>();
    _parentBehavior->Add(this);
    StartRoutine(MoveUnder(&parent));
}

Routine TooltipTemplate::MoveUnder(Ref<Transform> parent) {
    co_await EndOfFrame{};
    if (!parent)
        co_return;
    GetTransform().SetParent(parent.Get(), true);
    GetTransform().SetLocalScale(Vec3(1));
}

void TooltipTemplate::HideMe() {
    AppManagers::Tooltips().HideMe(this);
    if (const auto container = std::exchange(_parentBehavior, nullptr))
        container->Remove(this);
}

void TooltipTemplate::OnDisable() {
    if (const auto moveable = GetComponent<MoveableTooltipBehaviour>())
        moveable->Follow(nullptr);
}

void TooltipBehavior::OnCreate() {
    AppManagers::Tooltips().RegisterMe(*this);
    _linkedButton->OnClick.Add(this, [this] { AppManagers::Tooltips().MarkAsSeen(*this, true); });
}

void TooltipBehavior::OnDestroy() {
    AppManagers::Tooltips().UnregisterMe(*this);
}

void ClickableTooltipBehaviour::OnCreate() {
    _button->OnClick.Add(_tooltip.Get(), &TooltipTemplate::OnTooltipClicked);
}

void DismissableTooltipBehaviour::OnCreate() {
    _clickDetection->AddClickListener({_tooltip.Get(), &TooltipTemplate::HideMe});
}

void MoveableTooltipBehaviour::Update() {
    if (_target)
        GetTransform().SetPosition(_target->Position());
}

void TooltipParentContainerBehaviour::OnDisable() {
    for (const Ref<TooltipTemplate>& tooltip : std::exchange(_tooltips, {})) {
        if (tooltip)
            tooltip->HideMe();
    }
}

VORN_REFLECT(TooltipTemplate, Component) {
    METHOD(HideMe);
}
VORN_REFLECT(TooltipBehavior, Component) {
    FIELDS(TooltipLocation, _tooltipContainer, _linkedButton);
}
VORN_REFLECT(ClickableTooltipBehaviour, Component) {
    FIELDS(_button, _tooltip);
}
VORN_REFLECT(DismissableTooltipBehaviour, Component) {
    FIELDS(_clickDetection, _tooltip);
}
VORN_REFLECT(MoveableTooltipBehaviour, Component) {}
VORN_REFLECT(TooltipParentContainerBehaviour, Component) {}

} // namespace VORN::Tarnox
