#pragma once

#include "meta/ads/crosspromo/CrossPromoJson.h"

#include <optional>
#include <string>
#include <string_view>

namespace VORN {
class Log;
class Texture;
} // namespace VORN

namespace VORN::CrossPromo::Utility {

/// The query parameter of a link that carries a JSON payload.
inline constexpr std::string_view DeepLinkParameter = "_p";
/// The member of that payload that carries the promotion.
inline constexpr std::string_view DeepLinkMember = "vorn_xp_popup";

/// A link taken apart: what comes before "?", and the parameters after it (absent without "?").
struct QueryParts {
    std::string Base;
    std::optional<StringMap> Parameters;
};

/// The link operations of promotions. Links come from downloaded data and from other apps: nothing here throws for
/// a bad one.
class Utils {
public:
    /// Splits at the first "?", each parameter at its first "=": everything after either stays part of the value.
    /// Keys and values are percent-decoded ("+" stays); a later key overwrites an earlier one in its place.
    static QueryParts GetQueryParameters(std::string_view url);
    /// The base, then "?" and each parameter percent-encoded as key=value, joined by "&"; the base alone for none.
    static std::string ConstructUrl(std::string_view baseUrl, const std::optional<StringMap>& queryParameters);
    /// Sets `data` as the "vorn_xp_popup" member of the "_p" parameter, keeping the other members and parameters.
    static std::string EmbedDeeplinkData(std::string_view url, const DeepLinkData& data);
    /// The promotion in a link's "_p" parameter, or nothing for anything else.
    static std::optional<DeepLinkData> TryGetXPDataFromDeepLinkUrl(const Log& logger, std::string_view url);
    /// Sets every pixel of a texture drawn into to transparent black; one read from a file is left alone.
    static void ClearOutRenderTexture(Texture& renderTexture);
};

} // namespace VORN::CrossPromo::Utility
