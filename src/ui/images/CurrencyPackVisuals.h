#pragma once

#include "engine/scene/SceneObject.h"
#include "records/economy/IntInterval.h"
#include "ui/images/ItemVisualSet.h"

namespace VORN {
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

/// The look of the amounts above the range's start, up to and with its end.
struct CurrencyPackVisuals {
    bool IsInRange(int amount) const { return amount > CurrencyRange.Start() && amount <= CurrencyRange.End(); }
    /// Both null without a set.
    Shared<Sprite> GetIcon() const { return Visuals ? Visuals->Icon : nullptr; }
    Ref<SceneObject> GetMenuModelTemplate() const { return Visuals ? Visuals->MenuModel : nullptr; }

    IntInterval CurrencyRange{0, 100};
    Shared<ItemVisualSet> Visuals;
};

} // namespace VORN::Tarnox
