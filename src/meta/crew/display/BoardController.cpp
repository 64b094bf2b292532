#include "meta/crew/display/BoardController.h"

#include "core/Text.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboard.h"

#include <algorithm>
#include <ranges>

namespace VORN::Tarnox {

namespace {

template <class Animations>
Animations ByPriority(Animations best, const BoardUpgradeConfigs& configs, Animations BoardUpgradeConfig::* member) {
    int bestPriority = -1;
    for (const BoardUpgradeConfig* config : configs) {
        if (config && config->AnimationPriority > bestPriority && config->*member) {
            best = config->*member;
            bestPriority = config->AnimationPriority;
        }
    }
    return best;
}

} // namespace

void BoardController::Initialize(BoardUpgradeConfigs newConfigs) {
    if (!NeedsRefresh(newConfigs))
        return;
    _activeConfigs = std::move(newConfigs);
    Refresh();
}

void BoardController::Refresh() {
    Clean();
    for (const auto& config : _activeConfigs)
        AddAll(config->ModelAdditions);
    if (_optionalBaseModel)
        _optionalBaseModel->SetActive(
            std::ranges::none_of(_activeConfigs, &BoardUpgradeConfig::DisableOptionalBaseModel));
    for (const auto& config : _activeConfigs)
        AddAll(PurposeAdditions(*config));
    RefreshLogic();
}

void BoardController::Clean() {
    for (SceneObject* addition : std::exchange(_currentAdditions, {}))
        Destroy(addition);
}

void BoardController::AddAll(std::span<const BoardAddition> additions) {
    for (const BoardAddition& addition : additions) {
        Transform& part = _currentAdditions.emplace_back(Instantiate(addition.SceneObject, _root))->GetTransform();
        part.SetLocal(addition.Position, FromEuler(addition.Rotation), part.LocalScale());
    }
}

Shared<AnimatorStateConstraints> MenuBoardController::GetMenuIntroAnimation() const {
    return ByPriority(_menuIntroAnimations, _activeConfigs, &BoardUpgradeConfig::MenuIntroAnimations);
}

Shared<AnimatorStateConstraints> MenuBoardController::GetMenuIdleAnimation() const {
    return ByPriority(_menuIdleAnimations, _activeConfigs, &BoardUpgradeConfig::MenuIdleAnimations);
}

Shared<AnimatorStateConstraints> MenuBoardController::GetMenuUnlockAnimation() const {
    return ByPriority(_menuUnlockAnimations, _activeConfigs, &BoardUpgradeConfig::MenuUnlockAnimations);
}

Shared<AnimatorStateConstraints> MenuBoardController::GetMenuIntroAnimation(std::string_view upgradeId) const {
    for (const auto& config : _activeConfigs) {
        if (ToLower(config->Name()).ends_with(ToLower(upgradeId)))
            return config->MenuIntroAnimations;
    }
    return _menuIntroAnimations;
}

Shared<AnimatorStateConstraints> MenuBoardController::GetSpecificMenuIntroAnimation(std::string_view id) const {
    if (id.empty())
        return GetMenuIntroAnimation();
    for (const auto& config : std::views::reverse(_activeConfigs)) {
        if (config->Name().ends_with(id))
            return config->MenuIntroAnimations;
    }
    return _menuIntroAnimations;
}

void MenuBoardController::RefreshLogic() {
    if (_lookForMenuHoverboardControllerInChildren && !_menuHoverboardController)
        _menuHoverboardController = GetComponentInChildren<MenuHoverboardController>();
    if (_menuHoverboardController)
        _menuHoverboardController->Initialize(GetComponentInParent<MenuCharacter>(), true);
}

Ref<HoverboardAnimationData> RunBoardController::GetRunAnimationData(const BoardUpgradeConfigs& configs) const {
    return ByPriority(_runAnimationData, configs, &BoardUpgradeConfig::RunAnimationData);
}

VORN_REFLECT(BoardAddition) {
    FIELDS(SceneObject, Position, Rotation);
}
VORN_REFLECT(BoardUpgradeConfig, DataAsset) {
    FIELDS(DisableOptionalBaseModel, ModelAdditions, MenuAdditions, RunAdditions, ThumbnailAdditions);
    FIELDS(AnimationPriority, RunAnimationData, MenuIntroAnimations, MenuIdleAnimations, MenuUnlockAnimations);
}
VORN_REFLECT(BoardController, Component) {
    FIELDS(_optionalBaseModel, _root);
}
VORN_REFLECT(MenuBoardController, BoardController) {
    FIELDS(_menuIntroAnimations, _menuIdleAnimations, _menuUnlockAnimations, _screenOffsets);
    FIELDS(_menuHoverboardController, _lookForMenuHoverboardControllerInChildren);
}
VORN_REFLECT(RunBoardController, BoardController) {
    FIELD(_runAnimationData);
}
VORN_REFLECT(ThumbnailBoardController, BoardController) {
    FIELD(_screenOffsets);
}

} // namespace VORN::Tarnox
