#pragma once

#include "engine/scene/Component.h"
#include "records/economy/RewardItemData.h"
#include <vector>

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextLocalized;
class UIElementSpawner;
class UIItemVisualsSystem;

/// One line of a bundle's contents: a box by its name, currencies and multipliers by amount with an icon, characters
/// and boards by name with a mark once the player owns them.
class PromotionInfoItem final : public Component {
public:
    void SetData(const RewardItemData& item);
    /// Owned rows take the owned colours; the others get back the colours they were authored with.
    void SetOwned(bool owned);

private:
    VORN_REFLECTED;

    void RememberOriginalColors();

    Color _ownedTextColor{0, 0, 0, 0};
    Color _ownedBGColor{0, 0, 0, 0};
    Color _originalColor; ///< The label's authored colour, taken before the first row is marked.
    Ref<RichTextLocalized> _text;
    Ref<TextLabel> _TMP_Text; ///< The same label.
    Ref<Image> _icon;
    Ref<SceneObject> _ownedIndicator;
    Ref<Image> _backgroundImage; ///< May be unset.
    Ref<UIItemVisualsSystem> _itemVisualsSystem;
    Color _originalBackgroundColor;
    bool _originalColorsKnown = false;
};

} // namespace VORN::Tarnox
