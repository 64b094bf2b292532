#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "meta/store/widgets/PromotionInfoItem.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class UIElementSpawner;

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
