/*
 * Describes how an iOS build is signed, with one ready-made value for each distribution channel.
 */
#pragma once

#include <string>

#include "core/Text.h"

namespace VORN::Build {

struct IOSSigning {
    static constexpr const char* AppleAccountVORN = "VORN";
    static constexpr const char* AppleAccountVORN2 = "VORN2";
    static constexpr const char* TeamIdVORN = "VORNTEAM01";
    static constexpr const char* TeamIdVORN2 = "VORNTEAM02";
    static constexpr const char* InvalidSigningID = "_INVALID_";

    static IOSSigning EnterpriseSigning() {
        // Enterprise uses the second team and account, while ad hoc and store share the first.
        return {"enterprise", "enterprise", TeamIdVORN2, AppleAccountVORN2, "enterprise"};
    }
    // The export method is spelled apart from the id here and for the store: "ad-hoc" against
    // "adhoc", "app-store" against "store".
    static IOSSigning AdHocSigning() { return {"adhoc", "adhoc", TeamIdVORN, AppleAccountVORN, "ad-hoc"}; }
    static IOSSigning StoreSigning() { return {"store", "store", TeamIdVORN, AppleAccountVORN, "app-store"}; }

    std::string ToString() const { return Id; }
    bool operator==(const IOSSigning&) const = default;

    std::string Id;
    std::string Profile;
    std::string TeamId;
    std::string Account;
    std::string ExportMethod;
};

} // namespace VORN::Build
