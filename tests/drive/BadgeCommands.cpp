/*
 * Prints, adds and checks the notifications that put badges on the menus, each found by its path
 * and type. Printing and checking read the current profile directly, while adding goes through the
 * notifications manager. Checks look at the present state without waiting, and failures throw a
 * DriveException.
 */
#include "core/Format.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"
#include "json/JsonValue.h"

#include <array>
#include <ostream>

// The commands that read and add the menus' badges.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

/// Each notification of the profile, in its order.
void Badges(Line line) {
    JsonList list;
    for (const Shared<InGameNotificationInstance>& instance :
         AppManagers::Profiles().Current->InGameNotifications->CurrentNotifications)
        list.push_back(
            JsonDict{{"path", instance->Path}, {"type", EnumName(instance->Type)}, {"seen", instance->Seen()}});
    line.Out << JsonDict{{"badges", std::move(list)}}.Serialize() << std::endl;
}

void AddBadge(Line line) {
    const auto type = TryParseEnum<UINotificationType>(line.Words[1]);
    // None is a valid name of the enumeration, so it parses and has to be turned away separately.
    if (!type || *type == UINotificationType::None)
        throw DriveException("add-badge: no such type " + line.Words[1]);
    InGameNotificationsManager& badges = AppManagers::InGameNotifications();
    // Offers, events and sales expire: these stay.
    badges.AddOrUpdateNotification(line.Words[0], *type, DateTime::MaxValue(), true);
    badges.GatherNotifications();
}

/// Whether that notification is there, and seen.
void ExpectBadge(Line line) {
    const auto type = TryParseEnum<UINotificationType>(line.Words[1]);
    if (!type)
        throw DriveException("expect-badge: no such type " + line.Words[1]);
    const Shared<InGameNotificationInstance> instance =
        AppManagers::Profiles().Current->InGameNotifications->GetById(line.Words[0], *type);
    const size_t expected = line.Choice(2, "seen|unseen|absent");
    // Uses the numbering of the choices above, 0 for seen, 1 for unseen and 2 for absent, and also
    // picks the word for the message. The three lists must keep the same order. A missing
    // notification is tested first, as there is nothing to ask whether it was seen.
    const size_t found = !instance ? 2 : instance->Seen() ? 0 : 1;
    if (found != expected)
        throw DriveException(Format("expect-badge: {0} {1} is {2}", line.Words[0], line.Words[1],
                                    std::array{"seen", "unseen", "absent"}[found]));
}

const ScriptCommand commands[] = {
    {"expect-badge PATH TYPE seen|unseen|absent", &ExpectBadge},
    {"badges", &Badges},
    {"add-badge PATH TYPE", &AddBadge},
};

} // namespace
} // namespace VORN::Tarnox
