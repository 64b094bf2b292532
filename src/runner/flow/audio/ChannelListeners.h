#pragma once

#include "foundation/signals/EventChannel.h"

namespace VORN::Tarnox {

/// The listeners of a component that hears many channels, so that it can drop them all when it is disabled.
class ChannelListeners {
public:
    /// An unset channel is skipped.
    void Add(Ref<EventChannel> channel, Delegate<> listener) {
        if (!channel)
            return;
        channel->AddListener(listener);
        _added.emplace_back(channel, std::move(listener));
    }

    void Clear() {
        for (const auto& [channel, listener] : std::exchange(_added, {})) {
            if (channel)
                channel->RemoveListener(listener);
        }
    }

private:
    std::vector<std::pair<Ref<EventChannel>, Delegate<>>> _added;
};

} // namespace VORN::Tarnox
