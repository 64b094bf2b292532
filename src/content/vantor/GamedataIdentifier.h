#pragma once

#include <string>

// A game-data set is a manifest and the objects that it lists. Each is named by the SHA-1 of its bytes, in lower-case
// hexadecimal, so whatever is fetched can be checked and whatever is stored never goes stale.

namespace VORN::Vantor {

struct GamedataIdentifier {
    /// Names no set.
    static bool IsNullOrEmpty(const GamedataIdentifier& a) { return a.Game.empty() && a.Key.empty(); }
    std::string ToString() const { return Game + "/" + Key; }
    bool operator==(const GamedataIdentifier&) const = default;

    std::string Game;
    std::string Key; ///< The hash of the set's manifest, or a symbolic reference that is yet to be resolved.
};

} // namespace VORN::Vantor
