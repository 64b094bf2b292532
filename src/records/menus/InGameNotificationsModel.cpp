#include "records/menus/InGameNotificationsModel.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/collections/FindRecord.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

bool InGameNotificationInstance::IsExpired(DateTime now) const {
    const bool expires = Type == UINotificationType::LimitedTimeOffer || Type == UINotificationType::Event ||
                         Type == UINotificationType::Sale;
    return expires && now > Expiration;
}

bool InGameNotificationInstance::IsPartiallySeen(std::string_view subPath) const {
    return Contains(SeenPath, subPath);
}

bool InGameNotificationInstance::MarkPathSeen(std::string_view nodePath) {
    if (!CanBeSeen || IsPartiallySeen(nodePath))
        return false;
    SeenPath = nodePath;
    return true;
}

void InGameNotificationInstance::Merge(const InGameNotificationInstance& other) {
    if (other.CreationTime >= CreationTime)
        return;
    CreationTime = other.CreationTime;
    Expiration = other.Expiration;
    SeenPath = other.SeenPath;
    CanBeSeen = other.CanBeSeen;
}

void InGameNotificationsModel::AddNotification(Shared<InGameNotificationInstance> instance) {
    CurrentNotifications.push_back(std::move(instance));
    NotifyChanges();
}

Shared<InGameNotificationInstance> InGameNotificationsModel::GetById(std::string_view id,
                                                                     UINotificationType type) const {
    return FindRecord(CurrentNotifications,
                      [&](const auto& instance) { return instance.Path == id && instance.Type == type; });
}

void InGameNotificationsModel::Remove(std::string_view id, UINotificationType type) {
    if (const auto found = GetById(id, type))
        RemoveAll([&](const InGameNotificationInstance& instance) { return &instance == found.get(); });
}

void InGameNotificationsModel::RemoveAll(FunctionRef<bool(const InGameNotificationInstance&)> predicate) {
    std::erase_if(CurrentNotifications, [&](const auto& instance) { return predicate(*instance); });
    NotifyChanges();
}

void InGameNotificationsModel::RemoveExpired(DateTime currentTime) {
    RemoveAll([&](const InGameNotificationInstance& instance) {
        return instance.IsExpired(currentTime) || instance.CreationTime > currentTime;
    });
}

void InGameNotificationsModel::MarkAsSeen(InGameNotificationInstance& instance) {
    if (instance.MarkPathSeen(instance.Path))
        NotifyChanges();
}

VORN_ENUM(UINotificationType, None, Generic, Gift, LimitedTimeOffer, Event, Sale, AdReward);

VORN_REFLECT(InGameNotificationInstance) {
    FIELD(Path, SerializedAs("path"));
    FIELD(Type, SerializedAs("type"));
    FIELD(CreationTime, SerializedAs("startTime"));
    FIELD(Expiration, SerializedAs("expiration"));
    FIELD(SeenPath, SerializedAs("seenPath"));
    FIELD(CanBeSeen, SerializedAs("canBeSeen"));
}

VORN_REFLECT(InGameNotificationsModel, ModelBase) {
    FIELD(CurrentNotifications, SerializedAs("current_notifications"));
}

} // namespace VORN::Tarnox
