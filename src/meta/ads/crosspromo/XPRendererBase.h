/*
 * Turns the protected reports of a concrete renderer into public events, so that listeners need
 * not know which kind of content is shown.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/RendererData.h"

namespace VORN::CrossPromo {

/// Shows one kind of promotion content and tells how it goes. Scene component; main thread only.
class XPRendererBase : public Component {
public:
    Event<> OnLoaded;
    Event<std::string> OnError;
    Event<bool> OnPlaying;
    Event<> OnReachedPlayEnd;
    bool IsPlaying() const { return _isPlaying; }

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Reset() = 0;
    virtual bool SupportsPlaying() const = 0;
    virtual void SetRendererMuted(bool muted) = 0;

protected:
    void OnRendererLoaded() { OnLoaded.Raise(); }
    void OnErrorReceived(const std::string& message) { OnError.Raise(message); }
    void OnRendererPlayStateChanged(bool isPlaying) {
        // Stored before the event goes out, so a listener that asks IsPlaying() gets the new
        // state. Equal states in a row are raised again.
        _isPlaying = isPlaying;
        OnPlaying.Raise(isPlaying);
    }
    void OnRendererFinishedPlaying() { OnReachedPlayEnd.Raise(); }

private:
    VORN_REFLECTED;
    bool _isPlaying = false;
};

} // namespace VORN::CrossPromo
