#pragma once

#include "core/Format.h"
#include "foundation/logging/ILogChannel.h"

#include <atomic>
#include <memory>
#include <string>

namespace VORN {

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

/// What code holds in order to write to a channel. A cheap value; the default one writes nothing.
///
///     Log _log = LogChannels::Engine("ShopManager", LogLevel::Error | LogLevel::Info);
///     _log.ErrorFormat("No product {0}", id);
class Log {
public:
    Log() : Log(Null()) {}
    Log(std::shared_ptr<ILogChannel> channel) : Channel(std::move(channel)) {}

    static const Log& Null();

    void Info(std::string_view message) const { Channel->Info(message); }
    void Warning(std::string_view message) const { Channel->Warning(message); }
    void Error(std::string_view message) const { Channel->Error(message); }
    void Exception(const std::exception_ptr& error) const { Channel->Exception(error); }

    /// These build their text even when the channel drops it, so keep them out of hot paths.
    void InfoFormat(std::string_view format, const auto&... args) const { Info(Format(format, args...)); }
    void WarningFormat(std::string_view format, const auto&... args) const { Warning(Format(format, args...)); }
    void ErrorFormat(std::string_view format, const auto&... args) const { Error(Format(format, args...)); }

    std::shared_ptr<ILogChannel> Channel; ///< Never null.
};

} // namespace VORN
