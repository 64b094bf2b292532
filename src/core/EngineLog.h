#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace VORN {

enum class LogType { Info, Warning, Error, Exception };

/// The process's log, on standard error. Safe on any thread. Game code usually writes through a named channel.
namespace EngineLog {

/// Writes one line; a type that carries a stack trace is followed by the calling frames.
void Write(LogType type, std::string_view message);
/// Whether lines of `type` carry a stack trace. Every type does until the app says otherwise.
void SetStackTrace(LogType type, bool enabled);
inline void Info(std::string_view message) {
    Write(LogType::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogType::Error, message);
}

/// Logs an error that nobody handled: one that left a callback, a routine or a task that was never awaited.
void Unhandled(const std::exception_ptr& error);
/// How many errors went through `Unhandled`. A healthy game has none.
int UnhandledCount();

/// Sees every line while it lives, on the thread that wrote the line.
class Hook {
public:
    explicit Hook(std::function<void(LogType, std::string_view)> onLine);
    ~Hook();
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

private:
    friend void Write(LogType, std::string_view);
    std::function<void(LogType, std::string_view)> _onLine;
};

} // namespace EngineLog

/// Runs `callback`; an error that leaves it is logged and the caller goes on.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        EngineLog::Unhandled(std::current_exception());
    }
}

} // namespace VORN
