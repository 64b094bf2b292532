#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "core/EngineLog.h"
#include "foundation/logging/ILogChannel.h"

namespace VORN {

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
    /// The mask the opener asked for, before any levels file.
    LogLevel InitialLevel() const { return _initialLevel; }
    void SetLevel(LogLevel level) override { _currentLevel = level; }
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
    void Exception(const std::exception_ptr& error) override;

private:
    std::string _name;
    LogLevel _initialLevel; ///< The mask given at construction; the writes test the current one.
    std::atomic<LogLevel> _currentLevel;
    LogSink _logger;
};

} // namespace VORN
