/*
 * Swaps an image's texture and colour as a load starts, stops, succeeds or fails, and turns the
 * spinner meanwhile.
 */
#include "content/assets/TextureLoader.h"

namespace VORN::Tarnox {
namespace {

constexpr float SpinnerDegreesPerSecond = 100;

} // namespace

void TextureLoader::Request(std::string imageId, Shared<Texture> defaultImage) {
    // Stays set for later requests made without a default.
    _defaultImage = std::move(defaultImage);
    Request(std::move(imageId));
}

void TextureLoader::ToogleSpinner(bool activate) {
    _active = activate;
    if (_spinner)
        _spinner->SetEnabled(activate);
}

void TextureLoader::OnRequestStarted() {
    GetOriginalColor();
    ToogleSpinner(true);
    _image->SetColor(_loadingColor);
}

void TextureLoader::OnRequestStopped() {
    if (_image)
        _image->SetColor(_originalColor);
    ToogleSpinner(false);
}

void TextureLoader::OnRequestSuccess(Ref<Texture> asset) {
    // `shared_from_this` needs a texture that a shared pointer already owns; the image then shares
    // it.
    Show(std::static_pointer_cast<Texture>(asset->shared_from_this()));
    ToogleSpinner(false);
}

void TextureLoader::OnRequestError() {
    if (_defaultImage)
        Show(_defaultImage);
    ToogleSpinner(false);
}

void TextureLoader::Update() {
    if (!_active || !_spinner)
        return;
    // Unscaled time keeps the spinner turning while the game is paused or slowed: half a second
    // takes off 50 degrees.
    _rotation -= SpinnerDegreesPerSecond * Time::UnscaledDeltaTime();
    _spinner->GetTransform().SetLocalRotation(AngleAxis(_rotation, Axis::Forward));
}

void TextureLoader::GetOriginalColor() {
    // Taken once only: a request started during another would otherwise record the loading colour
    // as the original.
    if (_originalColor == Color{0, 0, 0, 0})
        _originalColor = _image->GetColor();
}

void TextureLoader::Show(Shared<Texture> texture) {
    _image->SetColor(_originalColor);
    _image->SetTexture(std::move(texture));
}

VORN_REFLECT(TextureLoader, AbstractAssetLoaderBehavior<Texture>) {
    FIELDS(_spinner, _image, _originalColor, _loadingColor, _defaultImage);
}

} // namespace VORN::Tarnox
