#pragma once

#include "core/Event.h"
#include "ui/images/AddressableSeasonalCurrencyVisualSet.h"
#include "ui/images/BaseCurrencyPackVisuals.h"

namespace VORN::Tarnox {

/// A pack whose icon and model are loaded by address, in the running season's look.
class AddressableCurrencyPackVisuals final : public BaseCurrencyPackVisuals {
public:
    AddressableCurrencyPackVisuals() : _itemVisualSet(New<AddressableSeasonalCurrencyVisualSet>()) {}

    const Tarnox::ItemVisualSet& ItemVisualSet() const override { return *_itemVisualSet; }

    /// Whether every asset of the set has loaded; a set that failed never has.
    bool IsComplete() const { return _itemVisualSet->IsComplete(); }
    /// `onDoneLoading` hears whether the set loaded.
    void ReloadAssets(Delegate<bool> onDoneLoading) { _itemVisualSet->ReloadAssets(std::move(onDoneLoading)); }
    void CleanupAssets() { _itemVisualSet->CleanupAssets(); }

private:
    VORN_REFLECTED;

    Shared<AddressableSeasonalCurrencyVisualSet> _itemVisualSet; ///< Never null.
};

} // namespace VORN::Tarnox
