#pragma once

#include <deque>
#include <vector>

#include "core/Ref.h"
#include "meta/events/live/screens/DailyEventPanel.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN {

class Animator;
} // namespace VORN

namespace VORN::Tarnox {

/// Where a character of the hunt's row stands; its animator has a trigger of each name.
enum class HuntCharacterPosition { Past = -2, Previous = -1, Active = 0, Next = 1, Future = 2 };

/// One character of the row, shown in one of the panel's character images. Its image stays in the `Past` look, out of
/// sight, until its outfit has loaded; a failed load leaves it at `Past`, to be released. Only the `Active` character
/// animates.
class HuntCharacterInfo : public Trackable {
public:
    HuntCharacterInfo(std::string characterId, Ref<CharacterRenderImage> renderImage);

    /// Loads that outfit in the menu's look; once loaded, the image moves to the position.
    void Load(const CharacterOutfitIdentifier& assetId);
    void SetPosition(HuntCharacterPosition position);
    HuntCharacterPosition Position() const { return _position; }
    /// Stops the load and hides the image.
    void Cancel();

    std::string CharacterId;
    Ref<CharacterRenderImage> RenderImage;

private:
    void HandleLoaded();
    void HandleLoadFailed();
    void RemoveListeners();
    void ApplyPosition() const;

    Ref<Animator> _imageAnimator; ///< On the image's object; may be none.
    CharacterOutfitIdentifier _assetId;
    bool _loadingCancelled = false;
    bool _loaded = false;
    HuntCharacterPosition _position = HuntCharacterPosition::Past;
};

} // namespace VORN::Tarnox
