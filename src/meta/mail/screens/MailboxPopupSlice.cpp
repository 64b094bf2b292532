/*
 * Shows one mail in a popup and carries out what the player does with it. PrepareShow takes the
 * mail from the navigation payload and DisplayMail fills the widgets. The buttons and the back key
 * then lead to Claim or to MarkAsReadAndClose, the link button by way of a dialog about leaving
 * the game. Closing goes through Close, which queues a single step back. Two flags guard the
 * handlers: _busy while a mail box request is awaited, and _closing from the first Close until the
 * next PrepareShow.
 */
#include "meta/mail/screens/MailboxPopupSlice.h"

#include "content/assets/TextureLoader.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/mail/screens/MailAssets.h"
#include "meta/mail/screens/MailboxNavigationStateInfo.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/store/ModularRewardWidget.h"
#include "platform/UrlOpener.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/navigation/ViewConfigLibrary.h"
#include "ui/widgets/VORNButton.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

// A mail's text may be a localization key or plain text: where no entry exists, the string itself
// is shown.
std::string TextOf(const std::string& keyOrText) {
    return AppManagers::Localization().GetOrDefault(keyOrText, keyOrText);
}

/// Only web pages leave the game from a mail.
bool IsWebLink(std::string_view link) {
    // Lowered on a copy, so a scheme in capitals also counts. The cast to unsigned char is needed
    // because std::tolower is undefined for negative values, which bytes outside ASCII can have as
    // plain char.
    std::string lower(link);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.starts_with("https://") || lower.starts_with("http://");
}

} // namespace

Shared<MailboxNavigationStateInfo> MailboxPopupSlice::GetStateInfo(Shared<Mail> mail) {
    auto info = New<MailboxNavigationStateInfo>();
    info->Mail = std::move(mail);
    return info;
}

// Integer division finds how often each side fits into the limit, and the smaller count wins. A
// 300 by 200 picture gives min(3, 5) = 3 and is laid out at 900 by 600; one of 600 by 100 gives
// min(1, 10) = 1 and keeps its size.
std::pair<float, float> MailboxPopupSlice::PictureLayoutSize(int width, int height) {
    // This also keeps the divisions below from dividing by zero.
    if (width <= 0 || height <= 0)
        return {0.f, 0.f};
    // Whole multiples only: a side over the limit gives a scale of 0, and so no room at all.
    const int scale = std::min(MaxPictureSide / width, MaxPictureSide / height);
    return {static_cast<float>(width * scale), static_cast<float>(height * scale)};
}

void MailboxPopupSlice::PrepareShow() {
    Slice::PrepareShow();
    _closing = false;
    if (const auto systems = SystemProvider::Instance())
        _rewardViewSystem = systems->GetSystem<RewardViewSystem>();
    if (const auto info = Payload<MailboxNavigationStateInfo>(); info && info->Mail)
        DisplayMail(info->Mail);
    // Handlers from an earlier show go first; if they stayed, one click would run its handler
    // twice.
    _claimButton->OnClick.RemoveAll(this);
    _acceptButton->OnClick.RemoveAll(this);
    _openLinkButton->OnClick.RemoveAll(this);
    _claimButton->OnClick.Add(this, &MailboxPopupSlice::HandleClaimClick);
    _acceptButton->OnClick.Add(this, &MailboxPopupSlice::HandleAcceptClick);
    _openLinkButton->OnClick.Add(this, &MailboxPopupSlice::HandleOpenLink);
    if (_closeButton) {
        _closeButton->OnClick.RemoveAll(this);
        _closeButton->OnClick.Add(this, &MailboxPopupSlice::HandleCloseClick);
    }
    ListenToBackKey([this] { MarkAsReadAndClose(); });
}

void MailboxPopupSlice::PrepareHide() {
    Slice::PrepareHide();
}

void MailboxPopupSlice::OnDestroy() {
    // Claim may have left a handler on the reward system, which must not call into a destroyed
    // popup.
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
}

