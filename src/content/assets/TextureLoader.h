#pragma once

#include "content/assets/AbstractAssetLoaderBehavior.h"
#include "engine/ui/Image.h"

namespace VORN::Tarnox {

/// Shows a texture from the catalogs or from a URL in a raw image, with a spinner while it loads.
class TextureLoader : public AbstractAssetLoaderBehavior<Texture> {
public:
    using AbstractAssetLoaderBehavior::Request;
    /// `defaultImage` is shown when the load fails.
    void Request(std::string imageId, Shared<Texture> defaultImage);
    void ToogleSpinner(bool activate);

private:
    VORN_REFLECTED;

    void OnAwake() override { GetOriginalColor(); }
    void OnRequestStarted() override;
    void OnRequestStopped() override;
    void OnRequestSuccess(Ref<Texture> asset) override;
    void OnRequestError() override;
    void Update() override;

    void GetOriginalColor();
    void Show(Shared<Texture> texture);

    Ref<Image> _spinner;
    Ref<RawImage> _image;
    Color _originalColor{0, 0, 0, 0}; ///< Clear black means the image's own.
    Color _loadingColor{1, 1, 1, 0};
    Shared<Texture> _defaultImage;
    bool _active = false;
    float _rotation = 0; ///< Of the spinner, in degrees.
};

} // namespace VORN::Tarnox
