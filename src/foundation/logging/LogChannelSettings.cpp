/*
 * Looks up level overrides by channel name, merges one set into another, and describes the
 * settings for reflection.
 */
#include "foundation/logging/LogChannelSettings.h"

#include "core/Reflect.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/settings/SettingsPresentationAttribute.h"

namespace VORN {

std::optional<LogLevel> LogChannelSettings::TryGetLevel(const std::string& channelName) const {
    const auto found = Levels.find(channelName);
    // An empty result means no override, which differs from a stored None, a mask that lets
    // nothing through.
    return found != Levels.end() ? std::optional(found->second) : std::nullopt;
}

void LogChannelSettings::MergeSettings(const LogChannelSettings& other) {
    for (const auto& [name, level] : other.Levels) {
        // The other side wins for a shared name: {A: 1, B: 2} merged with {B: 4} gives {A: 1, B:
        // 4}.
        Levels[name] = level;
    }
}

VORN_REFLECT(LogChannelSettings) {
    type.Attribute(SettingsAttribute("vorn.logging.channels"));
    type.Attribute(SettingsPresentationAttribute(
        "Logging Channel Settings", "By default channels levels are defined in code, but you can override them here."));
    FIELD(Levels);
}

} // namespace VORN
