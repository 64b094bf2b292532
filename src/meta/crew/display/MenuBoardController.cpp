/*
 * Chooses the animations that a board plays in a menu and ties the board's menu behaviour to its
 * rider. The getters without an id let ByPriority weigh the board's own animations against those
 * of the active upgrades, while the two that take an id compare it with the ends of the upgrades'
 * names. RefreshLogic hands the character above the board to the MenuHoverboardController.
 */
#include "meta/crew/display/MenuBoardController.h"

#include <algorithm>
#include <ranges>

#include "core/Text.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboardController.h"

namespace VORN::Tarnox {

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
        // The id "glider" matches "upgrade_manta_Glider"; an empty id matches the first active
        // upgrade.
        if (ToLower(config->Name()).ends_with(ToLower(upgradeId)))
            return config->MenuIntroAnimations;
    }
    return _menuIntroAnimations;
}

Shared<AnimatorStateConstraints> MenuBoardController::GetSpecificMenuIntroAnimation(std::string_view id) const {
    if (id.empty())
        return GetMenuIntroAnimation();
    // Runs backwards, so of two matching upgrades the later one answers, even if its animation is
    // null.
    for (const auto& config : std::views::reverse(_activeConfigs)) {
        if (config->Name().ends_with(id))
            return config->MenuIntroAnimations;
    }
    return _menuIntroAnimations;
}

void MenuBoardController::RefreshLogic() {
    if (_lookForMenuHoverboardControllerInChildren && !_menuHoverboardController)
        _menuHoverboardController = GetComponentInChildren<MenuHoverboardController>();
    // The character is null when no MenuCharacter is above the board; Initialize takes that as a
    // board without a rider.
    if (_menuHoverboardController)
        _menuHoverboardController->Initialize(GetComponentInParent<MenuCharacter>(), true);
}
VORN_REFLECT(MenuBoardController, BoardController) {
    FIELDS(_menuIntroAnimations, _menuIdleAnimations, _menuUnlockAnimations, _screenOffsets);
    FIELDS(_menuHoverboardController, _lookForMenuHoverboardControllerInChildren);
}

} // namespace VORN::Tarnox
