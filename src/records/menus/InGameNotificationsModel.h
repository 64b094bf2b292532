#pragma once

#include "core/FunctionRef.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/profile/ModelBase.h"

#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The badges that lead the player through the menus to whatever wants attention.
class InGameNotificationsModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "ingame_notifications.json";

    std::string_view Identifier() const override { return "inGameNotifications"; }
    std::string_view FileName() const override { return FilePath; }

    /// The caller checks for a duplicate.
    void AddNotification(Shared<InGameNotificationInstance> instance);
    Shared<InGameNotificationInstance> GetById(std::string_view id, UINotificationType type) const;
    void Remove(std::string_view id, UINotificationType type);
    void RemoveAll(FunctionRef<bool(const InGameNotificationInstance&)> predicate);
    /// Also those created in the future, as after the clock was set back.
    void RemoveExpired(DateTime currentTime);
    void MarkAsSeen(InGameNotificationInstance& instance);

    std::vector<Shared<InGameNotificationInstance>> CurrentNotifications; ///< The badges raised and not yet resolved.
};

} // namespace VORN::Tarnox
