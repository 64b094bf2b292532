#include "records/ads/LinkData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(LinkData) {
    FIELD(Singular);
    FIELD(ViewAttribution);
    FIELD(Android);
    FIELD(IOS);
    FIELD(Amazon);
    FIELD(SchemaId);
}

} // namespace VORN::Tarnox
