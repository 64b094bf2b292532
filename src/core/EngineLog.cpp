/*
 * Writes log lines to standard error and passes each one on to the registered hooks. One lock
 * covers the line, its stack trace and the hook calls, so output from different threads does not
 * mix. Hooks enter and leave the list under that same lock, while the stack trace switches and the
 * error count are atomics that need no lock.
 */
#include "core/EngineLog.h"

#include "core/Exception.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <execinfo.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace VORN::EngineLog {
namespace {

struct Hooks {
    std::recursive_mutex mutex; // A hook may log.
    std::vector<Hook*> list;
};

Hooks& AllHooks() {
    static Hooks& hooks = *new Hooks; // Never destroyed: destructors of statics still log.
    return hooks;
}

std::atomic<int> unhandledCount = 0;

constexpr size_t TypeCount = static_cast<size_t>(LogType::Exception) + 1;
// Indexed by LogType, one value per type; a type added without a value here would start as false.
std::array<std::atomic<bool>, TypeCount> stackTraces = {true, true, true, true};

/// The frames that called `Write`, one a line. Written straight to the descriptor, so that nothing is allocated.
[[gnu::noinline]] void WriteStackTrace() {
    constexpr int MaxFrames = 32, OwnFrames = 2; // This function and `Write`.
    std::array<void*, MaxFrames> frames{};
    const int count = backtrace(frames.data(), MaxFrames);
    // With 10 frames captured, the last 8 are printed.
    if (count > OwnFrames)
        backtrace_symbols_fd(frames.data() + OwnFrames, count - OwnFrames, STDERR_FILENO);
}

} // namespace

void Write(LogType type, std::string_view message) {
    static constexpr const char* Labels[] = {"info", "warning", "error", "exception"};
    Hooks& hooks = AllHooks();
    const std::scoped_lock lock(hooks.mutex);
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", Labels[static_cast<int>(type)], static_cast<int>(message.size()),
                 message.data());
    if (stackTraces[static_cast<size_t>(type)].load(std::memory_order_relaxed))
        WriteStackTrace();
    // An index stays valid when a callback registers another hook and the list reallocates; the
    // new hook then sees this line too.
    for (size_t i = 0; i < hooks.list.size(); ++i)
        hooks.list[i]->_onLine(type, message);
}

void SetStackTrace(LogType type, bool enabled) {
    stackTraces[static_cast<size_t>(type)].store(enabled, std::memory_order_relaxed);
}

void Unhandled(const std::exception_ptr& error) {
    ++unhandledCount;
    Write(LogType::Exception, DescribeException(error));
}

int UnhandledCount() {
    return unhandledCount;
}

Hook::Hook(std::function<void(LogType, std::string_view)> onLine) : _onLine(std::move(onLine)) {
    const std::scoped_lock lock(AllHooks().mutex);
    AllHooks().list.push_back(this);
}

Hook::~Hook() {
    // Waits for a line in progress on another thread, so no other thread is inside the callback
    // once the hook is gone.
    const std::scoped_lock lock(AllHooks().mutex);
    std::erase(AllHooks().list, this);
}

} // namespace VORN::EngineLog
