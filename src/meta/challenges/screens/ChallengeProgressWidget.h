#pragma once

#include "ui/widgets/BaseProgressWidget.h"

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ChallengeTierColorSchemaReceiver;
class ImageLoader;

/// The end screen's bar of the challenge being played: from its progress before the run to the next tier's score,
/// with the challenge's icon, which moves onto the claim button while a tier waits. A tap opens the challenge's popup.
/// Main thread only.
class ChallengeProgressWidget final : public BaseProgressWidget {
public:
    /// The click action: the challenge popup on the current challenge.
    void Navigation();

protected:
    ProgressData GetCurrentProgress() override;
    ProgressData GetLastProgressSnapshot() override;
    bool HasAnyProgress(const ProgressData& progress) override { return progress != nullptr; }
    void LoadAddressableItems() override;
    void UpdateProgressState(const ProgressData& progress) override;
    void UpdateVisibleElements(const ProgressData& progress) override;
    std::pair<int64_t, int64_t> GetProgressAndTarget(const IRewardProgress& progress, bool forceFill) override;
    void OnEnable() override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDisable() override;
    void HandleRewardCollected() { ShowProgress(); }

    Ref<ImageLoader> _iconLoader;                         ///< May be unset.
    Ref<Transform> _challengeIcon;                        ///< May be unset.
    Ref<Transform> _claimIconRoot;                        ///< May be unset: then the icon stays where it is.
    Ref<ChallengeTierColorSchemaReceiver> _colorReceiver; ///< May be unset.
    Ref<Transform> _originalIconParent;
    Shared<ChallengeInstanceData> _challengeInstance;
};

} // namespace VORN::Tarnox
