#pragma once

#include "records/crew/ItemSkinIdentifier.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// A board with at most one upgrade; as text, "board.upgrade". An empty upgrade equals "default".
struct BoardUpgradeIdentifier {
    static const BoardUpgradeIdentifier None;

    /// A text without a dot gives an empty upgrade.
    static BoardUpgradeIdentifier FromID(std::string_view id);
    static BoardUpgradeIdentifier FromIDs(std::string id, std::string upgradeId) {
        return {std::move(id), std::move(upgradeId)};
    }
    static std::string BuildString(std::string_view board, std::string_view upgrade);

    const std::string& ItemId() const { return Board; }
    const std::string& SkinId() const { return Upgrade; }
    bool IsDefault() const { return IsDefaultSkin(Upgrade); }
    /// The upgrade as a list; empty for the plain board.
    std::vector<std::string> Upgrades() const {
        return IsDefault() ? std::vector<std::string>() : std::vector{Upgrade};
    }
    std::string ToString() const { return Upgrade.empty() ? Board : BuildString(Board, Upgrade); }
    bool operator==(const BoardUpgradeIdentifier& other) const;

    std::string Board{};   ///< A board id; empty for none.
    std::string Upgrade{}; ///< An upgrade id; empty is the plain board.
};

} // namespace VORN::Tarnox
