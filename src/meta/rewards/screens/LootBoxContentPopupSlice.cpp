/*
 * Fills a popup with the possible contents of one loot box. PrepareShow clears the lines of the
 * last showing, reads the box from the navigation payload, sets its name and icon, then makes one
 * copy of the template line for each entry of the visualized loot table. The template sits out the
 * clearing, because later lines are copied from it.
 */
#include "meta/rewards/screens/LootBoxContentPopupSlice.h"

#include "core/Instance.h"
#include "core/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/screens/VisualLootEntryWidget.h"
#include "records/AppManagers.h"
#include "records/economy/Currency.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/RewardItemData.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/RichTextLocalized.h"

#include <cmath>

namespace VORN::Tarnox {

namespace {

void SetText(const Ref<RichTextLocalized>& label, BaseLocalized::TextProvider text) {
    if (label)
        label->SetText(std::move(text));
}
} // namespace

void LootBoxContentPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    const auto systems = SystemProvider::Instance();
    _uIItemVisualsSystem = systems ? systems->GetSystem<UIItemVisualsSystem>() : nullptr;
    // A popup prepared again lists afresh.
    if (_content)
        for (const Ref<VisualLootEntryWidget>& line :
             _content->Owner().GetComponentsInChildren<VisualLootEntryWidget>())
            if (line != _lootTableEntryWidgetTemplate)
                Destroy(&line->Owner());
    // The old lines are gone by now, so a return from here on leaves the list without entries from
    // another box.
    const auto info = Payload<LootTableContentPopupStateInfo>();
    if (!info || !info->LootBoxData)
        return;
    const LootBoxData& box = *info->LootBoxData;
    // The name is copied into the provider, which may thus run after this call without needing the
    // box.
    SetText(_lootBoxTypeText, [name = box.Name] { return AppManagers::Localization().GetString(name); });
    if (_boxImage && _uIItemVisualsSystem)
        _boxImage->SetSprite(_uIItemVisualsSystem->GetLootBoxIcon(box.VisualId));
    const auto table = box.LootTable();
    if (!table || !_lootTableEntryWidgetTemplate || !_content)
        return;
    for (const LootTableVisualEntry& entry : LootTableVisualizationHelper::GetLootTableVisualization(*table)) {
        const Ref<SceneObject> line = Instantiate(&_lootTableEntryWidgetTemplate->Owner(), _content.Get());
        // A copy takes over the template's own active flag, so a line made from an inactive
        // template must be switched on.
        line->SetActive(true);
        line->GetComponent<VisualLootEntryWidget>()->Populate(entry);
    }
}
VORN_REFLECT(LootBoxContentPopupSlice, Slice) {
    FIELDS(_content, _lootTableEntryWidgetTemplate, _lootBoxTypeText, _boxImage);
}

} // namespace VORN::Tarnox
