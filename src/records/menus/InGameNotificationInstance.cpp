/*
 * Decides when a badge has expired, how far it has been seen and which of two copies survives a
 * merge, and maps it to JSON.
 */
#include "records/menus/InGameNotificationInstance.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

// At exactly the expiration time the badge still stands.
bool InGameNotificationInstance::IsExpired(DateTime now) const {
    const bool expires = Type == UINotificationType::LimitedTimeOffer || Type == UINotificationType::Event ||
                         Type == UINotificationType::Sale;
    return expires && now > Expiration;
}

bool InGameNotificationInstance::IsPartiallySeen(std::string_view subPath) const {
    return Contains(SeenPath, subPath);
}

// A node already within SeenPath changes nothing: once "me.boards.b1" is seen, "me.boards" does
// not shorten it.
bool InGameNotificationInstance::MarkPathSeen(std::string_view nodePath) {
    if (!CanBeSeen || IsPartiallySeen(nodePath))
        return false;
    SeenPath = nodePath;
    return true;
}

// With equal creation times this copy stays. Path and Type are not copied, so both sides must
// already be the same badge.
void InGameNotificationInstance::Merge(const InGameNotificationInstance& other) {
    if (other.CreationTime >= CreationTime)
        return;
    CreationTime = other.CreationTime;
    Expiration = other.Expiration;
    SeenPath = other.SeenPath;
    CanBeSeen = other.CanBeSeen;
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

} // namespace VORN::Tarnox
