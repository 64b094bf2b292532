/*
 * Maps a mail of the game data to JSON. The id and the start time are required; whatever else is
 * absent keeps the default of the struct.
 */
#include "records/menus/MailBoxEntry.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailBoxEntry) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(ReceiverRequirements, SerializedAs("receiverRequirements"));
    FIELD(StartTime, SerializedAs("startTime"), RequiredAttribute());
    // Left out, this stays at DateTime::MaxValue(), the value that Mail::HasExpiration takes as no
    // expiry.
    FIELD(EndTime, SerializedAs("endTime"));
    FIELD(Body, SerializedAs("body"));
    FIELD(Header, SerializedAs("header"));
    FIELD(Link, SerializedAs("link"));
    FIELD(LinkLabel, SerializedAs("linkLabel"));
    FIELD(InboxIcon, SerializedAs("inboxIcon"));
    FIELD(BodyImageUrl, SerializedAs("bodyImageUrl"));
    FIELD(BodyImageKey, SerializedAs("bodyImageKey"));
    FIELD(BodyImageWidth, SerializedAs("bodyImageWidth"));
    FIELD(BodyImageHeight, SerializedAs("bodyImageHeight"));
    FIELD(Attachments, SerializedAs("attachments"));
    // Mail maps the same enum as "mailReadStrategy", so the two names are not interchangeable in
    // data.
    FIELD(ReadStrategy, SerializedAs("readStrategy"));
}

} // namespace VORN::Tarnox
