/*
 * Turns the data that links carry into compact JSON and back. Both readers go through one parsing
 * helper that separates three outcomes: an object to read, a JSON null that becomes an empty
 * optional, and anything else, which throws. The deep-link member names stand in both its writer
 * and its reader, so they must change together.
 */
#include "meta/ads/crosspromo/CrossPromoJson.h"

#include "core/Exception.h"
#include "json/JsonApi.h"

namespace VORN::CrossPromo {

namespace {

/// "null" gives null; any other text than an object throws.
JsonValue ParseObjectOrNull(std::string_view json) {
    JsonValue value = JsonApi::DeserializeDom(json);
    // Asked right after the decode because it reports on the last one; text that is not JSON must
    // throw here instead of reaching the null test.
    if (!JsonApi::LastDecodeSuccessful())
        throw FormatException("Not JSON text.");
    if (!value.IsNull() && !value.AsDict())
        throw FormatException("An object was expected.");
    return value;
}

JsonValue Text(const std::optional<std::string>& value) {
    return value ? JsonValue(*value) : JsonValue();
}

std::optional<std::string> ReadText(const JsonValue& value) {
    if (value.IsNull())
        return std::nullopt;
    if (const std::string* text = value.AsString())
        return *text;
    throw FormatException("A text was expected.");
}

} // namespace

std::string CrossPromoJson::Serialize(const DeepLinkData& data) {
    JsonDict dict;
    dict.Add("impression_id", Text(data.ImpressionId));
    dict.Add("source_game", Text(data.SourceAppId));
    dict.Add("campaign_id", Text(data.CampaignId));
    return dict.Serialize();
}

std::optional<DeepLinkData> CrossPromoJson::DeserializeDeepLinkData(std::string_view json) {
    const JsonValue value = ParseObjectOrNull(json);
    if (value.IsNull())
        return std::nullopt;
    const JsonDict* dict = value.AsDict();

    DeepLinkData data;
    // Only the known names are type-checked: {"campaign_id":5} throws, while {"other":5} is
    // skipped.
    for (const auto& [name, member] : *dict) {
        if (name == "impression_id")
            data.ImpressionId = ReadText(member);
        else if (name == "source_game")
            data.SourceAppId = ReadText(member);
        else if (name == "campaign_id")
            data.CampaignId = ReadText(member);
    }
    return data;
}

std::string CrossPromoJson::Serialize(const StringMap& map) {
    JsonDict dict(map.size());
    for (const auto& [key, value] : map)
        dict.Add(key, value);
    return dict.Serialize();
}

std::optional<StringMap> CrossPromoJson::DeserializeStringMap(std::string_view json) {
    const JsonValue value = ParseObjectOrNull(json);
    if (value.IsNull())
        return std::nullopt;
    const JsonDict* dict = value.AsDict();

    StringMap map;
    // A null member becomes an empty text, so {"a":null} would be written back as {"a":""}; a
    // number throws.
    for (const auto& [name, member] : *dict)
        map[name] = ReadText(member).value_or("");
    return map;
}

} // namespace VORN::CrossPromo
