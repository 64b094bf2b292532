#include "services/accounts/backend/DeleteDataRequest.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(DeleteDataRequest) {
    FIELD(Idfa, SerializedAs("idfa"));
    FIELD(Gaid, SerializedAs("gaid"));
}

} // namespace VORN::Tarnox
