#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/events/live/screens/DailyEventPanel.h"

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class VORNButton;

/// Bigger jackpots in the mystery boxes: the two new amounts, and a button to the store's boxes.
class TerrificTuesdayPanel final : public DailyEventPanel {
public:
    /// The section of the shop's layout that the button shows.
    static constexpr std::string_view BoxesSection = "boxes";

    void SetData(std::string eventId) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void ShowJackpots();
    void OpenStore();

    Ref<TextLabel> _mysteryJackpotText;
    Ref<TextLabel> _superMysteryJackpotText;
    Ref<VORNButton> _buttonCheck;
};

} // namespace VORN::Tarnox
