#pragma once

#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/crew/widgets/SkinnableItemActionButton.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "records/crew/ItemSkinIdentifier.h"
#include "ui/widgets/MultiStateButton.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AvailableBoard;
class PriceDisplay;

class BoardActionButtonWidget : public SkinnableItemActionButton {
public:
    static constexpr std::string_view UnlockFirstKey = "ui.boards.unlockFirst";

    ItemIdentifier GetItemIdentifier() const override;
    const AvailableBoard* Board() const;
    /// Switches the selected upgrade; the details' second tap on an owned upgrade's button comes here too.
    void OnUpgradeButtonToggled(bool isOn) override;

protected:
    std::string GetButtonType() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectButtonPressed() override;

private:
    VORN_REFLECTED;

    void ShowLockedBanner();
    void ShowTogglePosition();

    Ref<ToggleButton> _turnOnToggle;
    Ref<TextLabel> _lockedText;
    Ref<PriceDisplay> _lockedPrice;
    Color _nextUnlockableColor = Colors::Black; ///< Of the board's name in the locked banner.
};

} // namespace VORN::Tarnox
