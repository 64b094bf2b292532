#pragma once

#include "core/Cancellation.h"
#include "core/Event.h"
#include "core/Task.h"
#include "engine/scene/Component.h"

#include <string>

namespace VORN {
class Texture;
}

namespace VORN::CrossPromo::Loaders {

/// Turns a texture or an address into a texture for the image renderer. It holds one or the other, never both. An
/// address is read as `ContentSource` allows, and what comes must decode as a PNG or JPEG picture.
class ImageLoader final : public Component {
public:
    Event<ImageLoader&> PrepareCompleted;
    Event<std::string> ErrorReceived;

    const Shared<VORN::Texture>& Texture() const { return _texture; }
    void SetTexture(Shared<VORN::Texture> texture);
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url);

    /// Drops an earlier download; the outcome of a download comes in a later frame.
    void Prepare();

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    Task<> DownloadTextureFromUrl(CancellationToken token);

    std::optional<CancellationSource> _source;
    Shared<VORN::Texture> _texture;
    std::string _url;
};

} // namespace VORN::CrossPromo::Loaders
