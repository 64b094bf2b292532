#pragma once

#include "core/Cancellation.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"

#include <memory>
#include <optional>
#include <vector>

namespace VORN {
class ILogChannel;
} // namespace VORN

namespace VORN::Tarnox {

class MailBoxService;
class ProfileModel;
struct MailBoxEntry;
struct MailReadEvent;

/// The mail box: the account's mail from the mail service joined with the game data's own, sorted, with what the
/// player has read and claimed. Owned by `AppManagers` for the life of the process; main thread only. The list's mails
/// are shared with the screens that show them, and stay good after the list has moved on.
class MailBoxManager : public Trackable {
public:
    MailBoxManager();
    ~MailBoxManager();

    void Initialize();
    /// Fetches unless the last fetch is less than five minutes old, or one is running. Both sources are listed
    /// when it ends, the local one also when the service fails.
    Task<> FetchMail(CancellationToken ct = {});
    int GetUnreadCount() const;
    /// Null when none.
    Shared<Mail> GetFirstUnreadWithIcon() const;
    Shared<Mail> ToMail(const MailBoxEntry& entry, bool isRead) const;
    Task<> MarkRead(Shared<Mail> mail);
    /// Grants the gift once and gives it; empty when the claim failed, and then the mail stays on offer.
    Task<std::vector<Shared<RewardItemData>>> ClaimMail(Shared<Mail> mail);
    void AddMailManually(Shared<Mail> newMail);

    /// Mail without an end first, oldest first; then the soonest to end.
    static bool SortByDate(const Mail& x, const Mail& y);

    std::vector<Shared<Mail>> Mailbox;
    bool NeedsRefresh = false; ///< Fetch even within the cooldown.
    MailBoxService* Service;   ///< Never null.

    Event<> OnMailUpdated;

private:
    void ForceRefresh();
    void ForceRefreshOnMerge(ProfileModel&) { ForceRefresh(); }
    void AddLocalMails();
    void Sort();
    /// Grants what a claim left unsaved, once.
    Task<> SettlePendingClaims();
    void Grant(const std::vector<Shared<RewardItemData>>& rewards);
    /// Reading without the service's request.
    void MarkReadNow(const Shared<Mail>& mail);

    /// How long a fetch is good for, unless `NeedsRefresh` asks for another.
    static constexpr TimeSpan _fetchCooldown = TimeSpan::FromMinutes(5);

    DateTime _lastFetch;
    bool _checkInProgress = false;
    bool _settling = false;
    std::shared_ptr<ILogChannel> _logger;
    std::unique_ptr<MailReadEvent> _mailReadAnalyticsEvent; ///< One "mail_read" event, filled again for each mail read.
};

} // namespace VORN::Tarnox
