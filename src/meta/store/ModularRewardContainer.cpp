/*
 * Holds what the reward containers share: finding the item visuals and writing or hiding the name
 * label. Derived classes call the base SetData first, then use these helpers on their own data.
 */
#include "meta/store/ModularRewardContainer.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

namespace {

using OptionalParts::SetActive;

} // namespace

void ModularRewardContainer::SetData(const RewardItemData&) {
    // Looked up once and kept; while the provider or the system is missing the reference stays
    // null, and the next SetData tries again.
    if (!_itemVisualsSystem)
        if (const auto systems = SystemProvider::Instance())
            _itemVisualsSystem = systems->GetSystem<UIItemVisualsSystem>();
}

bool ModularRewardContainer::HideNameIfAsked() {
    if (_nameDisplayMode != NameDisplayMode::HideName)
        return false;
    SetActive(_nameText, false);
    return true;
}

void ModularRewardContainer::SetNameText(std::function<std::string()> text) {
    if (!_nameText)
        return;
    // Switches the label back on in case an earlier reward hid it, so a caller that honours
    // HideName must call HideNameIfAsked after this, or skip this when it returns true.
    SetActive(_nameText, true);
    _nameText->SetText(std::move(text));
}

VORN_ENUM(NameDisplayMode, None, HideName, ShowNameWithAmount, ShowRewardText, ShowOnlyAmount);
VORN_REFLECT(ModularRewardContainer, Component) {
    FIELDS(_nameText, _iconImage, _nameDisplayMode);
}

} // namespace VORN::Tarnox
