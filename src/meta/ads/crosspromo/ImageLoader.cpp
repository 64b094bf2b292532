/*
 * Produces a texture for the image renderer from whichever source was set last. `Prepare` cancels
 * an earlier run, raises `PrepareCompleted` at once for a held texture, and otherwise starts a
 * download whose bytes are checked on a worker before a texture is made of them. The source must
 * be set before `Prepare`, and a run that was cancelled or has lost its loader ends without an
 * event.
 */
#include "meta/ads/crosspromo/ImageLoader.h"

#include "core/Reflect.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "meta/ads/crosspromo/ContentSource.h"

namespace VORN::CrossPromo::Loaders {

void ImageLoader::SetTexture(Shared<VORN::Texture> texture) {
    _texture = std::move(texture);
    _url.clear();
}

void ImageLoader::SetUrl(std::string url) {
    _url = std::move(url);
    _texture = nullptr;
}

void ImageLoader::Prepare() {
    if (_source)
        _source->Cancel();
    // Each run gets its own source. The token of the earlier run stays cancelled, so a late
    // download of an old address cannot replace the newer picture.
    _source.emplace();
    if (_texture)
        return PrepareCompleted.Raise(*this);
    if (!_url.empty()) {
        DownloadTextureFromUrl(_source->Token());
        return;
    }
    ErrorReceived.Raise("Both texture and url members are null, can't prepare the player.");
}

void ImageLoader::OnDestroy() {
    if (_source)
        _source->Cancel();
    _source.reset();
}

Task<> ImageLoader::DownloadTextureFromUrl(CancellationToken token) {
    // `self` tells after the waits whether the loader still exists. The address is copied because
    // `SetUrl` may change the member meanwhile, and the error text must name what was fetched.
    const Ref<ImageLoader> self(this);
    const std::string url = _url;
    std::string error;
    Shared<VORN::Texture> texture;
    try {
        std::string bytes;
        try {
            bytes = co_await ContentSource::Fetch(url);
        } catch (const Exception& failure) {
            error = "Failed texture download: " + failure.Message();
        }
        if (error.empty()) {
            std::vector<std::byte> file(bytes.size());
            std::memcpy(file.data(), bytes.data(), bytes.size());
            // Checked in full off the main thread: a picture that does not decode is never shown.
            file = co_await RunOnWorker([file = std::move(file)]() mutable {
                Bitmap::Decode(file);
                return std::move(file);
            });
            texture = std::make_shared<VORN::Texture>(std::move(file), TextureSettings{.Mipmaps = false});
        }
    } catch (const std::exception&) {
        texture = nullptr;
    }
    // `self` comes first: no member may be touched once the loader is gone.
    if (!self || token.IsCancellationRequested())
        co_return;
    if (texture) {
        // Storing the texture also clears the address, so a later `Prepare` answers at once
        // without a second download.
        SetTexture(std::move(texture));
        co_return PrepareCompleted.Raise(*this);
    }
    // `error` is filled only when the fetch failed; bytes that arrived but did not decode get the
    // general text.
    ErrorReceived.Raise(error.empty() ? "Downloaded content could not be loaded into a texture from url " + url
                                      : error);
}

VORN_REFLECT(ImageLoader, Component) {
    type.Name("VORN.CrossPromo.Loaders.XpImageLoader");
}

} // namespace VORN::CrossPromo::Loaders
