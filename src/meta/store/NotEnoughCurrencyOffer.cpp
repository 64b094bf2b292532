/*
 * Forwards offers and dismissals to the currency screens, finding their system anew on each call
 * so that no reference is kept between calls.
 */
#include "meta/store/NotEnoughCurrencyOffer.h"

#include "foundation/common/SystemProvider.h"
#include "meta/store/NotEnoughCurrencySystem.h"

namespace VORN::Tarnox {
namespace {

Ref<NotEnoughCurrencySystem> System() {
    const Ref<SystemProvider> provider = SystemProvider::Instance();
    return provider ? provider->GetSystem<NotEnoughCurrencySystem>() : nullptr;
}

} // namespace

void NotEnoughCurrencyOffer::Offer(CurrencyType type, int amountNeeded, Shared<ProductData> product,
                                   const Delegate<bool>& closed) {
    // With no system the delegate `closed` isn't called either, so a caller gets no answer.
    if (const Ref<NotEnoughCurrencySystem> screens = System())
        screens->Show(type, amountNeeded, std::move(product), closed);
}

void NotEnoughCurrencyOffer::Dismiss(bool unpause) {
    if (const Ref<NotEnoughCurrencySystem> screens = System())
        screens->Dismiss(unpause);
}

} // namespace VORN::Tarnox
