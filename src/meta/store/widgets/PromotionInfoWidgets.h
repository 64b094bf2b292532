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

/// A small panel at a bundle's info button that lists what the bundle holds, one row to each item.
class PromotionInfoWidget final : public Component {
public:
    /// Shows the panel at the reference (when both it and the anchor exist); the rows are built again only for
    /// another list than the one last shown.
    void SetData(const RewardList& productItemDatas, Ref<Transform> referenceTransform);
    void Close();
    bool IsOpen() const;
    const std::vector<Ref<PromotionInfoItem>>& Rows() const { return _instantiatedRows; }

private:
    VORN_REFLECTED;

    void ApplyPromotionData(const RewardList& productItemDatas);

    Ref<PromotionInfoItem> _productInfoItemTemplate;
    Ref<Transform> _positionRoot; ///< May be unset; then the panel stays where it was authored.
    Ref<SceneObject> _canvasRootObject;
    std::vector<Ref<PromotionInfoItem>> _instantiatedRows;
    Ref<UIElementSpawner> _spawner;
    RewardList _lastDisplayedProducts; ///< The same items, not equal ones, keep the rows.
};

} // namespace VORN::Tarnox
