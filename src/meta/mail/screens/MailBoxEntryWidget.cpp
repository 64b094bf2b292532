/*
 * Shows one mail as a row of the mail list, with its title, its age or time left, its icon and its
 * unread marks. `InitializeButton` binds the row to a mail and listens to its `OnChanged`, so that
 * `ApplyState` redraws the icon and the marks when the mail changes. The handler has to come off
 * the old mail before the row takes another or is destroyed.
 */
#include "meta/mail/screens/MailBoxEntryWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/mail/screens/MailAssets.h"
#include "meta/mail/screens/MailboxNavigationStateInfo.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void MailBoxEntryWidget::OnDestroy() {
    // The mail is shared and may outlive the row, so its event must not keep a handler to it.
    if (Data)
        Data->OnChanged.RemoveAll(this);
}

void MailBoxEntryWidget::HandleOnClicked() {
    OnClicked.Raise(Data);
}

void MailBoxEntryWidget::InitializeButton(Shared<Mail> mail) {
    // Also needed when the same mail comes again, or `ApplyState` would run twice for each change.
    if (Data)
        Data->OnChanged.RemoveAll(this);
    Data = std::move(mail);
    // The header serves as the key and as the fallback, so a plain text without a translation is
    // shown as it is.
    _titleText->SetText(AppManagers::Localization().GetOrDefault(Data->Header, Data->Header));
    _sentDate->Owner().SetActive(false);
    _expiresInContainer->SetActive(false);
    const DateTime now = AppCore::Time().ClientTime();
    if (Data->HasExpiration()) {
        _expiresInContainer->SetActive(true);
        _expiresIn->SetText(UIHelper::TryFormatTime(TimeSpan{}, Data->Expires - now, 2).value_or(""));
    } else {
        _sentDate->Owner().SetActive(true);
        // At least a second: mail of this very second, or dated after a clock that is behind, reads "1s ago".
        _sentDate->SetText(
            UIHelper::FormatTimeAgo(TimeSpan{}, std::max(now - Data->Sent, TimeSpan::FromSeconds(1)), 1));
    }
    Data->OnChanged.Add(this, &MailBoxEntryWidget::ApplyState);
    ApplyState();
}

std::string MailBoxEntryWidget::GetIcon() const {
    // A mail's own icon is used for both states. Of the default ones, a read mail with a gift gets
    // "default_inbox_gift_icon_read".
    if (!Data->InboxIcon.empty())
        return Data->InboxIcon;
    std::string icon = Data->HasAttachments() ? "default_inbox_gift_icon" : "default_inbox_icon";
    return Data->IsRead ? icon + "_read" : icon;
}

void MailBoxEntryWidget::ApplyState() {
    if (std::string icon = GetIcon(); CanShowMailAsset<Sprite>(icon))
        _iconLoader->Request(std::move(icon), nullptr);
    else
        _iconLoader->Clean();
    for (const Ref<SceneObject>& unread : _unreadObjects)
        unread->SetActive(!Data->IsRead);
}

VORN_REFLECT(MailBoxEntryWidget, UIRecycleScrollingElement) {
    FIELDS(_titleText, _sentDate, _expiresIn, _expiresInContainer, _unreadObjects, _iconLoader);
    METHODS(HandleOnClicked);
}

} // namespace VORN::Tarnox
