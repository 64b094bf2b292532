#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/events/live/screens/DailyEventPanel.h"

namespace VORN {

class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterRenderImage;
class HoverboardRenderImage;
class VORNButton;
struct RewardItemData;

/// A character or board in the shop for the day, turning in 3D, with a button to its screen.
class WildWednesdayPanel final : public DailyEventPanel {
public:
    static constexpr const char* CharacterCrewTextKey = "ui.dailyEvents.characterCrew";
    static constexpr const char* BoardCollectionTextKey = "ui.dailyEvents.boardCollection";

    void SetData(std::string eventId) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) override;
    void Cleanup() override;

    /// Null until a product is shown.
    const Shared<RewardItemData>& EventProductItem() const { return _eventProductItem; }

protected:
    std::string GetHeadlineText() const override;
    std::string GetDescriptionText() const override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    /// Throws when the event has no product.
    Shared<RewardItemData> FindEventProduct() const;
    void ShowProduct();
    void OpenProduct();

    Ref<VORNButton> _vornButton;
    Ref<CharacterRenderImage> _characterRender;
    Ref<HoverboardRenderImage> _boardRender;
    Shared<RewardItemData> _eventProductItem;
};

} // namespace VORN::Tarnox
