/*
 * Identifies a manifest by game, version, platform, secret and variant, and switches between
 * variants by copying.
 */
#pragma once

#include <string>

namespace VORN::Vantor {

inline constexpr const char* DefaultVariant = "default";

/// Which manifest is asked for.
struct ClientIdentifier {
    // Only the exact text "default" is no variant; an empty one counts as a variant.
    bool IsVariant() const { return Variant != DefaultVariant; }
    ClientIdentifier WithVariant(std::string variant) const {
        return {Game, Version, Platform, Secret, std::move(variant)};
    }
    ClientIdentifier WithoutVariant() const { return WithVariant(DefaultVariant); }
    /// Leaves out the secret.
    std::string ToString() const { return Game + "/" + Version + "/" + Platform + " (" + Variant + ")"; }
    // The secret takes part in this, though ToString leaves it out.
    bool operator==(const ClientIdentifier&) const = default;

    std::string Game;
    std::string Version;
    std::string Platform;
    std::string Secret;
    std::string Variant = DefaultVariant;
};

} // namespace VORN::Vantor
