#pragma once

#include "meta/crew/animation/AnimatorStateConstraints.h"
#include "meta/crew/animation/HoverboardAnimationData.h"
#include "meta/crew/display/BoardAddition.h"
#include "meta/crew/display/BoardUpgradeConfig.h"
#include "meta/crew/display/MenuModelTransformOffset.h"
#include "meta/crew/display/OutfitMenuConfig.h"

namespace VORN::Tarnox {

class MenuHoverboardController;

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

    /// The animations of the active upgrade of the highest priority that has them, else `best`.
    template <class Animations>
    static Animations ByPriority(Animations best, const BoardUpgradeConfigs& configs,
                                 Animations BoardUpgradeConfig::* member) {
        int bestPriority = -1;
        for (const BoardUpgradeConfig* config : configs) {
            if (config && config->AnimationPriority > bestPriority && config->*member) {
                best = config->*member;
                bestPriority = config->AnimationPriority;
            }
        }
        return best;
    }

    BoardUpgradeConfigs _activeConfigs;

private:
    VORN_REFLECTED;

    void AddAll(std::span<const BoardAddition> additions);

    Ref<SceneObject> _optionalBaseModel; ///< An upgrade may hide it.
    Ref<Transform> _root;
    std::vector<Ref<SceneObject>> _currentAdditions;
};

} // namespace VORN::Tarnox
