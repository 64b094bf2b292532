#include "services/accounts/backend/DataProcessingResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(DataProcessingResponse, BaseResponse) {
    FIELD(Job, SerializedAs("job"));
}

} // namespace VORN::Tarnox
