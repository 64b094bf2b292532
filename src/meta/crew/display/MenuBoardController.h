#pragma once

#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/HoverboardAnimationData.h"
#include "meta/crew/display/BoardAddition.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/BoardUpgradeConfig.h"
#include "meta/crew/display/MenuModelTransformOffset.h"

namespace VORN::Tarnox {

class MenuHoverboardController;

/// Each of its animations may be null.
class MenuBoardController final : public BoardController {
public:
    Shared<AnimatorStateConstraints> GetMenuIntroAnimation() const;
    /// That of the first active upgrade that matches in any case, else the board's own.
    Shared<AnimatorStateConstraints> GetMenuIntroAnimation(std::string_view upgradeId) const;
    /// That of the last active upgrade that matches exactly, else the board's own; by priority for an empty id.
    Shared<AnimatorStateConstraints> GetSpecificMenuIntroAnimation(std::string_view id) const;
    Shared<AnimatorStateConstraints> GetMenuIdleAnimation() const;
    Shared<AnimatorStateConstraints> GetMenuUnlockAnimation() const;
    std::span<const MenuModelTransformOffset> Offsets() const override { return _screenOffsets; }

private:
    VORN_REFLECTED;

    const std::vector<BoardAddition>& PurposeAdditions(const BoardUpgradeConfig& config) const override {
        return config.MenuAdditions;
    }
    void RefreshLogic() override;

    Shared<AnimatorStateConstraints> _menuIntroAnimations;
    Shared<AnimatorStateConstraints> _menuIdleAnimations;
    Shared<AnimatorStateConstraints> _menuUnlockAnimations;
    std::vector<MenuModelTransformOffset> _screenOffsets;
    Ref<MenuHoverboardController> _menuHoverboardController;
    bool _lookForMenuHoverboardControllerInChildren = false;
};

} // namespace VORN::Tarnox
