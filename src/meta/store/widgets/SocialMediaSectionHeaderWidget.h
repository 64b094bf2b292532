#pragma once

#include "meta/store/widgets/HeaderWidgets.h"

namespace VORN::Tarnox {

/// The header of the social rewards, with another headline once all of them are claimed.
class SocialMediaSectionHeaderWidget final : public SectionHeaderWidget {
public:
    static constexpr const char* HeadlineAllRewardsClaimed = "ui.store.socialMediaRewardsHeadline2";

    /// The headline once all are claimed, in the current language.
    static std::string LocalizedReplacementHeadline();

    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void UpdateHeader() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    bool _listening = false;
};

} // namespace VORN::Tarnox
