#pragma once

#include "ui/navigation/Slice.h"
#include "ui/scrolling/ScrollingSelector.h"

namespace VORN {
class Slider;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class RichTextClickLink;
class VORNButton;

/// A slider for an age. It starts at 0, which cannot be confirmed, so that it suggests no answer.
class AgeSelectionSlider : public Component {
public:
    static constexpr int MaxAge = 65; ///< Stands for any age from there on.
    static constexpr const char* NoAgeText = "_ _";
    static constexpr const char* PlusText = "+";

    void UpdateSelection(float value);

    int Age = 0;

private:
    VORN_REFLECTED;
    void Start() override;

    Ref<Slider> _slider;
    Ref<TextLabel> _ageText;
    Ref<VORNButton> _confirmButton;
};

/// An entry of a wheel that picks a month and a year of birth: a month's name, a year, or a blank.
class AgeScrollEntry : public ScrollingSelectorElement {
public:
    /// 1 for January.
    void ShowMonth(int month);
    void ShowYear(int year);
    void ShowBlank();

private:
    VORN_REFLECTED;

    Ref<TextLabel> _text;
    std::string _blankText = "----";
};

/// What the three questions of the first start share.
class PrivacyStepSlice : public Slice {
public:
    void PrepareShow() override;
    /// Goes back, then tells whoever waits.
    void Close();

protected:
    Delegate<> _onClosed;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _regionText; ///< Shows the profile's region; may be unset.
};

class AgeGateSlice : public PrivacyStepSlice {
public:
    void PrepareShow() override;
    void HandleAgeConfirmed() { SkipChecks(_ageSlider->Age); }
    /// Answers without the slider.
    void SkipChecks(int age);

private:
    VORN_REFLECTED;

    Ref<AgeSelectionSlider> _ageSlider;
};

/// The notice that leads to the terms of use and the privacy policy.
class DataHandlingSlice : public PrivacyStepSlice {
public:
    void PrepareShow() override;
    void HandleDataHandlingDismissed() { Close(); }
};

/// Opens the notice's links, of which the first is the terms of use, and reports what the player does there.
class DataHandlingPanel : public Component {
public:
    void SendDataHandlingConfirmEvent();

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void HandleOnLinkClicked(const std::string& link, int linkIndex);

    Ref<RichTextClickLink> _clickLink;
};

class DataConsentSlice : public PrivacyStepSlice {
public:
    void PrepareShow() override;
    void HandleConsentChosen(bool consentGiven);

private:
    bool _handleAttConsent = false;
};

} // namespace VORN::Tarnox
