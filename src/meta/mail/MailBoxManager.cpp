/*
 * Builds the player's mail list from the mail service and the game data, and grants the gifts
 * attached to it. A fetch empties the list, settles claims left pending, adds the service's mail
 * and then the local mail, sorts, and raises `OnMailUpdated`, which passes on the unread count.
 * The profile's `UISeen` holds what must outlast the process: the local mails read and the claims
 * not yet concluded. A claim of service mail is written there before the service is asked, and
 * erased on a success or `NotFound`.
 */
#include "meta/mail/MailBoxManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "meta/economy/RewardsManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/menus/MailBoxData.h"
#include "records/menus/MailBoxEntry.h"
#include "records/menus/UISeenModel.h"
#include "records/requirements/RequirementsFactory.h"
#include "records/time/AppTime.h"
#include "services/accounts/backend/AppServices.h"
#include "services/accounts/backend/MailBoxService.h"
#include "services/analytics/AnalyticsDataEvent.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

constexpr int NotFound = 404;

DateTime Now() {
    return AppCore::Time().ClientTime();
}

/// Waits for the next write of one model.
class SaveWaiter final : public Trackable {
public:
    // Has to be made before the save is started, or a save that reports at once would be missed
    // and `Done` would never be set.
    explicit SaveWaiter(const ModelBase& model) : _model(&model) {
        AppManagers::Profiles().OnModelSaved.Add(this, &SaveWaiter::HandleSaved);
    }

    bool Done = false;
    // Means something only once `Done` is set.
    bool Ok = false;

private:
    void HandleSaved(ModelBase& model, bool ok) {
        // The event reports the saves of other models too, so the model is told by its address.
        if (&model != _model)
            return;
        Done = true;
        Ok = ok;
    }

    const ModelBase* _model;
};

} // namespace

/// Reused for every mail read.
struct MailReadEvent : AnalyticsDataEvent {
    MailReadEvent() : AnalyticsDataEvent("mail_read") {}
    AnalyticsDataEvent& Configure(const Mail& mail) {
        // Cleared first, because the one event is reused and would otherwise carry the parameters
        // of the mail read before.
        return Clear()
            .AddParameter("mail_id", mail.ID)
            .AddParameter("header", mail.Header)
            .AddParameter("has_attachment", mail.HasAttachments());
    }
};

MailBoxManager::MailBoxManager()
    : Service(&AppServices::Instance().MailBox), _logger(LogChannels::Engine("MailBoxManager", LogLevel::Error)),
      _mailReadAnalyticsEvent(std::make_unique<MailReadEvent>()) {}

// Defined here, where `MailReadEvent` is complete; the header only declares it, and `unique_ptr`
// needs the whole type to delete it.
MailBoxManager::~MailBoxManager() = default;

void MailBoxManager::Initialize() {
    AppManagers::Profiles().OnProfileMerged.Add(this, &MailBoxManager::ForceRefreshOnMerge);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &MailBoxManager::ForceRefresh);
    OnMailUpdated.Add(this, [this] { AppManagers::InGameNotifications().ShowUnreadMail(GetUnreadCount()); });
}

void MailBoxManager::ForceRefresh() {
    // Both are reset because a fetch may be running, which turns this call away and later clears
    // `NeedsRefresh`. The cleared time remains, so the next `FetchMail` is not held back by the
    // cooldown.
    _lastFetch = DateTime();
    NeedsRefresh = true;
    FetchMail();
}

