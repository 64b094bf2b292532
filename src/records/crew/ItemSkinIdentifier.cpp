#include "records/crew/ItemSkinIdentifier.h"

#include <map>

namespace VORN::Tarnox {

const ItemSkinIdentifier& ItemSkinIdentifier::FromId(std::string_view id) {
    // Never cleared: the texts are ids of the game data and of the profile.
    static std::map<std::string, ItemSkinIdentifier, std::less<>> parsed;
    if (const auto found = parsed.find(id); found != parsed.end())
        return found->second;
    const size_t dot = id.find(StringSeparator);
    return parsed
        .try_emplace(std::string(id), std::string(id.substr(0, dot)),
                     std::string(dot == std::string_view::npos ? "" : id.substr(dot + 1)))
        .first->second;
}

std::string ItemSkinIdentifier::Join(std::string_view item, std::string_view skin) {
    return std::string(item).append(1, StringSeparator).append(skin);
}

} // namespace VORN::Tarnox
