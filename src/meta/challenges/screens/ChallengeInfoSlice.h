#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ImageLoader;
class RichTextLocalized;

/// The information block of a challenge screen opened with a `ChallengeStateInfo`: a title, the daily picture or the
/// city's, a note on paid access and a note on the coin challenge. Without a state it shows the daily look. Its texts
/// follow a change of language. Main thread only.
class ChallengeInfoSlice final : public Slice {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<SceneObject> _defaultTopImageRoot;
    Ref<SceneObject> _cityTopImageRoot;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _currencyAccessRoot;
    Ref<RichTextLocalized> _currencyAccessText;
    Ref<SceneObject> _coinChallengeRoot;
};

} // namespace VORN::Tarnox
