/*
 * Gets an asset's bytes from a stored file or over HTTP, and makes a text, a texture or a sprite
 * of them. `WaitForCompletion` must run first: it leaves the bytes in `_content` and notes in
 * `_isStored` where they came from. `GetResult` then takes them, stores them if they were
 * downloaded, and builds the asset. Empty content stands for failure between the two and ends as a
 * null result. `OnUnload` may come while either is waiting, so it cancels their token and destroys
 * what was made.
 */
#include "content/assets/ExternalAssetRequest.h"

#include "content/assets/AssetManager.h"
#include "content/device/AppNetwork.h"
#include "content/network/Urls.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "platform/HttpClient.h"
#include "records/AppCore.h"

namespace VORN::Tarnox {
namespace {

// Redirects, not requests: the loop below counts from 0 to 5 and so sends at most six requests.
constexpr int MaxRedirects = 5;
/// Downloaded pictures come from addresses that others choose: larger ones are refused before they are decoded.
constexpr size_t MaxPictureBytes = size_t{4} << 20;
// The limit itself is allowed: 2048x2048 passes, 2049x1 does not.
constexpr int MaxPictureSide = 2048;

bool IsPicture(const AssetType& type) {
    return type.Is<Texture>() || type.Is<Sprite>();
}

/// Null when the bytes are no picture, or too large a one.
Shared<Texture> GetTextureFromBytes(std::string_view bytes) {
    const auto file = std::as_bytes(std::span(bytes));
    // `Download` has this limit too, but bytes read from the stored file come here without passing
    // it.
    if (bytes.size() > MaxPictureBytes) {
        EngineLog::Warning(Format("Refusing a downloaded picture of {0} bytes", bytes.size()));
        return nullptr;
    }
    try {
        // The size is read before decoding because a small file can declare a huge picture.
        const auto [width, height] = Bitmap::Measure(file);
        if (width > MaxPictureSide || height > MaxPictureSide) {
            EngineLog::Warning(Format("Refusing a downloaded picture of {0}x{1} pixels", width, height));
            return nullptr;
        }
        Bitmap::Decode(file); // A texture would find damage only when it is first drawn.
    } catch (const std::exception&) {
        return nullptr;
    }
    // `file` only views the caller's bytes, so the texture is given its own copy.
    return New<Texture>(std::vector(file.begin(), file.end()), TextureSettings{.Mipmaps = false});
}

Shared<Object> MakeAsset(const AssetType& type, std::string content) {
    if (type.Is<TextAsset>())
        return New<TextAsset>(std::move(content));
    if (type.Is<Texture>())
        return GetTextureFromBytes(content);
    // A sprite needs a texture, so refused or damaged bytes give null here rather than a sprite
    // without one.
    if (const auto texture = type.Is<Sprite>() ? GetTextureFromBytes(content) : nullptr)
        return New<Sprite>(texture);
    return nullptr;
}
} // namespace

ExternalAssetRequest::ExternalAssetRequest(AssetManager& manager, std::string assetId, std::string url, AssetType type)
    : AssetRequest(manager, std::move(assetId), type), _url(std::move(url)), _httpClient(manager._httpClient) {}

Task<> ExternalAssetRequest::WaitForCompletion() {
    if (!_httpClient || !_manager._tempStorage)
        throw InvalidOperationException("A download asked for before the asset manager was initialised: " + _url);
    // Clears what an earlier load may have left, so that being offline with no stored file ends
    // with empty content.
    _content.clear();
    // The file is looked up by asset id, not by address: another URL under the same id gets the
    // bytes already stored.
    _isStored = _manager._tempStorage->Exists(AssetId());
    if (_isStored)
        _content = Convert::ToBytes(co_await _manager._tempStorage->ReadStream(AssetId(), _cancellation.Token()));
    else if (AppCore::Network().IsAvailable())
        _content = co_await Download();
}

Task<std::string> ExternalAssetRequest::Download() {
    Platform::HttpRequest request{.Url = _url};
    request.Headers.Set("Connection", "keep-alive");
    request.Headers.Set("Keep-Alive", "600");
    request.Headers.Set("Cache-Control", "no-cache");

    // Addresses come from mails and player records, so each hop must be a web address.
    for (int hop = 0; hop <= MaxRedirects && Network::IsWebAddress(request.Url); ++hop) {
        Platform::HttpResponse response = co_await _httpClient->Send(request, _cancellation.Token());
        if (response.IsSuccessStatusCode()) {
            // Not kept either, so that the next start does not read it again.
            if (IsPicture(GetAssetType()) && response.Body.size() > MaxPictureBytes) {
                EngineLog::Warning(Format("Refusing a downloaded picture of {0} bytes", response.Body.size()));
                co_return "";
            }
            co_return std::move(response.Body);
        }
        // Only a 3xx answer with a Location leads on; 302 / 100 is 3, while a 404, or a 304
        // without a Location, ends with empty content.
        const auto location = response.Headers.Find("Location");
        if (response.StatusCode / 100 != 3 || !location)
            break;
        // The new address is tested by the loop's condition before anything is sent to it. The
        // headers set above go along on each hop.
        request.Url = Network::RelativeFromPath(request.Url, *location);
    }
    co_return "";
}

Task<Ref<Object>> ExternalAssetRequest::GetResult() {
    // Token and content are taken before the first wait. `OnUnload` replaces the source and clears
    // `_content`, so a token fetched later could belong to the new source and would not be
    // cancelled.
    const CancellationToken token = _cancellation.Token();
    std::string content = std::exchange(_content, {});
    co_await Yield();
    if (content.empty())
        co_return nullptr;
    if (!_isStored)
        co_await _manager._tempStorage->WriteTransactional(AssetId(), Convert::ToStream(content), token);
    // An unload during the write has already run its cleanup; an asset made after it would be left
    // in `_downloaded`.
    token.ThrowIfCancellationRequested();
    _downloaded = MakeAsset(GetAssetType(), std::move(content));
    co_return _downloaded;
}

void ExternalAssetRequest::OnUnload() {
    // The new source lets the request be loaded again, since a cancelled one stays cancelled.
    std::exchange(_cancellation, {}).Cancel();
    _content = {};
    // The exchanged pointer lives until the end of the statement, so the object still exists while
    // it is being destroyed.
    DestroyImmediate(std::exchange(_downloaded, nullptr).get());
}

} // namespace VORN::Tarnox
