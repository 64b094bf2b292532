#pragma once

#include "core/DateTime.h"
#include "meta/challenges/screens/CharacterCrewActionButtonWidget.h"

namespace VORN {
class SceneObject;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
struct ChallengeUIData;
struct CurrencyConversionData;

/// What the crew's challenge buttons, a character's and a board's, share: the skip of a challenge's rest and the
/// button's icon and cooldown text.
namespace CrewChallengeButtonParts {

/// The player's local time now.
DateTime Now();

/// A missing object is skipped.
void SetActive(const Ref<SceneObject>& object, bool active);

/// The game data's scaling of a skip's price by the rest that is left; null keeps the listed prices.
const CurrencyConversionData* SkipCurve();

/// The challenge's icon on the button; none without one.
void RequestIcon(const Ref<ImageLoader>& loader, const Shared<ChallengeUIData>& uiData);

/// The rest's length in the label, in the current language, and again at each change of language when the label has a
/// localized text; below a second the element goes away. The element is not shown here.
void ShowCooldownText(const Ref<SceneObject>& element, const Ref<TextLabel>& text, int seconds);

/// The regular skip is paid here: nothing is charged unless the challenge can still end the rest, and a short wallet
/// opens the offer of what is missing.
void PayAndSkip(const CrewChallengeBinding& challenge, const std::string& itemId, bool isBoard, Trackable* owner,
                const Delegate<>& refresh);

/// The button has already paid, by currency or by a video: the skip takes the alternative price.
void SkipPaid(const CrewChallengeBinding& challenge, const std::string& itemId, bool isBoard, Trackable* owner,
              const Delegate<>& refresh, PurchaseButton::PurchaseButtonResult result);

/// The alternative price on the skip button, in a currency or a video; none, or a video capped for now, hides it.
void SetUpSkipButton(const Ref<PurchaseButton>& button, const Shared<Currency>& cost,
                     const Delegate<PurchaseButton::PurchaseButtonResult>& handler, const std::string& challengeId);

} // namespace CrewChallengeButtonParts
} // namespace VORN::Tarnox
