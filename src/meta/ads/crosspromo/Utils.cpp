/*
 * Takes links apart, builds them again and carries promotion data in them. The data is nested: the
 * promotion becomes JSON text in one member of a string map, and that map becomes JSON text in one
 * query parameter, percent-encoded when the link is built. Embedding and reading mirror each
 * other, so a change to the layout must be made in both. A separate helper blanks textures.
 */
#include "meta/ads/crosspromo/Utils.h"

#include "core/Text.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace VORN::CrossPromo::Utility {

QueryParts Utils::GetQueryParameters(std::string_view url) {
    const size_t question = url.find('?');
    if (question == std::string_view::npos)
        return {std::string(url), std::nullopt};

    QueryParts parts{std::string(url.substr(0, question)), StringMap()};
    std::string_view query = url.substr(question + 1);
    // "x=1&y=a=b" gives x as "1" and y as "a=b", and a piece without "=" becomes a key with an
    // empty value. The body runs at least once, so an empty query stores an empty key.
    while (true) {
        const size_t amp = query.find('&');
        // Without a further "&", `amp` is npos and `substr` takes the whole rest; the same holds
        // for a piece without "=" below.
        const std::string_view piece = query.substr(0, amp);
        const size_t equals = piece.find('=');
        const std::string key = PercentDecode(piece.substr(0, equals));
        (*parts.Parameters)[key] =
            equals == std::string_view::npos ? std::string() : PercentDecode(piece.substr(equals + 1));
        // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut and
        // the loop would not end.
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }
    return parts;
}

std::string Utils::ConstructUrl(std::string_view baseUrl, const std::optional<StringMap>& queryParameters) {
    std::string url(baseUrl);
    if (!queryParameters || queryParameters->empty())
        return url;
    char separator = '?';
    for (const auto& [key, value] : *queryParameters) {
        url += separator;
        url += PercentEncode(key);
        url += '=';
        url += PercentEncode(value);
        separator = '&';
    }
    return url;
}

std::string Utils::EmbedDeeplinkData(std::string_view url, const DeepLinkData& data) {
    QueryParts parts = GetQueryParameters(url);
    StringMap& parameters = parts.Parameters ? *parts.Parameters : parts.Parameters.emplace();

    StringMap payload;
    const std::string raw = parameters.ValueOr(std::string(DeepLinkParameter));
    if (!raw.empty()) {
        try {
            payload = CrossPromoJson::DeserializeStringMap(raw).value_or(StringMap());
        } catch (const std::exception&) {
            payload = StringMap();
        }
        // Text that is no map of its own survives as a key, rather than being lost.
        if (payload.empty())
            payload[raw] = "";
    }
    // The map holds only strings, so the promotion is turned into text first. A promotion already
    // in the link is overwritten.
    payload[std::string(DeepLinkMember)] = CrossPromoJson::Serialize(data);
    parameters[std::string(DeepLinkParameter)] = CrossPromoJson::Serialize(payload);
    return ConstructUrl(parts.Base, parts.Parameters);
}

std::optional<DeepLinkData> Utils::TryGetXPDataFromDeepLinkUrl(const Log&, std::string_view url) {
    if (url.empty())
        return std::nullopt;
    const QueryParts parts = GetQueryParameters(url);
    if (!parts.Parameters)
        return std::nullopt;
    const std::string* raw = parts.Parameters->Find(std::string(DeepLinkParameter));
    if (!raw)
        return std::nullopt;
    // The parameter may hold any text, so a parse that throws counts as a link without a
    // promotion.
    try {
        const std::optional<StringMap> payload = CrossPromoJson::DeserializeStringMap(*raw);
        if (!payload)
            return std::nullopt;
        const std::string* member = payload->Find(std::string(DeepLinkMember));
        if (!member)
            return std::nullopt;
        // The member is itself JSON text inside the parsed map, hence this second parse.
        return CrossPromoJson::DeserializeDeepLinkData(*member);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Utils::ClearOutRenderTexture(Texture& renderTexture) {
    if (renderTexture.IsFromFile())
        return;
    // R8 takes one byte a pixel and other formats are given four: 256 by 128 needs 32768 bytes or
    // 131072. Widening each factor to size_t first keeps the product out of int range limits.
    const std::size_t pixelSize = renderTexture.Format() == TextureFormat::R8 ? 1 : 4;
    const std::vector<std::uint8_t> clear(pixelSize * static_cast<std::size_t>(renderTexture.Width()) *
                                              static_cast<std::size_t>(renderTexture.Height()),
                                          0);
    renderTexture.SetPixels(clear);
}

} // namespace VORN::CrossPromo::Utility
