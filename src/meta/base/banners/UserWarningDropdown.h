/*
 * A banner for user warnings that remembers what it was last filled with.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/signals/UserWarning.h"
#include "meta/base/banners/Dropdown.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;

class UserWarningDropdown final : public Dropdown {
public:
    void Initialize(const UserWarning& info);
    // Compares header, description and image key with the last Initialize; a difference in one of
    // them is enough to make it false.
    bool Equals(const UserWarning& info) const {
        return _info.Header == info.Header && _info.Description == info.Description && _info.ImageKey == info.ImageKey;
    }

private:
    VORN_REFLECTED;
    Ref<TextLabel> _headerText;
    Ref<TextLabel> _descriptionText;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _imageContainer;
    UserWarning _info;
};

} // namespace VORN::Tarnox
