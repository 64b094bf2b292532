#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/ImageLoader.h"

#include <functional>
#include <string>

namespace VORN::CrossPromo {

namespace Data {

/// Where a renderer's content comes from: it configures the renderer's player, then calls back once. Made by the
/// game for one showing and dropped by the renderer (`Destroy`). Main thread only.
template <class T>
class RendererData : public Trackable {
public:
    virtual ~RendererData() = default;

    void PreparePlayer(T& player, std::function<void()> success, std::function<void(std::string)> error) {
        _onSuccess = std::move(success);
        _onError = std::move(error);
        PrepareInternal(player);
    }
    /// Lets go of what it holds; no callback comes after it.
    virtual void Destroy() {
        _onSuccess = nullptr;
        _onError = nullptr;
    }

protected:
    virtual void PrepareInternal(T& player) = 0;
    void OnPlayerPrepared() const {
        if (_onSuccess)
            _onSuccess();
    }
    void OnPrepareError(const std::string& message) const {
        if (_onError)
            _onError(message);
    }

private:
    std::function<void()> _onSuccess;
    std::function<void(std::string)> _onError;
};

using ImageData = RendererData<Loaders::ImageLoader>;
using VideoData = RendererData<VideoPlayer>;

} // namespace Data
} // namespace VORN::CrossPromo
