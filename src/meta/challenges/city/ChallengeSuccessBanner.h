#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include <string>

namespace VORN::Tarnox {

class RichTextLocalized;
class VORNButton;
struct ChallengeUIData;

/// Under the header of a city's home screen: what the challenge asks of the next run, from its "tap to play" tip.
class ChallengeSuccessBanner : public Component {
public:
    /// `uiData` may be null: the tip is then empty.
    virtual void SetData(const Shared<ChallengeUIData>& uiData);
    std::string GetLocalizedTip() const;

protected:
    Shared<ChallengeUIData> _challengeUIData;

private:
    VORN_REFLECTED;
    Ref<RichTextLocalized> _tipText; ///< May be unset.
};

} // namespace VORN::Tarnox
