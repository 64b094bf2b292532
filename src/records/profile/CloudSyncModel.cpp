#include "records/profile/CloudSyncModel.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

void CloudSyncModel::SetLastSync(std::string hash) {
    LastSync = std::move(hash);
    NotifyChanges();
}

VORN_REFLECT(CloudSyncModel, ModelBase) {
    FIELD(LastSync, SerializedAs("lastSync"));
}

} // namespace VORN::Tarnox
