#include "core/EngineLog.h"

#include "core/Exception.h"

#include <atomic>
#include <cstdio>
#include <mutex>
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

} // namespace

void Write(LogType type, std::string_view message) {
    static constexpr const char* Labels[] = {"info", "warning", "error", "exception"};
    Hooks& hooks = AllHooks();
    const std::scoped_lock lock(hooks.mutex);
    std::fprintf(stderr, "[%s] %.*s\n", Labels[static_cast<int>(type)], static_cast<int>(message.size()),
                 message.data());
    for (size_t i = 0; i < hooks.list.size(); ++i)
        hooks.list[i]->_onLine(type, message);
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
    const std::scoped_lock lock(AllHooks().mutex);
    std::erase(AllHooks().list, this);
}

} // namespace VORN::EngineLog
