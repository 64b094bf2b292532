#include "records/ads/InterstitialsGlobalCapData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(InterstitialsGlobalCapData) {
    FIELD(SessionCap, SerializedAs("sessionCap"), RequiredAttribute());
    FIELD(DailyCap, SerializedAs("dailyCap"), RequiredAttribute());
    FIELD(MinInterval, SerializedAs("minInterval"), RequiredAttribute());
    FIELD(Requirements, SerializedAs("requirements"));
}

} // namespace VORN::Tarnox
