#pragma once

#include <memory>
#include <string>

#include "foundation/logging/ILogChannel.h"

namespace VORN {

/// The process's channels, one for each name. Opening one reads the settings, so never do it in the initialiser of a
/// global; a member or a function's static is the place.
class LogChannels {
public:
    /// The channel of that name. `level` is only the default: the first opener's counts, and the levels file
    /// ("vorn.logging.channels.json") overrides it.
    static std::shared_ptr<ILogChannel> Engine(const std::string& name, LogLevel level);
    /// Gives `channel` back. When its name is taken, it is neither registered nor changed.
    static std::shared_ptr<ILogChannel> Register(std::shared_ptr<ILogChannel> channel);
};

} // namespace VORN
