#pragma once

#include <memory>
#include <string>

namespace VORN::Tarnox {

/// What differs from one app store to the next.
class AbstractStoreImplementation {
public:
    virtual ~AbstractStoreImplementation() = default;

    virtual void OpenStore() const = 0;
    virtual void OpenForReview() const = 0;
    virtual bool HasAvailableUpdate() const { return false; }
    virtual void StartUpdate() const {}

protected:
    /// Opens the manifest's address under `key` if there is a usable one, else `fallback`.
    static void OpenURL(const std::string& key, const std::string& fallback);
};

class GoogleStoreImplementation final : public AbstractStoreImplementation {
public:
    static constexpr const char* GoogleStoreUrl = "https://store.tarnox.example/app";
    static constexpr const char* GoogleReviewUrl = "https://store.tarnox.example/app/review";

    void OpenStore() const override { OpenURL("google_update_app_url", GoogleStoreUrl); }
    void OpenForReview() const override { OpenURL("google_review_app_url", GoogleReviewUrl); }
};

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
