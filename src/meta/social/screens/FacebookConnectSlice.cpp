#include "meta/social/screens/FacebookConnectSlice.h"

#include "core/Reflect.h"
#include "meta/shared/firsttime/FTUEPopups.h"
#include "meta/social/CloudSaveFlow.h"
#include "meta/social/CloudSaveProviderWidget.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextClickLink.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

void FacebookConnectSlice::PrepareShow() {
    Slice::PrepareShow();
    _connectFacebookWidget->RefreshState();
    _descriptionText->SetKey(
        std::string(AppManagers::Profiles().Current->AllowsSocialRewards() ? DescriptionKey : DescriptionNoRewardKey));
    _clickLink->OnLinkClicked.Add(this, &FacebookConnectSlice::HandleOnLinkClicked);
    _cloudSaveWidget->SocialProviderWidget()->RefreshState();
    _cloudSaveWidget->RefreshVisuals();
}

void FacebookConnectSlice::Hide() {
    Slice::Hide();
    _clickLink->OnLinkClicked.Remove(this, &FacebookConnectSlice::HandleOnLinkClicked);
}

// The link comes from a text, which may have been downloaded: only web and mail addresses open.
void FacebookConnectSlice::HandleOnLinkClicked(const std::string& link, int) {
    Platform::UrlOpener::Open(link);
}

/// Back twice, to where the popup came from, then the settings with their cloud-save block.
class FTUECloudSave final : public FTUEPopupBase {
    void ButtonAction() override {
        FTUEPopupBase::ButtonAction();
        UIManager::Navigation().GoBack();
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSettingsView);
    }
};

/// To the friends leaderboard once Facebook is connected, else to the invitation to connect it.
class FTUEFacebook final : public FTUEPopupBase {
    void ButtonAction() override {
        FTUEPopupBase::ButtonAction();
        UIManager::Navigation().QueueNavigation(AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook)
                                                    ? ViewConfigIds::UiTopRunAndLeaderboardsView
                                                    : ViewConfigIds::UiFacebookConnectPopupView);
    }
};

VORN_REFLECT(FacebookConnectSlice, Slice) {
    FIELDS(_cloudSaveWidget, _connectFacebookWidget, _descriptionText, _clickLink);
}
VORN_REFLECT(FTUECloudSave, FTUEPopupBase) {}
VORN_REFLECT(FTUEFacebook, FTUEPopupBase) {}

} // namespace VORN::Tarnox
