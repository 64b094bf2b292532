#pragma once

#include "core/Ref.h"
#include "core/Type.h"

#include <string>
#include <vector>

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// A table from ids to the channels that they raise, such as a reward id to the channel of the pickup that gives it.
class StringsToEventChannels {
public:
    /// Adds an entry with no id and no channel, to be filled in.
    void AddBinding();
    /// Indices outside the table are ignored.
    void RemoveBindingAtIndex(int index);
    void ClearBindings();

    /// That of the first entry with the id; null when there is none.
    Ref<EventChannel> GetEventChannel(std::string_view id) const;
    /// Raises the channel of the id; false, and nothing raised, when it has none.
    bool TryInvokeEvent(std::string_view id) const;

private:
    VORN_REFLECTED;

    std::vector<std::string> _ids;
    std::vector<Ref<EventChannel>> _eventChannels; ///< Entry i belongs to `_ids[i]`.
};

} // namespace VORN::Tarnox
