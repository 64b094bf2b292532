#pragma once

#include "meta/rewards/LootTableVisualization.h"
#include "meta/rewards/screens/VisualLootEntryWidget.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UIItemVisualsSystem;

/// The popup "ui_loot_box_content_popup_view": the possible contents of the box of its
/// `LootTableContentPopupStateInfo`, commons first. Without that payload it stays empty.
class LootBoxContentPopupSlice final : public Slice {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<Transform> _content;
    Ref<VisualLootEntryWidget> _lootTableEntryWidgetTemplate;
    Ref<RichTextLocalized> _lootBoxTypeText;
    Ref<UIItemVisualsSystem> _uIItemVisualsSystem;
    Ref<Image> _boxImage;
};

} // namespace VORN::Tarnox
