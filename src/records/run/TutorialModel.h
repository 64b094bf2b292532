#pragma once

#include "records/profile/ModelBase.h"

#include <string_view>

namespace VORN::Tarnox {

/// How far the player has come in the guided first run.
class TutorialModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "tutorial.json";

    std::string_view Identifier() const override { return "tutorial"; }
    std::string_view FileName() const override { return FilePath; }

    bool IsRunTutorialCompleted() const { return RunTutorialCompleted; }
    bool IsHoverBoardAllowed() const { return HoverboardAllowed; }
    bool IsFinalHoverboardNudgeShown() const { return FinalHoverboardNudgeShown; }

    DateTime GetTutorialStartTime() const { return TutorialCompletionTime; }
    DateTime GetTimeAfterTutorial(TimeSpan duration) const { return TutorialCompletionTime + duration; }
    /// The client time while the tutorial is not completed.
    DateTime GetTutorialCompletionTime() const;

    void MarkTutorialAsCompleted(DateTime time);
    void SetHoverboardAllowed(bool value);
    void SetFinalHoverboardNudgeShown(bool value);
    void SkipTutorialOverride(DateTime time) { Override(time, true); }
    void PlayTutorialOverride(DateTime time) { Override(time, false); }

    bool RunTutorialCompleted = false;      ///< False makes the next run the guided one.
    DateTime TutorialCompletionTime;        ///< A forced replay stores its start here.
    bool HoverboardAllowed = false;         ///< The guided run may use a board; outside it boards are always allowed.
    bool FinalHoverboardNudgeShown = false; ///< The guided run's last reminder to use a board was shown.

private:
    void Override(DateTime time, bool done);
};

} // namespace VORN::Tarnox
