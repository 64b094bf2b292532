/*
 * Picks the season's id for the base's address formats. The lookup is static, so code without a
 * set can get the same id.
 */
#include "ui/images/AddressableSeasonalCurrencyVisualSet.h"

#include "core/Reflect.h"
#include "records/events/HuntData.h"
#include "ui/images/SavedSeason.h"

namespace VORN::Tarnox {

std::string AddressableSeasonalCurrencyVisualSet::SeasonVisualsId() {
    const SeasonHuntData* season = SavedSeason();
    return season && !season->CurrencyVisualsId.empty() ? season->CurrencyVisualsId : std::string(DefaultId);
}

VORN_REFLECT(AddressableSeasonalCurrencyVisualSet, AddressableItemVisualSet) {}

} // namespace VORN::Tarnox
