// Small components through which other screens follow the player's privacy state.

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "platform/Clipboard.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// A value added here also needs a case in ShouldBeDisplayed, or it falls to the default there and
// the object is always shown.
enum class VisibilityType { Default, OnlyOnReduced, OnlyOnFull, OnlyOnReducedAboveLegalAge };

/// Shows an object only with full consent, or only without.
class DataConsentSensitiveUIElement : public Component {
    VORN_REFLECTED;

    // Looked up on every call, so each check reads the profile that is current at that moment.
    static DataConsentModel& Model() { return *AppManagers::Profiles().Current->DataConsent; }

    void OnCreate() override {
        UpdateVisibility();
        // Bound at creation and not dropped on disabling, so an element that has hidden its own
        // root still hears of a change and can show itself again.
        Model().OnConsentStatusChanged.Add(this, &DataConsentSensitiveUIElement::UpdateVisibility);
    }

    void UpdateVisibility() { _visibleRoot->SetActive(ShouldBeDisplayed()); }

    bool ShouldBeDisplayed() const {
        switch (_visibility) {
        // Anything other than given consent counts as reduced, so this case and OnlyOnFull are
        // exact opposites.
        case VisibilityType::OnlyOnReduced: return !Model().IsConsentGiven();
        case VisibilityType::OnlyOnFull: return Model().IsConsentGiven();
        case VisibilityType::OnlyOnReducedAboveLegalAge:
            // The age is asked only when consent is not given. For example, a player without
            // consent who is below the legal age does not see the object, though OnlyOnReduced
            // would show it.
            return !Model().IsConsentGiven() && AppManagers::DataProtection().IsOfLegalAgeForConsent();
        default: return true;
        }
    }

    Ref<SceneObject> _visibleRoot;
    VisibilityType _visibility = VisibilityType::Default;
};

/// Shows the advertising identifier, and copies it when pressed.
class AdUserDataButton : public VORNButton {
    VORN_REFLECTED;

    static std::string UserData() {
        // An empty identifier becomes "-", both on the label and on the clipboard. The result is a
        // copy, so it does not depend on the analytics manager's string.
        const std::string& id = AppManagers::Analytics().GetIdentifiers().IDFA;
        return id.empty() ? "-" : id;
    }

    void Start() override { _labelUserData->SetText(UserData()); }

    void Clicked() override {
        VORNButton::Clicked();
        SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->GenericDropdownShow->Raise(
            "Copied Advertising ID to clipboard.");
        // Read again at the press instead of taken from the label, which is written once in Start.
        Platform::Clipboard::SetText(UserData());
    }

    Ref<TextLabel> _labelUserData;
};

VORN_ENUM(VisibilityType, Default, OnlyOnReduced, OnlyOnFull, OnlyOnReducedAboveLegalAge);
VORN_REFLECT(DataConsentSensitiveUIElement, Component) {
    FIELDS(_visibleRoot, _visibility);
}
VORN_REFLECT(AdUserDataButton, VORNButton) {
    FIELD(_labelUserData);
}

} // namespace VORN::Tarnox