Task<> MailBoxManager::FetchMail(CancellationToken ct) {
    // With a fetch at 12:00, a call at 12:04 returns without asking and one at 12:05 asks again. A
    // running fetch turns away even a call that has `NeedsRefresh` set.
    if ((Now() - _lastFetch < _fetchCooldown && !NeedsRefresh) || _checkInProgress) {
        co_await Yield();
        co_return;
    }
    // Set before the first await, so that a second call made during the wait does not fill the
    // list twice.
    _checkInProgress = true;
    _lastFetch = Now();
    Mailbox.clear();
    try {
        // Comes before `GetMail`, so the list is asked for after the pending claims have been put
        // to the service.
        co_await SettlePendingClaims();
        MailResponse response = co_await Service->GetMail();
        // The token is looked at only here, so a cancel does not cut the request short; it drops
        // the answer.
        if (ct.IsCancellationRequested())
            throw OperationCanceledException("The mail fetch was cancelled.");
        // An answer that reports an error counts as a fetch too: the cooldown runs on, and the
        // next try waits for it. Only an exception clears `_lastFetch` below and lets the next
        // call ask at once.
        NeedsRefresh = false;
        if (!response.IsSuccess)
            _logger->Error(Format(" Error fetching mail. Status Code: {0}", response.StatusCode));
        else if (response.Mailbox)
            Mailbox.insert(Mailbox.end(), response.Mailbox->begin(), response.Mailbox->end());
    } catch (const std::exception& error) {
        _logger->Error(Format("Fetching mail failed: {0}", error.what()));
        _lastFetch = DateTime();
    }
    try {
        AddLocalMails();
        Sort();
        OnMailUpdated.Raise();
    } catch (...) {
        // Without this reset an exception here would leave the flag set, and every later fetch
        // would be turned away.
        _checkInProgress = false;
        throw;
    }
    _checkInProgress = false;
}

void MailBoxManager::AddLocalMails() {
    const Shared<MailBoxData> data = GameDataManager::Instance().MailBox();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!data || !profile)
        return;
    const DateTime now = Now();
    for (const auto& [key, entry] : data->Entries) {
        if (!entry)
            continue;
        // The read state is kept by the entry's id, which is what reading writes.
        const bool isRead = profile->UISeen->LocalMailsSeen.contains(entry->ID);
        const bool hasEnd = entry->EndTime != DateTime::MaxValue();
        if ((entry->ReadStrategy == MailReadStrategy::DeleteAfterRead && isRead) ||
            (entry->ReadStrategy == MailReadStrategy::KeepUntilExpired && !hasEnd))
            continue;
        // The start belongs to the time slot and the end does not: an entry from 10:00 to 12:00 is
        // listed at 10:00 and no longer at 12:00.
        const bool started = now >= entry->StartTime;
        const bool ended = hasEnd && now >= entry->EndTime;
        if (!started || ended) {
            // An entry still to come is handed to the scheduler with its own slot; one that has
            // ended is just left out. The requirements are not looked at yet, only once the entry
            // has started.
            if (entry->StartTime > now)
                AppManagers::Scheduler().ObserveTimeSlot(entry->ID, now, entry->StartTime, entry->EndTime, *profile,
                                                         false);
            continue;
        }
        if (!RequirementsFactory::Validate(entry->ReceiverRequirements, true))
            continue;
        Mailbox.push_back(ToMail(*entry, isRead));
        // The slot watched here begins when the mail ends: for an end at 12:00:00 it runs from
        // 12:00:00 to 12:00:10.
        if (hasEnd)
            AppManagers::Scheduler().ObserveTimeSlot(entry->ID, now, entry->EndTime, entry->EndTime.AddSeconds(10),
                                                     *profile, false);
    }
}

Shared<Mail> MailBoxManager::ToMail(const MailBoxEntry& entry, bool isRead) const {
    auto mail = New<Mail>();
    mail->ID = entry.ID;
    mail->Body = entry.Body;
    mail->Header = entry.Header;
    mail->Link = entry.Link;
    mail->LinkLabel = entry.LinkLabel;
    mail->InboxIcon = entry.InboxIcon;
    mail->ReadStrategy = entry.ReadStrategy;
    mail->IsRead = isRead;
    mail->Sent = entry.StartTime;
    mail->Expires = entry.EndTime;
    mail->Attachments = entry.Attachments;
    mail->MailSourceType = MailSourceType::Local;
    // Either a key or an address is enough for a reference; with neither, none is made.
    if (!entry.BodyImageKey.empty() || !entry.BodyImageUrl.empty())
        mail->BodyImageReference = New<ImageReference>(ImageReference{.URL = entry.BodyImageUrl,
                                                                      .Key = entry.BodyImageKey,
                                                                      .Width = entry.BodyImageWidth,
                                                                      .Height = entry.BodyImageHeight});
    return mail;
}

