#include "services/accounts/backend/DataProcessingResponse.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(DataProcessingResponse, BaseResponse) {
    FIELD(Job, SerializedAs("job"));
}

} // namespace VORN::Tarnox
