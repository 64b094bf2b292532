/*
 * Fills a popup with one promotion and follows it from impression to click. PrepareShow subscribes
 * to the presenter and the player, presents the video or image of the payload, then sets up
 * buttons and texts and logs the impression. Play state reports from the presenter mute the game's
 * own sound while a video runs and restore it afterwards. Renderer errors lead to the preview
 * image and a message, while the close and action buttons go on working. The impression id ties
 * the logged events of one showing together.
 */
#include "meta/ads/screens/CrossPromoSlice.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "meta/ads/controls/VideoPlayerPlayButtonWidget.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "meta/ads/crosspromo/CrossPromoPresenter.h"
#include "meta/ads/crosspromo/CrossPromoStateInfo.h"
#include "meta/ads/crosspromo/CrossPromotionDataEvent.h"
#include "meta/ads/crosspromo/RenderNotFoundException.h"
#include "meta/ads/crosspromo/VideoXpRenderer.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "records/ads/LinkData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/profile/SettingsModel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigLibrary.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// Null when no profile is current, so callers must check before they mute or restore.
SettingsModel* Settings() {
    const auto profile = AppManagers::Profiles().Current;
    return profile ? profile->Settings.get() : nullptr;
}

// Without link data there is no value at all, which differs from link data whose id is empty.
std::optional<std::string> SchemaOf(const CrossPromotionPopupEntry& entry) {
    if (entry.LinkData)
        return entry.LinkData->SchemaId;
    return std::nullopt;
}

} // namespace

void CrossPromoSlice::PrepareShow() {
    Slice::PrepareShow();
    // Holds for a showing whose presenter gives no id; Prepare replaces it when there is one.
    _impressionUuid = CrossPromotionDataEvent::GetImpressionUuid();
    _followed = false;
    // Removing before adding leaves one subscription each when the screen is prepared again;
    // otherwise a handler would run twice per event.
    _presenter->OnRendererError.RemoveAll(this);
    _presenter->OnXPromoPlaying.RemoveAll(this);
    _presenter->OnXPromoClosed.RemoveAll(this);
    _presenter->OnRendererError.Add(this, &CrossPromoSlice::HandleRendererError);
    _presenter->OnXPromoPlaying.Add(this, &CrossPromoSlice::HandleVideoPlayStateChanged);
    _presenter->OnXPromoClosed.Add(this, &CrossPromoSlice::UnmuteIfNeeded);
    if (_renderer) {
        _renderer->Player().OnPrepared.RemoveAll(this);
        _renderer->Player().OnError.RemoveAll(this);
        _renderer->Player().OnPrepared.Add(this, &CrossPromoSlice::OnPlayerPrepared);
        _renderer->Player().OnError.Add(this, &CrossPromoSlice::OnPlayerErrorReceived);
    }

    _info = Payload<CrossPromoStateInfo>();
    if (_info) {
        try {
            if (_info->IsVideo()) {
                // Stays hidden until OnPlayerPrepared, so the video's image does not appear before
                // there is a prepared video.
                if (_videoRendererImage)
                    _videoRendererImage->Owner().SetActive(false);
                Prepare(_info->VideoData, _videoContainer);
                ShowPreviewImage();
                const SettingsModel* settings = Settings();
                // The video is silent only when both settings are off: sound off with music on
                // still plays it aloud, and so does a missing profile.
                _presenter->MuteRenderer(settings && !settings->SoundEnabled && !settings->MusicEnabled);
            } else if (_info->IsImage()) {
                Prepare(_info->ImageData, _imageContainer);
            }
            // A payload without either shows its texts and buttons alone.
        } catch (const CrossPromo::RenderNotFoundException& error) {
            EngineLog::Warning(error.what());
            HandleRendererError(error.what());
        }
    }
    // Must come before SetupTexts, which picks the action button's label by it.
    _isSeedGameInstalled = IsSeedGameInstalled();
    SetupButton();
    SetupTexts();

    // Logged after Prepare, which may have changed the impression id; sent earlier, it could carry
    // another id than the click.
    if (_info && _info->Entry) {
        const CrossPromotionPopupEntry& entry = *_info->Entry;
        AppManagers::Analytics().LogEvent(
            CrossPromotionDataEvent::AsImpression(entry.Id, entry.CreativeId, SchemaOf(entry), _impressionUuid));
    }
}

// Works on both video and image data, and needs `_info` to be set. An exception that leaves it
// skips the id and the automatic start.
template <class T>
void CrossPromoSlice::Prepare(T data, const Ref<SceneObject>& container) {
    if (container)
        container->SetActive(true);
    _presenter->Present(Log::Null(), std::move(data), _info->ToCrossPromoData(),
                        &CrossPromo::CrossPromoManager::Instance());
    // The showing's events carry the id that its link carries, so that a click joins its impression.
    if (const auto& shown = _presenter->CurrentImpression().Id)
        _impressionUuid = *shown;
    if (_info->AutoPlay && _playButton)
        _playButton->ForcePlayClick();
}

// HandleRendererError calls this for every kind of content, so payloads without a video, or none
// at all, must pass through without effect. The preview comes from an asset key or from a URL, the
// latter together with the entry's id.
void CrossPromoSlice::ShowPreviewImage() {
    if (!_info || !_info->IsVideo() || !_playButton)
        return;
    if (_info->IsAddressableVideoPreview())
        _playButton->InitializeAddressable(_info->VideoPreviewImageKey, _info->AllowReplay);
    else
        _playButton->InitializeUrl(_info->Entry ? _info->Entry->Id : "", _info->VideoPreviewImageUrl,
                                   _info->AllowReplay);
}

