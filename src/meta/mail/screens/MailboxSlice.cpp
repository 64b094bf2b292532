/*
 * Keeps a list of row widgets in step with the mail box. FillList rebuilds it from nothing, both
 * on each show and on each mail box update, and a click on a row queues the popup with that row's
 * mail as its payload.
 */
#include "meta/mail/screens/MailboxSlice.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/mail/MailBoxManager.h"
#include "meta/mail/screens/MailBoxEntryWidget.h"
#include "meta/mail/screens/MailboxNavigationStateInfo.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void MailboxSlice::OnCreate() {
    // Subscribed from creation to destruction, not just while shown, so an update also refills a
    // list that is not on screen.
    AppManagers::MailBox().OnMailUpdated.Add(this, &MailboxSlice::FillList);
}

void MailboxSlice::OnDestroy() {
    AppManagers::MailBox().OnMailUpdated.RemoveAll(this);
}

void MailboxSlice::PrepareShow() {
    Slice::PrepareShow();
    FillList();
}

void MailboxSlice::FillList() {
    // The old rows must go before the list is cleared, since _entries is what finds them again.
    // The check skips rows that are already gone.
    for (const Ref<MailBoxEntryWidget>& entry : _entries)
        if (entry)
            Destroy(&entry->Owner());
    _entries.clear();
    const std::vector<Shared<Mail>>& mails = AppManagers::MailBox().Mailbox;
    _noMessagesLegend->SetActive(mails.empty());
    for (size_t i = 0; i < mails.size(); ++i) {
        // Rows are clones of one template, switched on one by one, and keep the order of the mail
        // box: the first is named Mail_0.
        const Ref<MailBoxEntryWidget> entry = Instantiate(_entryTemplate.Get(), _entriesRoot.Get());
        entry->Owner().SetName("Mail_" + std::to_string(i));
        entry->Owner().SetActive(true);
        entry->InitializeButton(mails[i]);
        entry->OnClicked.Add(this, &MailboxSlice::HandleOnSelect);
        _entries.push_back(entry);
    }
}

void MailboxSlice::HandleOnSelect(const Shared<Mail>& mail) {
    auto info = New<MailboxNavigationStateInfo>();
    info->Mail = mail;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMailboxPopupView, std::move(info));
}

VORN_REFLECT(MailboxSlice, Slice) {
    FIELDS(_entryTemplate, _entriesRoot, _noMessagesLegend);
}

} // namespace VORN::Tarnox
