#pragma once

#include "core/Event.h"
#include "ui/images/AddressableItemVisualSet.h"

namespace VORN::Tarnox {

enum class RewardType;

/// The look of a type of reward, loaded by address.
class AddressableRewardVisuals : public DataAsset {
public:
    /// Reloads the set; reports only a load that succeeded.
    void PreloadAssets(Delegate<Tarnox::RewardType> onDone);
    void CleanupAssets();
    /// The set to load; null leaves the type without a look.
    virtual Shared<AddressableItemVisualSet> VisualSet() const { return _visualSet; }

    Tarnox::RewardType RewardType{};

private:
    VORN_REFLECTED;

    Shared<AddressableItemVisualSet> _visualSet;
    Delegate<Tarnox::RewardType> _onAssetsRefreshedCallback;
};

} // namespace VORN::Tarnox
