#include "records/ads/LinkData.h"

#include "json/JsonAttributes.h"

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
