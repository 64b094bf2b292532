#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "meta/ads/crosspromo/ImageLoader.h"

#include <functional>
#include <optional>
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

class ImageDataTexture final : public ImageData {
public:
    explicit ImageDataTexture(Shared<Texture> texture) : Texture(std::move(texture)) {}
    Shared<VORN::Texture> Texture;

private:
    void PrepareInternal(Loaders::ImageLoader& player) override;
};

/// A web address or a local file; the loader decides which it may read.
class ImageDataUrl final : public ImageData {
public:
    explicit ImageDataUrl(std::string url) : Url(std::move(url)) {}
    std::string Url;

private:
    void PrepareInternal(Loaders::ImageLoader& player) override;
};

/// A video fetched in full before it plays: from a local file inside the game's folders, else over http or https,
/// within `ContentSource::MaxContentBytes`, and only when it looks like an MP4 or WebM file.
class VideoDataUrl final : public VideoData {
public:
    explicit VideoDataUrl(std::string url) : Url(std::move(url)) {}
    void Destroy() override;
    std::string Url;

private:
    void PrepareInternal(VideoPlayer& player) override;
    Task<> Fetch(Ref<VideoPlayer> player, int attempt);

    int _attempt = 0; ///< Tells a fetch that it was dropped.
};

class VideoDataClip final : public VideoData {
public:
    explicit VideoDataClip(Shared<VideoClip> clip) : Clip(std::move(clip)) {}
    void Destroy() override;
    Shared<VideoClip> Clip;

private:
    void PrepareInternal(VideoPlayer& player) override;
};

/// An asset of the game's catalogs, by id; held until the source is dropped.
template <class T1, class T2>
class RendererDataAddressable : public RendererData<T1> {
public:
    explicit RendererDataAddressable(std::string assetId) : AssetId(std::move(assetId)) {}
    void Destroy() override {
        _assetHandle.reset();
        RendererData<T1>::Destroy();
    }
    std::string AssetId;

protected:
    void PrepareInternal(T1& player) override {
        Ref<T1> target(&player);
        _assetHandle.emplace(this, true);
        _assetHandle->OnRequestSuccess.Add(this, [this, target](Ref<T2> asset) {
            if (!asset || !target)
                return this->OnPrepareError("Could not load addressable id " + AssetId);
            OnAddressablePrepared(*target, std::static_pointer_cast<T2>(asset->shared_from_this()));
        });
        _assetHandle->OnRequestError.Add(this,
                                         [this] { this->OnPrepareError("Could not load addressable id " + AssetId); });
        try {
            _assetHandle->Request(AssetId);
        } catch (const std::exception& error) {
            this->OnPrepareError(std::string("Addressable exception: ") + error.what() + " for asset: " + AssetId);
        }
    }
    virtual void OnAddressablePrepared(T1& player, Shared<T2> asset) = 0;

private:
    std::optional<Tarnox::AbstractAssetLoader<T2>> _assetHandle;
};

class ImageDataAddressable final : public RendererDataAddressable<Loaders::ImageLoader, Texture> {
public:
    using RendererDataAddressable<Loaders::ImageLoader, Texture>::RendererDataAddressable;

private:
    void OnAddressablePrepared(Loaders::ImageLoader& player, Shared<Texture> asset) override;
};

class VideoDataAddressable final : public RendererDataAddressable<VideoPlayer, VideoClip> {
public:
    using RendererDataAddressable<VideoPlayer, VideoClip>::RendererDataAddressable;

private:
    void OnAddressablePrepared(VideoPlayer& player, Shared<VideoClip> asset) override;
};

} // namespace Data
} // namespace VORN::CrossPromo
