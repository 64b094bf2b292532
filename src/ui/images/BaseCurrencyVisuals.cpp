/*
 * Finds the pack that stands for an amount.
 */
#include "ui/images/BaseCurrencyVisuals.h"

#include "core/Reflect.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

// With packs (0, 100] and (100, 500], 100 gives the first, 101 the second, 600 the last and 0
// null. An amount in a gap between ranges also gives null.
const BaseCurrencyPackVisuals* BaseCurrencyVisuals::GetPackVisuals(int amount) const {
    const int count = PackCount();
    for (int index = 0; index < count; ++index) {
        if (GetPack(index).IsInRange(amount))
            return &GetPack(index);
    }
    return count > 0 && amount > GetPack(count - 1).CurrencyRange.End() ? &GetPack(count - 1) : nullptr;
}

VORN_REFLECT(BaseCurrencyVisuals, DataAsset) {
    FIELDS(CurrencyType, CustomFormat, ShowIconWithAmount);
}

} // namespace VORN::Tarnox
