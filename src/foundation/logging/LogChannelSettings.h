#pragma once

#include "foundation/logging/ILogChannel.h"
#include "foundation/settings/ISettingsMergable.h"

#include <map>
#include <optional>

namespace VORN {

/// The levels file, such as {"Levels": {"AssetManager": 7, "Json": -1}}. The device's file overrides the built-in one
/// name by name.
class LogChannelSettings final : public ISettingsMergable<LogChannelSettings> {
public:
    std::optional<LogLevel> TryGetLevel(const std::string& channelName) const;
    void MergeSettings(const LogChannelSettings& other) override;

    std::map<std::string, LogLevel> Levels;
};

} // namespace VORN
