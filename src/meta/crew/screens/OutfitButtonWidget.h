/*
 * Declares the outfit kind of skin button, whose SetData takes a whole outfit record and hides the
 * base overload that takes a bare skin id.
 */
#pragma once

#include <functional>

#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "records/crew/CharacterData.h"
#include "records/crew/OutfitData.h"

namespace VORN::Tarnox {

class OutfitButtonWidget final : public NonConsumableItemSkinButton {
public:
    void SetData(const OutfitData& outfitData, Callback selectedCallback);

private:
    VORN_REFLECTED;

    std::string GetNotificationPath(std::string_view itemId, std::string_view skinId) const override;
};

} // namespace VORN::Tarnox
