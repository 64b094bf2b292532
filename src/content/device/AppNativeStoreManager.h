#pragma once

#include "content/device/AbstractStoreImplementation.h"
#include "content/device/GoogleStoreImplementation.h"

#include <memory>
#include <string>

namespace VORN::Tarnox {

/// The game's store page and legal and support pages. The client manifest may replace each address with another web
/// address; it is asked at every call.
class AppNativeStoreManager {
public:
    static constexpr const char* TermsOfService = "https://www.tarnox.example/terms";
    static constexpr const char* PrivacyPolicy = "https://www.tarnox.example/privacy";
    static constexpr const char* Support = "https://support.tarnox.example/";

    std::string GetTermsAndConditionsUrl() const;
    std::string GetPrivacyPolicyUrl() const;
    std::string GetSupportUrl() const;
    void OpenStore() const { _implementation->OpenStore(); }
    void OpenForReview() const { _implementation->OpenForReview(); }

private:
    std::unique_ptr<AbstractStoreImplementation> _implementation = std::make_unique<GoogleStoreImplementation>();
};

} // namespace VORN::Tarnox
