/*
 * Turns the HTTP status of a refused redemption into a result code, and that code into the
 * localized text shown in the failure dialog. PromoCodesManager::Redeem builds failures through
 * AsFailure, which calls ToCode, and GetMessage is read later, when the waiting result comes up to
 * be shown.
 */
#include "meta/social/PromoCodeRedeemResult.h"

#include "meta/economy/RewardsManager.h"
#include "platform/HttpClient.h"
#include "records/AppManagers.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

// Redeem narrows the status first: a 502 arrives here as the server-unavailable status and so
// gives ServerUnavailable, not Unknown.
PromoCodeResultCode PromoCodeRedeemResult::ToCode(int statusCode) {
    switch (statusCode) {
    case 409: return PromoCodeResultCode::AlreadyRedeemed;
    case 400: return PromoCodeResultCode::BadRequest;
    case 403: return PromoCodeResultCode::NonSupported;
    case 429: return PromoCodeResultCode::Expired;
    case 404: return PromoCodeResultCode::NotFound;
    case 503: return PromoCodeResultCode::ServerUnavailable;
    // A 200 would land here too, since Redeem sets Success itself and never derives it from a
    // status.
    default: return PromoCodeResultCode::Unknown;
    }
}

std::string PromoCodeRedeemResult::GetMessage() const {
    using namespace LocalizationHelper;
    // A new enumerator needs a case below, or the lookup runs with an empty field.
    std::string_view field;
    switch (Result) {
    case PromoCodeResultCode::Success: return {};
    case PromoCodeResultCode::AlreadyRedeemed: field = FIELD_PROMOCODE_ERROR_CONFLICT; break;
    case PromoCodeResultCode::BadRequest: field = FIELD_PROMOCODE_ERROR_INVALID_PLATFORM; break;
    case PromoCodeResultCode::NonSupported: field = FIELD_PROMOCODE_ERROR_INVALID_VERSION; break;
    case PromoCodeResultCode::Expired: field = FIELD_PROMOCODE_ERROR_EXPIRED; break;
    case PromoCodeResultCode::ServerUnavailable: field = FIELD_PROMOCODE_ERROR_SERVER_UNAVAILABLE; break;
    case PromoCodeResultCode::NotFound:
    case PromoCodeResultCode::Unknown: field = FIELD_PROMOCODE_ERROR_GENERIC; break;
    }
    return AppManagers::Localization().GetString(NAMESPACE_UI, ENTRY_PROMOCODES, field);
}

} // namespace VORN::Tarnox
