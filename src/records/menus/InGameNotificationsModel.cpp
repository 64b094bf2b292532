/*
 * Holds the list of badges and adds, finds, removes and marks them. Both Remove() and
 * RemoveExpired() go through RemoveAll(), which erases and then reports the change.
 */
#include "records/menus/InGameNotificationsModel.h"

#include "core/Reflect.h"
#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

// The pointer must not be null, since RemoveAll() dereferences each entry.
void InGameNotificationsModel::AddNotification(Shared<InGameNotificationInstance> instance) {
    CurrentNotifications.push_back(std::move(instance));
    NotifyChanges();
}

Shared<InGameNotificationInstance> InGameNotificationsModel::GetById(std::string_view id,
                                                                     UINotificationType type) const {
    return FindRecord(CurrentNotifications,
                      [&](const auto& instance) { return instance.Path == id && instance.Type == type; });
}

// Compares addresses, so just the badge found goes, even if another has the same path and type.
// Without a match nothing is reported.
void InGameNotificationsModel::Remove(std::string_view id, UINotificationType type) {
    if (const auto found = GetById(id, type))
        RemoveAll([&](const InGameNotificationInstance& instance) { return &instance == found.get(); });
}

// Reports a change even when the predicate matched no badge.
void InGameNotificationsModel::RemoveAll(FunctionRef<bool(const InGameNotificationInstance&)> predicate) {
    std::erase_if(CurrentNotifications, [&](const auto& instance) { return predicate(*instance); });
    NotifyChanges();
}

void InGameNotificationsModel::RemoveExpired(DateTime currentTime) {
    RemoveAll([&](const InGameNotificationInstance& instance) {
        return instance.IsExpired(currentTime) || instance.CreationTime > currentTime;
    });
}

// Passes the badge's full path, after which Seen() holds; one that cannot be seen stays as it is,
// and nothing is reported.
void InGameNotificationsModel::MarkAsSeen(InGameNotificationInstance& instance) {
    if (instance.MarkPathSeen(instance.Path))
        NotifyChanges();
}

VORN_REFLECT(InGameNotificationsModel, ModelBase) {
    FIELD(CurrentNotifications, SerializedAs("current_notifications"));
}

} // namespace VORN::Tarnox
