#pragma once

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Names a character's base outfit, and a board without upgrades.
inline constexpr std::string_view DefaultSkinId = "default";

inline bool IsDefaultSkin(std::string_view skinId) {
    return skinId.empty() || skinId == DefaultSkinId;
}

/// An item of either kind and one of its skins; as text, "item.skin".
struct ItemSkinIdentifier {
    static constexpr char StringSeparator = '.';

    /// Splits at the first dot; without one the skin is empty. Ids are parsed very often, so each text is parsed once
    /// for the whole process: the same text gives the same instance, good until the process ends. Main thread only.
    static const ItemSkinIdentifier& FromId(std::string_view id);
    /// "item.skin".
    static std::string Join(std::string_view item, std::string_view skin);
    /// An empty skin and the default one are the same.
    static bool IsSameSkin(std::string_view a, std::string_view b) {
        return a == b || (IsDefaultSkin(a) && IsDefaultSkin(b));
    }

    std::string ItemId;
    std::string SkinId;
};

} // namespace VORN::Tarnox
