/*
 * Maps a trophy set, its own id and its trophies' ids, to JSON.
 */
#include "records/events/TrophyData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(TrophyData) {
    FIELD(Id, SerializedAs("id"));
    FIELD(Targets, SerializedAs("targets"));
}

} // namespace VORN::Tarnox
