/*
 * Stores the tag of the last cloud copy and calls `NotifyChanges` on each write, even of an equal
 * tag.
 */
#include "records/profile/CloudSyncModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

void CloudSyncModel::SetLastSync(std::string hash) {
    LastSync = std::move(hash);
    NotifyChanges();
}

VORN_REFLECT(CloudSyncModel, ModelBase) {
    FIELD(LastSync, SerializedAs("lastSync"));
}

} // namespace VORN::Tarnox
