#include "json/mapping/DateTimeRfc3339Serializer.h"

#include "foundation/utilities/DateTimeUtils.h"

namespace VORN {
namespace {

constexpr std::string_view Rfc3339Member = "rfc3339";
} // namespace

std::shared_ptr<void> DateTimeRfc3339Serializer::Deserialize(const JsonDict* json, JsonContext&) {
    return std::make_shared<DateTime>(DateTimeUtils::TryParseRFC3339(json ? json->GetString(Rfc3339Member) : ""));
}

JsonDict DateTimeRfc3339Serializer::Serialize(const void* obj, JsonContext&) {
    return {{std::string(Rfc3339Member), DateTimeUtils::ToStringRFC3339(*static_cast<const DateTime*>(obj))}};
}

} // namespace VORN
