#include "content/gamedata/MutableClientManifestOverride.h"

#include "content/gamedata/ClientManifestOverride.h"

namespace VORN::Tarnox {

bool MutableClientManifestOverride::IsEnabled() const {
    return std::ranges::none_of(std::array{&Game, &Secret, &Version, &Platform, &Lifecycle, &GameData, &AssetBundle},
                                [](const std::string* field) { return field->empty(); });
}

bool MutableClientManifestOverride::IsEqual(const ClientManifestOverride& other) const {
    return *this == static_cast<const MutableClientManifestOverride&>(other);
}

} // namespace VORN::Tarnox
