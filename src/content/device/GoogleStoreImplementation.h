#pragma once

#include "content/device/AbstractStoreImplementation.h"

namespace VORN::Tarnox {

class GoogleStoreImplementation final : public AbstractStoreImplementation {
public:
    static constexpr const char* GoogleStoreUrl = "https://store.tarnox.example/app";
    static constexpr const char* GoogleReviewUrl = "https://store.tarnox.example/app/review";

    void OpenStore() const override { OpenURL("google_update_app_url", GoogleStoreUrl); }
    void OpenForReview() const override { OpenURL("google_review_app_url", GoogleReviewUrl); }
};

} // namespace VORN::Tarnox
