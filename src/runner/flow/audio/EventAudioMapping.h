#pragma once

#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/flow/audio/ChannelListeners.h"

namespace VORN::Tarnox {

/// A sound that a channel asks for.
struct EventAudioMapping {
    Ref<EventChannel> Event;
    Ref<Tarnox::AudioClipInfo> AudioClipInfo;
};

} // namespace VORN::Tarnox
