/*
 * A first-time popup whose button adds a fixed number of boards to the wallet and then calls
 * NotEnoughCurrencySystem for the same currency. PrepareShow looks that system up and writes the
 * button's label, so it has to run before ButtonAction.
 */
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "meta/store/NotEnoughCurrencySystem.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

/// Explains boards and gives a few.
class FTUEHoverboardSlice final : public FTUEPopupBase {
    VORN_REFLECTED;

    // Used by both the label and the grant, so the 3 named on the button are the 3 added to the
    // wallet.
    static constexpr int FreeHoverboardCount = 3;
    static constexpr std::string_view FtueHoverboardsEntry = "ftueHoverboards";
    static constexpr std::string_view ButtonTextId = "buttonText";

    void PrepareShow() override {
        FTUEPopupBase::PrepareShow();
        _notEnoughCurrencySystem = SystemProvider::Instance()->GetSystem<NotEnoughCurrencySystem>();
        _buttonText->SetText(
            Format(LocalizationHelper::GetFtueText(FtueHoverboardsEntry, ButtonTextId), FreeHoverboardCount));
    }

    void ButtonAction() override {
        // The popup is marked as claimed and sent back first, so its go-back is requested ahead of
        // whatever Show brings up.
        MarkClaimed();
        Close();
        AppManagers::Profiles().Current->Wallet->AddCurrency(CurrencyType::Hoverboards, FreeHoverboardCount,
                                                             RewardOrigin::Run);
        _notEnoughCurrencySystem->Show(CurrencyType::Hoverboards);
    }

    void Close() { UIManager::Navigation().GoBack(); }

    Ref<TextLabel> _buttonText;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
};

VORN_REFLECT(FTUEHoverboardSlice, FTUEPopupBase) {
    FIELD(_buttonText);
    METHOD(Close);
}

} // namespace VORN::Tarnox
