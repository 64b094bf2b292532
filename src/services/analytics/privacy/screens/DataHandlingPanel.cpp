/*
 * Listens to the notice's link text, logs each click as an analytics event and opens the link if
 * it is a web address.
 */
#include "services/analytics/privacy/screens/DataHandlingPanel.h"

#include "content/network/Urls.h"
#include "platform/UrlOpener.h"
#include "records/AppManagers.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/DataHandlingEvent.h"
#include "ui/text/RichTextClickLink.h"

namespace VORN::Tarnox {

void DataHandlingPanel::OnCreate() {
    _clickLink->OnLinkClicked.Add(this, &DataHandlingPanel::HandleOnLinkClicked);
}

void DataHandlingPanel::HandleOnLinkClicked(const std::string& link, int linkIndex) {
    // Index 0 means the terms; any other index is logged as the privacy policy, so the order of
    // links in the text matters.
    const char* action = linkIndex == 0 ? DataHandlingEvent::TermsOfUse : DataHandlingEvent::PrivacyPolicy;
    AppManagers::Analytics().LogEvent(DataHandlingEvent().Configure(action));
    // The click is logged before this check, so a link that is not a web address is still counted
    // but not opened.
    if (Network::IsWebAddress(link))
        Platform::UrlOpener::Open(link);
}

void DataHandlingPanel::SendDataHandlingConfirmEvent() {
    AppManagers::Analytics().LogEvent(DataHandlingEvent().Configure(DataHandlingEvent::Confirm));
}

VORN_REFLECT(DataHandlingPanel, Component) {
    FIELD(_clickLink);
    METHOD(SendDataHandlingConfirmEvent);
}

} // namespace VORN::Tarnox
