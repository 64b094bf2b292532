/*
 * Looks up event channels by string id in two parallel lists that are matched by index. Adding,
 * removing and clearing touch both lists, so that the later pairs stay matched.
 */
#include "runner/powers/pickups/StringsToEventChannels.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"

#include <algorithm>

namespace VORN::Tarnox {

void StringsToEventChannels::AddBinding() {
    _ids.emplace_back();
    _eventChannels.emplace_back();
}

void StringsToEventChannels::RemoveBindingAtIndex(int index) {
    if (index < 0 || index >= std::ssize(_ids)) {
        return;
    }
    _ids.erase(_ids.begin() + index);
    // With 3 ids and 2 channels, removing index 2 has no channel to erase, and erasing past the
    // end would be undefined.
    if (index < std::ssize(_eventChannels)) {
        _eventChannels.erase(_eventChannels.begin() + index);
    }
}

void StringsToEventChannels::ClearBindings() {
    _ids.clear();
    _eventChannels.clear();
}

Ref<EventChannel> StringsToEventChannels::GetEventChannel(std::string_view id) const {
    const auto found = std::ranges::find(_ids, id);
    // For an unknown id this is the count of ids, which could still be a valid index into a longer
    // channel list.
    const auto index = found - _ids.begin();
    // Data may give fewer channels than ids.
    return found != _ids.end() && index < std::ssize(_eventChannels) ? _eventChannels[index] : nullptr;
}

bool StringsToEventChannels::TryInvokeEvent(std::string_view id) const {
    const Ref<EventChannel> channel = GetEventChannel(id);
    if (!channel) {
        return false;
    }
    channel->Raise();
    return true;
}

VORN_REFLECT(StringsToEventChannels) {
    FIELDS(_ids, _eventChannels);
}

} // namespace VORN::Tarnox
