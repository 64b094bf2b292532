#include "services/accounts/backend/DataProcessingJob.h"

#include "content/network/Urls.h"
#include "records/challenges/TopRunGroup.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

void DataProcessingJob::OnAfterDeserialize() {
    if (!Network::IsWebAddress(Url))
        Url.clear();
}

VORN_ENUM(DataProcessingJobKind, Assemble, Delete);
VORN_ENUM(DataProcessingJobState, Queued, Done);
VORN_REFLECT(DataProcessingJob) {
    FIELD(Kind, SerializedAs("kind"));
    FIELD(State, SerializedAs("state"));
    FIELD(Url, SerializedAs("url"));
    FIELD(createdAt, SerializedAs("CreatedAt"));
    FIELD(endedAt, SerializedAs("EndedAt"));
}

} // namespace VORN::Tarnox
