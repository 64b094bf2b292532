/*
 * Tests each message against the channel's current mask and hands those that pass to the sink,
 * which by default writes to the engine log.
 */
#include "foundation/logging/LogChannelEngine.h"

#include "core/Exception.h"

namespace VORN {

void WriteToEngineLog(LogType type, std::string_view tag, std::string_view message) {
    // An empty tag, as exceptions have, leaves out the ": " as well.
    EngineLog::Write(type, tag.empty() ? std::string(message) : std::string(tag).append(": ").append(message));
}

LogChannelEngine::LogChannelEngine(std::string name, LogLevel level, LogSink logger)
    : _name(std::move(name)), _initialLevel(level), _currentLevel(level), _logger(std::move(logger)) {}

void LogChannelEngine::Info(std::string_view message) {
    // With a mask of 5 (Error and Info), Info passes because 4 & 5 is 4, while a Warning is
    // dropped because 2 & 5 is 0.
    if (ShouldLog(LogLevel::Info)) {
        _logger(LogType::Info, _name, message);
    }
}

void LogChannelEngine::Warning(std::string_view message) {
    if (ShouldLog(LogLevel::Warning)) {
        _logger(LogType::Warning, _name, message);
    }
}

void LogChannelEngine::Error(std::string_view message) {
    if (ShouldLog(LogLevel::Error)) {
        _logger(LogType::Error, _name, message);
    }
}

void LogChannelEngine::Exception(const std::exception_ptr& error) {
    if (ShouldLog(LogLevel::Error)) {
        _logger(LogType::Exception, {}, DescribeException(error));
    }
}

} // namespace VORN
