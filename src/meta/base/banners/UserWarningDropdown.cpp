/*
 * Fills a warning banner with header, description and an optional picture, and keeps a copy for
 * later comparison.
 */
#include "meta/base/banners/UserWarningDropdown.h"

#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void UserWarningDropdown::Initialize(const UserWarning& info) {
    _info = info;
    _headerText->SetText(info.Header);
    _descriptionText->SetText(info.Description);
    // Cleared first, so that a warning without a picture does not keep the one requested before
    // it.
    _imageLoader->Clear();
    _imageContainer->SetActive(!info.ImageKey.empty());
    if (!info.ImageKey.empty())
        _imageLoader->Request(info.ImageKey);
}
VORN_REFLECT(UserWarningDropdown, Dropdown) {
    FIELDS(_headerText, _descriptionText, _imageLoader, _imageContainer);
}

} // namespace VORN::Tarnox