bool MailBoxManager::SortByDate(const Mail& x, const Mail& y) {
    if (x.HasExpiration() && y.HasExpiration())
        return x.Expires < y.Expires;
    // Exactly one of the two ends, and the one without an end goes first. Mails without an end
    // sent on days 2 and 1, and others ending on days 9 and 5, come out as sent 1, sent 2, ends 5,
    // ends 9.
    if (x.HasExpiration() != y.HasExpiration())
        return y.HasExpiration();
    return x.Sent < y.Sent;
}

void MailBoxManager::Sort() {
    // Stable, so mails that compare equal keep the order in which they were added. The mails are
    // dereferenced, so the list must not hold a null.
    std::ranges::stable_sort(Mailbox, [](const Shared<Mail>& x, const Shared<Mail>& y) { return SortByDate(*x, *y); });
}

int MailBoxManager::GetUnreadCount() const {
    return static_cast<int>(std::ranges::count_if(Mailbox, [](const Shared<Mail>& mail) { return !mail->IsRead; }));
}

Shared<Mail> MailBoxManager::GetFirstUnreadWithIcon() const {
    const auto found = std::ranges::find_if(
        Mailbox, [](const Shared<Mail>& mail) { return !mail->IsRead && !mail->InboxIcon.empty(); });
    return found == Mailbox.end() ? nullptr : *found;
}

// Leaves two things to the caller: raising `OnMailUpdated` and, for remote mail, telling the
// service. `mail` must not refer to an element of `Mailbox` itself, since the erase below moves
// the elements while `mail` is still needed; both callers pass a `Shared` of their own.
void MailBoxManager::MarkReadNow(const Shared<Mail>& mail) {
    AppManagers::Analytics().LogEvent(_mailReadAnalyticsEvent->Configure(*mail));
    mail->MarkAsRead();
    const bool remove = mail->ReadStrategy == MailReadStrategy::DeleteAfterRead ||
                        (mail->ReadStrategy == MailReadStrategy::KeepUntilExpired && !mail->HasExpiration());
    if (remove)
        std::erase(Mailbox, mail);
    if (mail->MailSourceType == MailSourceType::Local)
        AppManagers::Profiles().Current->UISeen->AddSeenLocalMail(mail->ID);
}

Task<> MailBoxManager::MarkRead(Shared<Mail> mail) {
    co_await Yield();
    MarkReadNow(mail);
    if (mail->MailSourceType == MailSourceType::Remote)
        co_await Service->ReadMail(MailRequest::From(*mail));
    OnMailUpdated.Raise();
}

void MailBoxManager::Grant(const std::vector<Shared<RewardItemData>>& rewards) {
    if (rewards.empty())
        return;
    for (const Shared<RewardItemData>& reward : rewards)
        if (reward)
            AppManagers::Rewards().AddReward(reward, RewardOrigin::Mailbox);
    // Once after the whole gift, not for each reward; an empty gift returns before it.
    AppManagers::ScoreMultiplier().ForceMultiplierRecalculate();
}

