#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace VORN::Tarnox {

class MultiplierUpgradeWidget;
class SeasonHuntTokenImageLoader;

/// The preview of a token booster: the booster's multiplier over the season's token.
class MeshTokenBoostPreview final : public Component {
public:
    /// The product's factor as a season-token modifier, whatever the player holds, over the running season's token.
    void SetData(const std::string& productId);
    const std::string& ProductId() const { return _productId; }

private:
    VORN_REFLECTED;

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader; ///< May be unset.
    Ref<MultiplierUpgradeWidget> _multiplierWidget;    ///< May be unset.
    std::string _productId;
};

} // namespace VORN::Tarnox
