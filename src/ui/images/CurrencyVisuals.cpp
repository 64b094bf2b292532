#include "ui/images/CurrencyVisuals.h"

#include "core/Reflect.h"
#include "records/economy/Currency.h"
#include "ui/images/CurrencyPackVisuals.h"

namespace VORN::Tarnox {

const CurrencyPackVisuals* CurrencyVisuals::GetPackVisuals(int amount) const {
    for (const CurrencyPackVisuals& pack : Packs) {
        if (pack.IsInRange(amount))
            return &pack;
    }
    return !Packs.empty() && amount > Packs.back().CurrencyRange.End() ? &Packs.back() : nullptr;
}

std::vector<Shared<AddressableItemVisualSet>> CurrencyVisuals::AddressableSets() const {
    std::vector sets{Visuals.As<AddressableItemVisualSet>()};
    for (const CurrencyPackVisuals& pack : Packs)
        sets.push_back(pack.Visuals.As<AddressableItemVisualSet>());
    std::erase_if(sets, std::logical_not());
    return sets;
}

void CurrencyVisuals::PreloadAssets(Delegate<Tarnox::CurrencyType> onDone) {
    const std::vector sets = AddressableSets();
    const auto waiting = std::make_shared<size_t>(sets.size());
    for (const Shared<AddressableItemVisualSet>& set : sets) {
        set->ReloadAssets({this, [this, waiting, onDone] {
                               if (--*waiting == 0)
                                   onDone(CurrencyType);
                           }});
    }
}

void CurrencyVisuals::CleanupAssets() {
    for (const Shared<AddressableItemVisualSet>& set : AddressableSets())
        set->CleanupAssets();
}

VORN_REFLECT(CurrencyVisuals, DataAsset) {
    FIELDS(CurrencyType, CustomFormat, ShowIconWithAmount, Visuals, Packs);
}

} // namespace VORN::Tarnox
