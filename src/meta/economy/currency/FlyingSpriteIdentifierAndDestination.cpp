/*
 * Exposes the fields of a reward's landing place to reflection, its optional counter included.
 */
#include "meta/economy/currency/FlyingSpriteIdentifierAndDestination.h"

#include "meta/economy/currency/CurrencyCounter.h"

namespace VORN::Tarnox {

VORN_REFLECT(FlyingSpriteIdentifierAndDestination) {
    FIELDS(RewardType, RewardID, CurrencyCounter, Root);
}

} // namespace VORN::Tarnox
