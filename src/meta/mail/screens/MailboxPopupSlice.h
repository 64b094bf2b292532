#pragma once

#include "core/Task.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/Slice.h"

#include <vector>

namespace VORN {
class Camera;
class LayoutElement;
class TextLabel;
class Texture;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

class ModularRewardWidget;
class RewardViewSystem;
class TextureLoader;
class VORNButton;
struct Mail;
struct MailboxNavigationStateInfo;

/// One mail: its texts, picture and gift, and the buttons to claim the gift, follow the link or put it away. Closing
/// reads a mail that holds no gift; a gift is read only by claiming it.
class MailboxPopupSlice final : public Slice {
public:
    /// The longer side of a picture is laid out at most this long.
    static constexpr int MaxPictureSide = 1024;

    static Shared<MailboxNavigationStateInfo> GetStateInfo(Shared<Mail> mail);
    /// The size that a picture of `width` by `height` is laid out at: the largest whole multiple that keeps both sides
    /// within the limit. Zero when a side is not positive or over the limit.
    static std::pair<float, float> PictureLayoutSize(int width, int height);

    void PrepareShow() override;
    void PrepareHide() override;
    void UpdateSlice() override;
    void DisplayMail(Shared<Mail> mail);

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void HandleClaimClick();
    void HandleAcceptClick() { MarkAsReadAndClose(); }
    void HandleCloseClick() { MarkAsReadAndClose(); }
    void HandleOpenLink();
    void MarkAsReadAndClose();
    Routine Claim();
    Routine ReadAndClose();
    Routine CloseNextFrame();
    void HandleLastRewardShown();
    void HandlePictureLoaded(Ref<Texture> texture);
    void Close();

    Ref<TextLabel> _headerText;
    Ref<TextLabel> _bodyText;
    Ref<TextLabel> _openLinkText;
    Ref<TextLabel> _acceptText;
    Ref<SceneObject> _attachmentGroup;
    Ref<ModularRewardWidget> _attachment;
    Ref<Transform> _3dModelRoot; ///< Where a gift's characters and boards stand while their pictures are drawn.
    Ref<Camera> _3dModelCamera;  ///< Draws nothing itself: each gift's picture draws its own model from its place.
    Ref<TextureLoader> _dynamicImage;
    Ref<LayoutElement> _dynamicImageContainer;
    Ref<VORNButton> _acceptButton;
    Ref<VORNButton> _claimButton;
    Ref<VORNButton> _openLinkButton;
    Ref<VORNButton> _closeButton;

    Shared<Mail> _currentMail;
    std::vector<Ref<ModularRewardWidget>> _createdAttachments;
    std::vector<Shared<RewardItemData>> _pendingRewards;
    Ref<RewardViewSystem> _rewardViewSystem;
    bool _busy = false;
    bool _closing = false;
};

} // namespace VORN::Tarnox
