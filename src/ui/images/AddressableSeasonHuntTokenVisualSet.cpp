/*
 * Picks the id that the base class puts into its address formats. It is looked up on each call, so
 * a reload follows a changed season.
 */
#include "ui/images/AddressableSeasonHuntTokenVisualSet.h"

#include "core/Reflect.h"
#include "records/events/HuntData.h"
#include "ui/images/SavedSeason.h"

namespace VORN::Tarnox {

std::string AddressableSeasonHuntTokenVisualSet::GetVisualsId() const {
    const SeasonHuntData* season = SavedSeason();
    return season && !season->SeasonTokenId.empty() ? season->SeasonTokenId : std::string(DefaultId);
}

VORN_REFLECT(AddressableSeasonHuntTokenVisualSet, AddressableItemVisualSet) {}

} // namespace VORN::Tarnox
