/*
 * Defines the states of a save transfer and the save_game_transfer event that reports one.
 */
#pragma once

#include "records/analytics/DataConsentModel.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

enum class TransferStatus { None, Requested, Failed, Successful };

struct SaveGameTransferEvent : AnalyticsDataEvent {
    SaveGameTransferEvent() : AnalyticsDataEvent("save_game_transfer") {}
    // The flag is sent as text: true gives "Cloud", false gives "Local".
    AnalyticsDataEvent& Configure(bool isCloudTransfer, TransferStatus status) {
        return Clear().AddParameter("transfer", isCloudTransfer ? "Cloud" : "Local").AddParameter("status", status);
    }
};

} // namespace VORN::Tarnox