// Hides all optional parts first and then turns on those this mail needs, so it can be called
// again for another mail. The mail must not be null. A gift takes precedence over a link: with
// attachments the link button stays hidden.
void MailboxPopupSlice::DisplayMail(Shared<Mail> mail) {
    _currentMail = std::move(mail);
    const Mail& current = *_currentMail;
    _attachmentGroup->SetActive(false);
    _claimButton->Owner().SetActive(false);
    _acceptButton->Owner().SetActive(false);
    _openLinkButton->Owner().SetActive(false);
    _dynamicImageContainer->Owner().SetActive(false);
    for (const Ref<ModularRewardWidget>& widget : _createdAttachments)
        if (widget)
            Destroy(&widget->Owner());
    _createdAttachments.clear();

    _headerText->SetText(TextOf(current.Header));
    _bodyText->SetText(TextOf(current.Body));

    if (current.HasAttachments()) {
        _attachmentGroup->SetActive(true);
        (current.IsRead ? _acceptButton : _claimButton)->Owner().SetActive(true);
        for (const Shared<RewardItemData>& reward : current.Attachments) {
            // The clone goes beside its template, under the same parent. Only clones are kept in
            // _createdAttachments, so the next call destroys them and leaves the template.
            const Ref<ModularRewardWidget> widget =
                Instantiate(_attachment.Get(), _attachment->Owner().GetTransform().Parent());
            widget->Owner().SetActive(true);
            widget->SetRenderElements(_3dModelCamera, _3dModelRoot);
            widget->SetData(*reward);
            _createdAttachments.push_back(widget);
        }
        _acceptText->SetText(UIDialogWindowHelper::DefaultOKText());
    } else {
        // The label may be a key or plain text: a key with no entry is shown as it stands, and a
        // mail without a label falls back to the default OK text.
        const std::string fallback =
            current.LinkLabel.empty() ? UIDialogWindowHelper::DefaultOKText() : current.LinkLabel;
        const std::string label = AppManagers::Localization().GetOrDefault(current.LinkLabel, fallback);
        if (current.HasLink()) {
            _openLinkButton->Owner().SetActive(true);
            _openLinkText->SetText(label);
        } else {
            _acceptButton->Owner().SetActive(true);
            _acceptText->SetText(label);
        }
    }

    // Cleared even when no picture follows, so that the last mail's does not stay. A picture with
    // a URL is requested under the mail's ID, one without by its own key, and the check below
    // makes the same choice.
    _dynamicImage->Clean();
    if (const Shared<ImageReference>& picture = current.BodyImageReference;
        picture && CanShowMailAsset<Texture>(picture->URL.empty() ? picture->Key : current.ID, picture->URL)) {
        _dynamicImageContainer->Owner().SetActive(true);
        const auto [width, height] = PictureLayoutSize(picture->Width, picture->Height);
        _dynamicImageContainer->SetPreferredWidth(width);
        _dynamicImageContainer->SetPreferredHeight(height);
        if (picture->URL.empty())
            _dynamicImage->Request(picture->Key);
        else
            _dynamicImage->RequestExternal(current.ID, picture->URL);
    }
}

void MailboxPopupSlice::UpdateSlice() {
    Slice::UpdateSlice();
    // A picture named without a size takes its own, once it is there.
    if (!_currentMail || !_currentMail->BodyImageReference || !_dynamicImageContainer->Owner().ActiveSelf())
        return;
    const ImageReference& picture = *_currentMail->BodyImageReference;
    // DisplayMail has already applied a size that the mail gives.
    if (picture.Width > 0 && picture.Height > 0)
        return;
    // There is no texture until the picture has loaded, so this is tried again at the next update.
    if (const Ref<RawImage> image = _dynamicImage->Owner().GetComponent<RawImage>(); image && image->GetTexture()) {
        const auto [width, height] = PictureLayoutSize(image->GetTexture()->Width(), image->GetTexture()->Height());
        _dynamicImageContainer->SetPreferredWidth(width);
        _dynamicImageContainer->SetPreferredHeight(height);
    }
}

