#pragma once

#include "core/Ref.h"
#include "meta/base/banners/Dropdown.h"

namespace VORN::Tarnox {

class ChallengeData;
class ImageLoader;
class MilestoneColorReceiver;
class RichTextLocalized;
struct MilestoneDisplayData;

/// The run's banner for a challenge milestone just reached: the milestone's text, the challenge's icon on the
/// challenge's colours. The banner panel owns it and fills it anew for each milestone. Main thread only.
class ChallengeDropdown final : public Dropdown {
public:
    /// Either may be null: the banner then shows what it can. The text is fixed here, in the current language.
    void Initialize(const Shared<ChallengeData>& challenge, const Shared<MilestoneDisplayData>& displayData);

    /// The text key of a milestone's banner: its own, else the challenge's or its kind's banner key.
    static std::string TextKey(const ChallengeData& challenge, const MilestoneDisplayData* displayData);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _infoText;
    Ref<ImageLoader> _iconLoader;
    Ref<MilestoneColorReceiver> _milestoneColorReceiver; ///< May be unset.
};

} // namespace VORN::Tarnox
