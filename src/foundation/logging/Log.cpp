#include "foundation/logging/Log.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "foundation/logging/LogChannelSettings.h"

#include <map>
#include <mutex>

namespace VORN {

void WriteToEngineLog(LogType type, std::string_view tag, std::string_view message) {
    EngineLog::Write(type, tag.empty() ? std::string(message) : std::string(tag).append(": ").append(message));
}

LogChannelEngine::LogChannelEngine(std::string name, LogLevel level, LogSink logger)
    : _name(std::move(name)), _currentLevel(level), _logger(std::move(logger)) {}

void LogChannelEngine::Info(std::string_view message) {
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

namespace {

/// Gives the channel that has the name after the call, which is `channel` only when the name was free.
std::shared_ptr<ILogChannel> RegisterUnlessTaken(std::shared_ptr<ILogChannel> channel) {
    static const Shared<LogChannelSettings> settings = Settings::Fetch<LogChannelSettings>();
    static std::mutex mutex; // the first use of a shared log may be on a worker
    static std::map<std::string, std::shared_ptr<ILogChannel>> channels;

    const std::scoped_lock lock(mutex);
    const auto [entry, added] = channels.try_emplace(channel->Name(), channel);
    if (const auto level = settings->TryGetLevel(entry->first); added && level) {
        channel->SetLevel(*level);
    }
    return entry->second;
}

} // namespace

std::shared_ptr<ILogChannel> LogChannels::Engine(const std::string& name, LogLevel level) {
    return RegisterUnlessTaken(std::make_shared<LogChannelEngine>(name, level));
}

std::shared_ptr<ILogChannel> LogChannels::Register(std::shared_ptr<ILogChannel> channel) {
    RegisterUnlessTaken(channel);
    return channel;
}

const Log& Log::Null() {
    static const Log log(std::make_shared<LogChannelNull>());
    return log;
}

VORN_FLAGS(LogLevel, None, Error, Warning, Info, Debug, All);

} // namespace VORN
