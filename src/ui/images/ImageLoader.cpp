/*
 * Shows a requested sprite on an image, with a loading colour and a turning spinner while it
 * waits. The request hooks drive it: a start captures the image's own colour and tints it, and
 * Show puts that colour back with the new sprite.
 */
#include "ui/images/ImageLoader.h"

#include "engine/ui/Image.h"

namespace VORN::Tarnox {

void ImageLoader::Request(std::string imageId, Shared<Sprite> defaultImage) {
    // Set before the request, so an error raised during it finds the new default.
    _defaultImage = std::move(defaultImage);
    Request(std::move(imageId));
}

void ImageLoader::Clear() {
    Show(_defaultImage);
    Clean();
}

void ImageLoader::CaptureImage() {
    if (!_image)
        _image = GetComponent<Image>();
    // Clear means not captured yet; a later request must not take the loading colour for the own
    // one.
    if (_image && _originalColor == Colors::Clear)
        _originalColor = _image->GetColor();
}

void ImageLoader::Show(Shared<Sprite> sprite) {
    // The own colour is taken only at creation and as a request starts: here the image may wear the loading colour.
    if (!_image)
        _image = GetComponent<Image>();
    _image->SetColor(_originalColor);
    _image->SetSprite(std::move(sprite));
}

void ImageLoader::OnRequestStarted() {
    CaptureImage();
    SetSpinning(true);
    _image->SetColor(_loadingColor);
}

void ImageLoader::OnRequestStopped() {
    if (_image)
        _image->SetColor(_originalColor);
    SetSpinning(false);
}

void ImageLoader::OnRequestSuccess(Ref<Sprite> asset) {
    Show(std::static_pointer_cast<Sprite>(asset->shared_from_this()));
    SetSpinning(false);
}

void ImageLoader::OnRequestError() {
    // Without a default the sprite stays as it was.
    if (_defaultImage)
        Show(_defaultImage);
    SetSpinning(false);
}

void ImageLoader::SetSpinning(bool spinning) {
    _active = spinning;
    if (_spinner)
        _spinner->SetEnabled(spinning);
}

void ImageLoader::Update() {
    constexpr float DegreesPerSecond = 100;
    if (!_active || !_spinner)
        return;
    // Unscaled time keeps the spinner turning while the game's time is paused; a full turn takes
    // 3.6 seconds.
    _rotation -= DegreesPerSecond * Time::UnscaledDeltaTime();
    _spinner->GetTransform().SetLocalEulerAngles({0, 0, _rotation});
}

VORN_REFLECT(ImageLoader, AbstractAssetLoaderBehavior<Sprite>) {
    FIELDS(_spinner, _image, _loadingColor, _defaultImage);
    METHOD(Clear);
}

} // namespace VORN::Tarnox
