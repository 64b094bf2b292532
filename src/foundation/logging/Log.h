#pragma once

#include "core/EngineLog.h"
#include "core/Format.h"

#include <atomic>
#include <memory>
#include <string>

namespace VORN {

/// A mask of severities. No operation writes at Debug.
enum class LogLevel { None = 0, Error = 1, Warning = 2, Info = 4, Debug = 8, All = -1 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

/// A named outlet for messages, which drops those whose severity is not in its mask. Any thread may write.
class ILogChannel {
public:
    virtual ~ILogChannel() = default;

    virtual std::string Name() const = 0;
    virtual LogLevel Level() const = 0;
    virtual void SetLevel(LogLevel level) = 0;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    /// Counts as an error.
    virtual void Exception(const std::exception_ptr& error) = 0;
};

/// Where lines end up. An exception has no tag.
using LogSink = std::function<void(LogType type, std::string_view tag, std::string_view message)>;

/// The default sink: the engine log, as "tag: message".
void WriteToEngineLog(LogType type, std::string_view tag, std::string_view message);

/// The channel that writes to a sink, with its name as the tag.
class LogChannelEngine final : public ILogChannel {
public:
    LogChannelEngine(std::string name, LogLevel level, LogSink logger = WriteToEngineLog);

    bool ShouldLog(LogLevel level) const { return (static_cast<int>(level) & static_cast<int>(Level())) != 0; }

    std::string Name() const override { return _name; }
    LogLevel Level() const override { return _currentLevel; }
    void SetLevel(LogLevel level) override { _currentLevel = level; }
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    void Exception(const std::exception_ptr& error) override;

private:
    std::string _name;
    std::atomic<LogLevel> _currentLevel;
    LogSink _logger;
};

class LogChannelNull final : public ILogChannel {
public:
    std::string Name() const override { return "null"; }
    LogLevel Level() const override { return LogLevel::None; }
    void SetLevel(LogLevel) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Exception(const std::exception_ptr&) override {}
};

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