bool CrossPromoSlice::IsSeedGameInstalled() const {
    // Without an entry, link data or a schema id there is nothing to ask the device about, and the
    // game counts as not installed.
    if (!_info || !_info->Entry || !_info->Entry->LinkData || _info->Entry->LinkData->SchemaId.empty())
        return false;
    return AppUserAttribution::CanOpenUrl(_info->Entry->LinkData->SchemaId);
}

void CrossPromoSlice::SetupButton() {
    ListenToBackKey([this] { HandleCloseClick(); });
    // The buttons keep listening while a message covers the screen, which hides it for a while.
    _closeButton->OnClick.RemoveAll(this);
    _actionButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.Add(this, &CrossPromoSlice::HandleCloseClick);
    _actionButton->OnClick.Add(this, &CrossPromoSlice::HandleActionButtonClick);
}

void CrossPromoSlice::SetupTexts() {
    if (!_info || !_info->Entry)
        return;
    const LocalizationManager& texts = AppManagers::Localization();
    const CrossPromotionPopupEntry& entry = *_info->Entry;
    // A player who has the game sees the shared play text; others see the entry's own button text.
    _actionButtonText->SetText(texts.GetString(_isSeedGameInstalled ? PlayTextKey : entry.ButtonTextKey));
    _headerText->SetText(texts.GetString(entry.HeadlineKey));
    _bodyText->SetText(texts.GetString(entry.BodyTextKey));
}

void CrossPromoSlice::OnDestroy() {
    // The screen may go while its video still plays; without this the temporary mute would outlast
    // it.
    UnmuteIfNeeded();
    if (_closeButton)
        _closeButton->OnClick.RemoveAll(this);
    if (_actionButton)
        _actionButton->OnClick.RemoveAll(this);
    if (_presenter) {
        _presenter->OnRendererError.RemoveAll(this);
        _presenter->OnXPromoPlaying.RemoveAll(this);
        _presenter->OnXPromoClosed.RemoveAll(this);
    }
    if (_renderer) {
        _renderer->Player().OnPrepared.RemoveAll(this);
        _renderer->Player().OnError.RemoveAll(this);
    }
}

void CrossPromoSlice::HandleCloseClick() {
    UIManager::Navigation().GoBack();
}

void CrossPromoSlice::HandleActionButtonClick() {
    // The exchange returns the old value: the first click reads false and goes on, a second reads
    // true and stops, so neither the click event nor the reward is repeated. PrepareShow clears
    // the flag for the next showing.
    if (std::exchange(_followed, true))
        return;
    if (_info && _info->Entry) {
        const CrossPromotionPopupEntry& entry = *_info->Entry;
        AppManagers::Analytics().LogEvent(
            CrossPromotionDataEvent::AsClick(entry.Id, entry.CreativeId, SchemaOf(entry), _impressionUuid));
    }
    // The presenter follows the link before the screen goes back, and the reward is requested
    // last. Closing or the back key only goes back and asks for no reward.
    _presenter->OnActionButtonClicked();
    UIManager::Navigation().GoBack();
    if (_info && _info->Entry)
        AppManagers::CrossPromotions().GiveRewardIfApplicable(_info->Entry);
}

void CrossPromoSlice::HandleVideoPlayStateChanged(bool playing) {
    playing ? MuteIfNeeded() : UnmuteIfNeeded();
}

// `_muted` pairs each temporary mute with one restore: the reports true, true, false mute once and
// restore once. It stays false when no profile was there to mute.
void CrossPromoSlice::MuteIfNeeded() {
    if (!_info || !_info->IsVideo() || _muted)
        return;
    if (SettingsModel* settings = Settings()) {
        settings->MuteTemporary();
        _muted = true;
    }
}

void CrossPromoSlice::UnmuteIfNeeded() {
    if (!_muted)
        return;
    // Cleared even if the profile has gone meanwhile, so a later call does not try again.
    _muted = false;
    if (SettingsModel* settings = Settings())
        settings->RestoreFromTemporaryMute();
}

// Reached from the presenter's event and from the catch in PrepareShow. It brings the preview back
// and turns the play button off, as there is nothing to play.
void CrossPromoSlice::HandleRendererError(const std::string& error) {
    EngineLog::Warning("A promotion could not be shown: " + error);
    ShowPreviewImage();
    if (_playButton)
        _playButton->SetButtonActiveState(false);
    ShowErrorDialogue();
}

void CrossPromoSlice::ShowErrorDialogue() {
    // Errors may come while the screen is still being shown; the message follows once that is done.
    StartRoutine(ShowErrorDialogueLater());
}

Routine CrossPromoSlice::ShowErrorDialogueLater() {
    co_await NextFrame{};
    const LocalizationManager& texts = AppManagers::Localization();
    ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsMessage(
        texts.GetString(ErrorHeadlineKey), texts.GetString(ErrorBodyKey), UIDialogWindowHelper::DefaultOKText()));
}

// Only reports the error; the message to the player comes from HandleRendererError.
void CrossPromoSlice::OnPlayerErrorReceived(const std::string& message) {
    FirebaseCrashlyticsWrapper::LogTarnoxException("Error showing xpromo video: " + message);
}

void CrossPromoSlice::OnPlayerPrepared() {
    if (_videoRendererImage)
        _videoRendererImage->Owner().SetActive(true);
}

VORN_REFLECT(CrossPromoSlice, Slice) {
    FIELDS(_presenter, _playButton, _closeButton, _actionButton, _actionButtonText, _headerText, _bodyText,
           _videoContainer, _imageContainer, _renderer, _videoRendererImage);
}

} // namespace VORN::Tarnox
