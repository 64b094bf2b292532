/*
 * Builds the mail_read event, which identifies a mail by its id and header and tells whether it
 * had an attachment.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

struct MailReadEvent : AnalyticsDataEvent {
    MailReadEvent() : AnalyticsDataEvent("mail_read") {}
    AnalyticsDataEvent& Configure(std::string_view id, std::string_view header, bool hasAttachment) {
        return Clear()
            .AddParameter("mail_id", id)
            .AddParameter("header", header)
            .AddParameter("has_attachment", hasAttachment);
    }
};

} // namespace VORN::Tarnox
