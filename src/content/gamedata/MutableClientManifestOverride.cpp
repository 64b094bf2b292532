/*
 * Copies a stored override into its editable form, and compares the two in that form.
 */
#include "content/gamedata/MutableClientManifestOverride.h"

#include "content/gamedata/ClientManifestOverride.h"

#include <algorithm>
#include <array>

namespace VORN::Tarnox {

MutableClientManifestOverride::MutableClientManifestOverride(const ClientManifestOverride& stored)
    : Game(stored.Game()), Secret(stored.Secret()), Version(stored.Version()), Platform(stored.Platform()),
      Lifecycle(stored.Lifecycle()), GameData(stored.GameData()), AssetBundle(stored.AssetBundle()) {}

bool MutableClientManifestOverride::IsEnabled() const {
    // The array holds pointers, so no text is copied. One empty field is enough to make the result
    // false.
    return std::ranges::none_of(std::array{&Game, &Secret, &Version, &Platform, &Lifecycle, &GameData, &AssetBundle},
                                [](const std::string* field) { return field->empty(); });
}

bool MutableClientManifestOverride::IsEqual(const ClientManifestOverride& other) const {
    // Whatever else the stored override holds is dropped by the conversion and does not count.
    return *this == MutableClientManifestOverride(other);
}

} // namespace VORN::Tarnox
