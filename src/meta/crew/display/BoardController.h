#pragma once

#include "meta/crew/animation/AnimationSelectors.h"
#include "meta/crew/display/OutfitConfigs.h"

namespace VORN::Tarnox {

class MenuHoverboardController;

/// A part that an upgrade adds, and where it sits under the board's root.
struct BoardAddition {
    Ref<VORN::SceneObject> SceneObject;
    Vec3 Position;
    Vec3 Rotation; ///< Degrees.
};

/// What one upgrade adds to a board. Upgrade ids are matched against the end of the asset's name.
class BoardUpgradeConfig final : public DataAsset {
public:
    bool DisableOptionalBaseModel = false;
    std::vector<BoardAddition> ModelAdditions; ///< For every purpose.
    std::vector<BoardAddition> MenuAdditions;
    std::vector<BoardAddition> RunAdditions;
    std::vector<BoardAddition> ThumbnailAdditions;

    int AnimationPriority = 0; ///< Of the active upgrades that have animations, the first with the highest wins.
    Ref<HoverboardAnimationData> RunAnimationData;
    Shared<AnimatorStateConstraints> MenuIntroAnimations;
    Shared<AnimatorStateConstraints> MenuIdleAnimations;
    Shared<AnimatorStateConstraints> MenuUnlockAnimations;
};

using BoardUpgradeConfigs = std::vector<Ref<BoardUpgradeConfig>>;

/// Sits on a board's model and adds the parts of its active upgrades.
class BoardController : public Component {
public:
    void Initialize(BoardUpgradeConfigs newConfigs);
    /// Always so without upgrades.
    bool NeedsRefresh(const BoardUpgradeConfigs& newConfigs) const {
        return newConfigs.empty() || newConfigs != _activeConfigs;
    }
    void Refresh();
    /// Removes the added parts.
    void Clean();
    void ApplyModelOffsetForScreen(MenuModelPlacement screenPlacement) const {
        TryToApplyOffset(Offsets(), screenPlacement, *_root);
    }
    virtual std::span<const MenuModelTransformOffset> Offsets() const { return {}; }

protected:
    virtual const std::vector<BoardAddition>& PurposeAdditions(const BoardUpgradeConfig& config) const = 0;
    virtual void RefreshLogic() {}

    BoardUpgradeConfigs _activeConfigs;

private:
    VORN_REFLECTED;

    void AddAll(std::span<const BoardAddition> additions);

    Ref<SceneObject> _optionalBaseModel; ///< An upgrade may hide it.
    Ref<Transform> _root;
    std::vector<Ref<SceneObject>> _currentAdditions;
};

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

class RunBoardController final : public BoardController {
public:
    Ref<HoverboardAnimationData> GetRunAnimationData() const { return GetRunAnimationData(_activeConfigs); }
    Ref<HoverboardAnimationData> GetRunAnimationData(const BoardUpgradeConfigs& configs) const;

private:
    VORN_REFLECTED;

    const std::vector<BoardAddition>& PurposeAdditions(const BoardUpgradeConfig& config) const override {
        return config.RunAdditions;
    }

    Ref<HoverboardAnimationData> _runAnimationData;
};

class ThumbnailBoardController final : public BoardController {
public:
    std::span<const MenuModelTransformOffset> Offsets() const override { return _screenOffsets; }

private:
    VORN_REFLECTED;

    const std::vector<BoardAddition>& PurposeAdditions(const BoardUpgradeConfig& config) const override {
        return config.ThumbnailAdditions;
    }

    std::vector<MenuModelTransformOffset> _screenOffsets;
};

} // namespace VORN::Tarnox
