#include "foundation/logging/LogChannels.h"

#include <map>
#include <mutex>

#include "foundation/logging/LogChannelEngine.h"
#include "foundation/logging/LogChannelSettings.h"
#include "foundation/settings/Settings.h"

namespace VORN {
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

} // namespace VORN
