#pragma once

#include "core/Event.h"
#include "ui/images/AddressableItemVisualSet.h"
#include "ui/images/CurrencyPackVisuals.h"
#include "ui/images/ItemVisualSet.h"

namespace VORN {

class Sprite;

} // namespace VORN

namespace VORN::Tarnox {

enum class CurrencyType;

/// The look of one currency and of its packs. Each set is fixed, or is an `AddressableItemVisualSet`.
class CurrencyVisuals : public DataAsset {
public:
    /// Null while it is loading.
    Shared<Sprite> Icon() const { return Visuals->Icon; }
    /// The last pack also stands for all above it. Null when none fits.
    const CurrencyPackVisuals* GetPackVisuals(int amount) const;
    /// Reports once all addressable sets have loaded, so never when there are none.
    void PreloadAssets(Delegate<Tarnox::CurrencyType> onDone);
    void CleanupAssets();

    Tarnox::CurrencyType CurrencyType{};
    std::string CustomFormat; ///< Replaces the screens' format of an amount, unless empty.
    bool ShowIconWithAmount = false;
    Shared<ItemVisualSet> Visuals;
    std::vector<CurrencyPackVisuals> Packs;

private:
    std::vector<Shared<AddressableItemVisualSet>> AddressableSets() const;
};

} // namespace VORN::Tarnox
