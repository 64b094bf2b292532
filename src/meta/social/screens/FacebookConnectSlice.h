#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class CloudSaveProviderWidget;
class ConnectSocialProviderWidget;
class RichTextClickLink;
class RichTextLocalized;

/// Invites the player to connect Facebook: its connect button, its cloud-save row and a text with a link.
class FacebookConnectSlice final : public Slice {
public:
    static constexpr std::string_view DescriptionKey = "ui.fb.friendsTagLine";
    static constexpr std::string_view DescriptionNoRewardKey = "ui.fb.topRunPrompt";

    void PrepareShow() override;
    void Hide() override;

private:
    VORN_REFLECTED;

    void HandleOnLinkClicked(const std::string& link, int linkIndex);

    Ref<CloudSaveProviderWidget> _cloudSaveWidget;
    Ref<ConnectSocialProviderWidget> _connectFacebookWidget;
    Ref<RichTextLocalized> _descriptionText;
    Ref<RichTextClickLink> _clickLink;
};

} // namespace VORN::Tarnox
