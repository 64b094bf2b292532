#pragma once

#include "content/assets/AbstractAssetLoaderBehavior.h"
#include "engine/render/Sprite.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// Loads a sprite by its id into an image, with a spinner meanwhile.
class ImageLoader : public AbstractAssetLoaderBehavior<Sprite> {
public:
    using AbstractAssetLoaderBehavior::Request;
    /// `defaultImage` is shown if the load fails.
    void Request(std::string imageId, Shared<Sprite> defaultImage);
    /// Back to the default sprite.
    void Clear();

protected:
    void OnAwake() override { CaptureImage(); }
    void OnRequestStarted() override;
    void OnRequestStopped() override;
    void OnRequestSuccess(Ref<Sprite> asset) override;
    void OnRequestError() override;

    Ref<Image> _image; ///< Left empty, the one on this object.

private:
    VORN_REFLECTED;

    void Update() override;
    void CaptureImage();
    void Show(Shared<Sprite> sprite);
    void SetSpinning(bool spinning);

    Ref<Image> _spinner; ///< May be unset.
    Color _loadingColor{1, 1, 1, 0};
    Shared<Sprite> _defaultImage;

    Color _originalColor = Colors::Clear;
    bool _active = false;
    float _rotation = 0;
};

} // namespace VORN::Tarnox