Task<std::vector<Shared<RewardItemData>>> MailBoxManager::ClaimMail(Shared<Mail> mail) {
    std::vector<Shared<RewardItemData>> rewards;
    UISeenModel& seen = *AppManagers::Profiles().Current->UISeen;
    if (mail->MailSourceType == MailSourceType::Local) {
        // The gift and the read state go into one save, so that a kill cannot give it twice.
        rewards = mail->Attachments;
        Grant(rewards);
        MarkReadNow(mail);
        OnMailUpdated.Raise();
        co_return rewards;
    }

    // The gift is on disk before the server is asked, so that a kill after its answer cannot lose it.
    std::vector<Shared<RewardItemData>>& pending = seen.PendingMailClaims[mail->ID];
    // A claim tried again finds the entry of the earlier try, and without this the attachments
    // would be saved twice over.
    pending.clear();
    for (const Shared<RewardItemData>& attachment : mail->Attachments)
        pending.push_back(attachment->Clone());
    SaveWaiter waiter(seen);
    seen.NotifyChanges();
    AppManagers::Profiles().ExecuteLocalSavePoint();
    co_await WaitUntil([&waiter] { return waiter.Done; });
    if (!waiter.Ok) {
        _logger->Error(" Error claiming mail. The profile could not be saved");
        co_return rewards;
    }

    // A claim reads the mail first, on the server too. The answer is not looked at: the claim decides, and a read
    // whose claim then fails is settled by the pending claim at the next fetch.
    co_await Service->ReadMail(MailRequest::From(*mail));
    const MailClaimResponse response = co_await Service->ClaimMail(MailRequest::From(*mail));
    if (!response.IsSuccess) {
        _logger->Error(Format(" Error claiming mail. Status Code: {0}", response.StatusCode));
        // The server may have given the gift before the answer was lost, so the next fetch settles it; only a mail that
        // the server does not know is forgotten.
        if (response.StatusCode == NotFound)
            seen.PendingMailClaims.erase(mail->ID);
        seen.NotifyChanges();
        co_return rewards;
    }
    // A repeat answers nothing: the gift was given when it was first claimed.
    rewards = response.Attachments;
    std::erase(rewards, nullptr);
    // From here to the return nothing is awaited, so on the main thread no other task comes
    // between the grant and the erasing of the pending claim.
    Grant(rewards);
    seen.PendingMailClaims.erase(mail->ID);
    seen.NotifyChanges();
    MarkReadNow(mail);
    OnMailUpdated.Raise();
    co_return rewards;
}

Task<> MailBoxManager::SettlePendingClaims() {
    // Held by value, so the profile and the `seen` taken from it stay valid over the awaits even
    // if `Current` changes.
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current;
    if (!profile || profile->UISeen->PendingMailClaims.empty() || _settling)
        co_return;
    _settling = true;
    UISeenModel& seen = *profile->UISeen;
    // The ids are gathered first, because the loop erases claims, and others may be added while it
    // waits.
    std::vector<std::string> ids;
    for (const auto& [id, rewards] : seen.PendingMailClaims)
        ids.push_back(id);
    for (const std::string& id : ids) {
        const MailClaimResponse response = co_await Service->ClaimMail({.ID = id});
        if (!response.IsSuccess && response.StatusCode != NotFound)
            continue; // Asked again at the next fetch.
        if (response.IsSuccess) {
            // Nothing left on the server means that it gave the gift to the claim that the kill cut short.
            std::vector<Shared<RewardItemData>> rewards = response.Attachments;
            std::erase(rewards, nullptr);
            // The service's answer wins over the saved copy. With two rewards saved, an empty
            // success grants those two, while a success that names one reward grants just that
            // one.
            Grant(rewards.empty() ? seen.PendingMailClaims.ValueOr(id) : rewards);
        }
        // Reached after `NotFound` as well, and then the claim is dropped with nothing granted.
        seen.PendingMailClaims.erase(id);
        seen.NotifyChanges();
    }
    _settling = false;
}

void MailBoxManager::AddMailManually(Shared<Mail> newMail) {
    newMail->Process(AppManagers::Localization().GetOrDefault("ui.common.open", "Open"));
    Mailbox.push_back(newMail);
    Sort();
    const DateTime now = Now();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (profile) {
        // This and the next condition exclude each other: a mail in force is watched for its end,
        // one still to come for its start. The mail is listed in either case.
        if (newMail->Sent <= now && now <= newMail->Expires && newMail->HasExpiration())
            AppManagers::Scheduler().ObserveTimeSlot(newMail->ID, now, newMail->Expires,
                                                     newMail->Expires.AddSeconds(10), *profile, true);
        if (newMail->Sent > now)
            AppManagers::Scheduler().ObserveTimeSlot(newMail->ID, now, newMail->Sent, newMail->Expires, *profile, true);
    }
    OnMailUpdated.Raise();
}

} // namespace VORN::Tarnox
