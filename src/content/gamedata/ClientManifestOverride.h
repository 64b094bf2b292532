#pragma once

#include "content/gamedata/MutableClientManifestOverride.h"
#include "content/vantor/ClientManifest.h"

namespace VORN::Tarnox {

struct ClientManifestOverride;

/// Fields that a development build would put in place of the client manifest's; an empty one replaces nothing.
struct ClientManifestOverride : MutableClientManifestOverride {
    using TextMap = std::map<std::string, std::string>;

    static std::string Apply(std::string value, std::string fallback);
    /// `value` is a life cycle's name in any case.
    static Vantor::ManifestLifecycle Apply(std::string_view value, Vantor::ManifestLifecycle fallback);
    static TextMap Apply(TextMap overrides, const TextMap& map);

    /// When any field is filled in.
    bool IsEnabled() const { return *this != ClientManifestOverride{}; }
    bool operator==(const ClientManifestOverride&) const = default;

    std::string Experiment;
};

} // namespace VORN::Tarnox