void MailboxPopupSlice::HandleClaimClick() {
    if (_busy || _closing || !_currentMail)
        return;
    // DisplayMail offers the claim button only for an unread gift, so a mail that is read by now
    // changed while it was on display, and nothing is left to claim.
    if (_currentMail->IsRead) {
        StartRoutine(CloseNextFrame());
        return;
    }
    StartRoutine(Claim());
}

Routine MailboxPopupSlice::Claim() {
    // Set before the wait, so that a second click cannot start another claim.
    _busy = true;
    ThinkingOverlay::Show();
    _pendingRewards = co_await AppManagers::MailBox().ClaimMail(_currentMail);
    ThinkingOverlay::Hide();
    _busy = false;
    if (_pendingRewards.empty() || !_rewardViewSystem) {
        Close();
        co_return;
    }
    // The popup now stays until the last reward has been shown. Removing before adding keeps a
    // single handler, and the exchange leaves _pendingRewards empty.
    _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    _rewardViewSystem->OnLastRewardShown.Add(this, &MailboxPopupSlice::HandleLastRewardShown);
    _rewardViewSystem->ShowMultipleRewardViews(std::exchange(_pendingRewards, {}), RewardPlacement::Default);
}

void MailboxPopupSlice::HandleLastRewardShown() {
    // Unsubscribed first, so that rewards shown later for other reasons do not reach this popup.
    _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    Close();
}

void MailboxPopupSlice::MarkAsReadAndClose() {
    if (_busy || _closing || !_currentMail)
        return;
    // A mail already read needs no request, and a gift left unclaimed must stay unread so that it
    // can still be claimed.
    if (_currentMail->IsRead || _currentMail->HasAttachments()) {
        Close();
        return;
    }
    StartRoutine(ReadAndClose());
}

Routine MailboxPopupSlice::ReadAndClose() {
    _busy = true;
    ThinkingOverlay::Show();
    co_await AppManagers::MailBox().MarkRead(_currentMail);
    ThinkingOverlay::Hide();
    _busy = false;
    Close();
}

Routine MailboxPopupSlice::CloseNextFrame() {
    co_await NextFrame{};
    Close();
}

void MailboxPopupSlice::HandleOpenLink() {
    if (_busy || _closing)
        return;
    const LocalizationManager& texts = AppManagers::Localization();
    ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsChoice(
        texts.GetString("ui.flow.leaving"), texts.GetString("ui.shortTexts.leaveAppExternalLink"),
        UIDialogWindowHelper::DefaultStayText(), UIDialogWindowHelper::DefaultLeaveText(), false,
        UIDialogWindowResult::Positive, UIDialogWindowStateInfo::Callback(this, [this](UIDialogWindowResult result) {
            // Staying is the positive answer and leaving the negative one, so only Negative goes
            // on.
            if (result != UIDialogWindowResult::Negative)
                return;
            // Looked at again because the answer comes after this method has returned. The mail is
            // marked as read and closed even when its link was refused.
            if (_currentMail && _currentMail->HasLink()) {
                if (IsWebLink(_currentMail->Link))
                    Platform::UrlOpener::Open(_currentMail->Link);
                else
                    EngineLog::Warning("A mail's link that is not a web address was not opened");
            }
            MarkAsReadAndClose();
        })));
}

void MailboxPopupSlice::Close() {
    // Only the first call gets through; a second step back would also leave the view beneath the
    // popup.
    if (std::exchange(_closing, true))
        return;
    // After whatever navigation is under way: the reward views and the dialog close themselves first.
    UIManager::Navigation().QueueGoBackNavigation();
}

VORN_REFLECT(MailboxPopupSlice, Slice) {
    FIELDS(_headerText, _bodyText, _openLinkText, _acceptText, _attachmentGroup, _attachment, _3dModelRoot,
           _3dModelCamera, _dynamicImage, _dynamicImageContainer, _acceptButton, _claimButton, _openLinkButton,
           _closeButton);
}

} // namespace VORN::Tarnox
