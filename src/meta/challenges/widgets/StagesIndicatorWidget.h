#pragma once

#include <functional>
#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "records/economy/Currency.h"

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ImageLoader;
class RichTextLocalized;

/// How many stages a staged challenge has and what its last stage gives, with that reward's picture; once everything is
/// claimed, that the reward is owned. Hidden for a challenge of one stage. Main thread only.
class StagesIndicatorWidget : public Component {
public:
    static constexpr const char* CompleteStagesKey = "ui.challengeCity.stages_reward";
    static constexpr const char* OwnedKey = "ui.challengeCity.owned_reward";

    /// `challenge` may be null: the widget then hides. `showImage` shows the stages' picture beside the text.
    void Initialize(const Shared<ChallengeInstanceData>& challenge, bool showImage);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _label;          ///< May be unset.
    Ref<ImageLoader> _imageLoader;          ///< The plain picture's; may be unset.
    Ref<ImageLoader> _characterImageLoader; ///< The picture's for a character or a board; may be unset.
    Ref<SceneObject> _imageRoot;            ///< May be unset.
    Ref<SceneObject> _characterImageRoot;   ///< May be unset.
    Shared<ChallengeInstanceData> _challengeInstance;
    bool _showImage = false;
};

} // namespace VORN::Tarnox
