#pragma once

#include "core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"
#include "meta/menus/rewards/RewardSlice.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

class RichTextLocalized;

/// The line that names the hunt character whose completion won the box.
class CharacterEventRewardInfoWidget final : public Component {
public:
    static constexpr const char* CharacterHuntNameCompletedKey = "ui.rewardDetails.nameCompleted";

    /// An empty name shows the fallback title.
    void Populate(const std::string& characterName, int index);

private:
    VORN_REFLECTED;

    Ref<SceneObject> _fallbackTitle;
    Ref<RichTextLocalized> _formattedIndexText;
    std::string _indexFormat = "#{0}";
    Color _rewardIndexColor = Color(1, 1, 1, 1);
    Ref<RichTextLocalized> _nameText;
};

} // namespace VORN::Tarnox
