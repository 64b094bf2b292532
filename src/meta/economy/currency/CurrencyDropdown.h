/*
 * Declares a dropdown banner whose image and labels are reflected fields, which must be set before
 * Initialize writes to them.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "meta/base/banners/Dropdown.h"
#include "meta/economy/currency/CurrencyImage.h"
#include "records/economy/Currency.h"
#include "ui/images/DynamicImage.h"

namespace VORN::Tarnox {

/// The banner that tells of currency received.
class CurrencyDropdown final : public Dropdown {
public:
    void Initialize(const Currency& currency, int amount);

private:
    VORN_REFLECTED;
    // A key for the localized dropdown texts, not the header itself.
    static constexpr const char* YouReceived = "youReceived";

    Ref<CurrencyImage> _image;
    Ref<TextLabel> _headerText;
    Ref<TextLabel> _descriptionText;
};

} // namespace VORN::Tarnox
