/*
 * Sets the text of a plain banner; placement, clip and hiding all come from Dropdown. Initialize
 * needs the label to be assigned.
 */
#include "meta/base/banners/GenericDropdown.h"

#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void GenericDropdown::Initialize(std::string_view text) {
    _labelText->SetText(text);
}
VORN_REFLECT(GenericDropdown, Dropdown) {
    FIELD(_labelText);
}

} // namespace VORN::Tarnox
