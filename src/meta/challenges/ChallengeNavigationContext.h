#pragma once

#include "ui/navigation/DefaultNavigationContextBase.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Opens a tabbed screen on its challenge tab while there is a challenge to play or claim, else on its event tab.
class ChallengeNavigationContext : public DefaultNavigationContextBase {
public:
    static constexpr std::string_view MenuItem = "ChallengeNavigationContext";

    Shared<StateInfo> GetStateInfo() const override;
    int GetDefaultIndex() const;

private:
    VORN_REFLECTED;

    int _challengeIndex = 0; ///< The challenge tab's index, from 0; a wrong one opens another tab or none.
    int _eventIndex = 0;     ///< The event tab's index, from 0; a wrong one opens another tab or none.
};

} // namespace VORN::Tarnox
