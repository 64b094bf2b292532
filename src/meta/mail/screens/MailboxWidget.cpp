/*
 * Drives the inbox button from the mail box: UpdateState sets the badge and the icon, at creation
 * and again on each mail box update, and a click queues the mail list.
 */
#include "meta/mail/screens/MailboxWidget.h"

#include "core/Reflect.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/mail/screens/MailAssets.h"
#include "meta/shared/badges/NotificationIndicatorWidget.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void MailboxWidget::OnCreate() {
    AppManagers::MailBox().OnMailUpdated.Add(this, &MailboxWidget::UpdateState);
    _button->OnClick.Add(this, &MailboxWidget::OpenMailbox);
    // The event tells only of later changes, so the first state is set by hand.
    UpdateState();
}

void MailboxWidget::OnDestroy() {
    AppManagers::MailBox().OnMailUpdated.RemoveAll(this);
    _button->OnClick.RemoveAll(this);
}

void MailboxWidget::OpenMailbox() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMailboxView);
}

void MailboxWidget::UpdateState() {
    const MailBoxManager& mailbox = AppManagers::MailBox();
    const int unread = mailbox.GetUnreadCount();
    // The default stays when nothing is unread or when no unread mail has an icon; in the second
    // case the badge still shows the count.
    std::string icon = DefaultIcon;
    if (unread < 1) {
        _notification->HideNotification();
    } else {
        _notification->ShowNotification(UINotificationType::Generic, unread);
        if (const Shared<Mail> first = mailbox.GetFirstUnreadWithIcon())
            icon = first->InboxIcon;
    }
    // Cleaning when the icon cannot be shown keeps an earlier mail's icon from staying on the
    // button.
    if (CanShowMailAsset<Sprite>(icon))
        _iconLoader->Request(std::move(icon), nullptr);
    else
        _iconLoader->Clean();
}

VORN_REFLECT(MailboxWidget, Component) {
    FIELDS(_notification, _iconLoader, _button);
}

} // namespace VORN::Tarnox
