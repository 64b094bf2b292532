#include "services/accounts/backend/DeleteDataRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(DeleteDataRequest) {
    FIELD(Idfa, SerializedAs("idfa"));
    FIELD(Gaid, SerializedAs("gaid"));
}

} // namespace VORN::Tarnox
