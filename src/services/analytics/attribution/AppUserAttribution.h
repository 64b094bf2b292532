#pragma once

#include "core/Event.h"

#include <optional>
#include <string>

namespace VORN::Tarnox {

/// What the link that brought the player here asked for.
// TODO(attribution): deep links; until then nothing ever arrives.
class AppUserAttribution {
public:
    /// Also calls it at once when data has already arrived.
    void RegisterToAttributionReceived(const Delegate<>&) {}
    std::optional<std::string> TryGetAttribution(std::string_view /*key*/) const { return std::nullopt; }
    void ClearAttribution(std::string_view /*key*/) {}
};

} // namespace VORN::Tarnox
