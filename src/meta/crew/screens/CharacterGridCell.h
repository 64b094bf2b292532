/*
 * Declares the grid cell for characters, which adds a preview image and a selection listener to
 * the shared cell.
 */
#pragma once

#include "meta/crew/screens/ISkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "records/powers/TemporaryMultiplierData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

class ImageLoader;

/// Shows the prepared picture of its character in the last selected outfit.
class CharacterGridCell final : public SkinnableItemGridCell {
public:
    static constexpr std::string_view FallbackImage = "brisk_silhouette";
    /// "{character}_{outfit}_preview_small", lower case.
    static std::string PreviewImageId(std::string_view character, std::string_view outfit);

    void CleanupElement() override;
    ItemSkinIdentifier DisplayedItemIdentifier() const override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Character; }
    std::string GetNotificationPath() const override;
    void UpdateVisuals() override;
    void RefreshSelected(const std::string& displayedSkin) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void DisableCell() override;
    // Repacks the manager's identifier as an item and skin pair for the base cell's selection
    // handling.
    void HandleCharacterChanged(CharacterOutfitIdentifier character);

    // Used without a null check whenever visuals change or the cell is cleaned, so it has to be
    // assigned.
    Ref<ImageLoader> _imageLoader;
};

} // namespace VORN::Tarnox
