#include "foundation/logging/LogChannels.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/scene/FrameLoop.h"
#include "foundation/logging/LogChannelEngine.h"
#include "foundation/logging/LogChannelSettings.h"
#include "foundation/settings/Settings.h"

namespace VORN {
namespace {

struct Channels {
    std::mutex Mutex; // the first use of a shared log may be on a worker
    std::map<std::string, std::shared_ptr<ILogChannel>> ByName;
    bool ForgottenAtShutdown = false;
};

Channels& TheChannels() {
    static Channels& channels = *new Channels; // Never destroyed: a worker may still log at exit.
    return channels;
}

/// Gives the channel that has the name after the call, which is `channel` only when the name was free.
std::shared_ptr<ILogChannel> RegisterUnlessTaken(std::shared_ptr<ILogChannel> channel) {
    const Shared<LogChannelSettings> settings = Settings::Fetch<LogChannelSettings>(); // of the game that runs
    Channels& channels = TheChannels();
    const std::scoped_lock lock(channels.Mutex);
    if (!std::exchange(channels.ForgottenAtShutdown, true)) {
        // The next game in the process opens its channels anew, at the levels of its own settings.
        FrameLoop::DestroyAtShutdown([] {
            Channels& ended = TheChannels();
            const std::scoped_lock lock(ended.Mutex);
            ended.ByName.clear();
            ended.ForgottenAtShutdown = false;
        });
    }
    const auto [entry, added] = channels.ByName.try_emplace(channel->Name(), channel);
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
