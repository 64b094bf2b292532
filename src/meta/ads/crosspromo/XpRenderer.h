#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/RendererData.h"
#include "meta/ads/crosspromo/XPRendererBase.h"
#include <string>

namespace VORN {

class AspectRatioFitter;
class RawImage;
} // namespace VORN

namespace VORN::CrossPromo {

/// A renderer over the player component `T` on its own object, which a content source configures.
template <class T>
class XpRenderer : public XPRendererBase {
public:
    /// Found on first use; the renderer's object must have been active once.
    T& Player() {
        if (!_player)
            _player = GetComponent<T>();
        return *_player;
    }
    /// Drops the earlier source.
    void Initialize(Shared<Data::RendererData<T>> data) {
        if (_currentData)
            _currentData->Destroy();
        _currentData = std::move(data);
        if (!_currentData)
            return OnErrorReceived("No content to show");
        _currentData->PreparePlayer(
            Player(), [this] { OnRendererPrepared(); },
            [this](const std::string& message) { OnErrorReceived(message); });
    }
    void Reset() override {
        if (_currentData)
            _currentData->Destroy();
        _currentData = nullptr;
    }

protected:
    virtual void OnRendererPrepared() = 0;
    void OnReadyForPlay(float aspectRatio);
    void OnDestroy() override { Reset(); }

    Ref<AspectRatioFitter> _aspectRatioFitter;
    bool _autoPlay = true;
    Ref<T> _player;
    Shared<Data::RendererData<T>> _currentData;
};

} // namespace VORN::CrossPromo
