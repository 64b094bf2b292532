#pragma once

#include "engine/scene/SceneObject.h"
#include "records/economy/IntInterval.h"
#include "ui/images/ItemVisualSet.h"

namespace VORN {
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

/// The look of the amounts above the range's start, up to and with its end.
class BaseCurrencyPackVisuals {
public:
    virtual ~BaseCurrencyPackVisuals() = default;

    virtual const Tarnox::ItemVisualSet& ItemVisualSet() const = 0;

    bool IsInRange(int amount) const { return amount > CurrencyRange.Start() && amount <= CurrencyRange.End(); }
    Shared<Sprite> GetIcon() const { return ItemVisualSet().Icon; }
    Ref<SceneObject> GetMenuModelTemplate() const { return ItemVisualSet().MenuModel; }

    IntInterval CurrencyRange{0, 100};
};

} // namespace VORN::Tarnox
