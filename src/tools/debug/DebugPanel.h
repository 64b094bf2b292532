#pragma once

#include "engine/ui/text/TextLabel.h"
#include "ui/navigation/Slice.h"

#include <string>

namespace VORN::Tarnox {

/// Checks that a generator rebuilt from its seed and its count of outputs goes on with the same numbers.
struct MTRandomGenTest {
    static std::string TestIncrement();
};

/// The debug panel: a popup that freezes a run's time while it is open, and that navigation opens only with the
/// developers' tools.
class DebugPanelSlice : public Slice {
public:
    void PrepareShow() override;
    void Hide() override;
    void Cleanup() override;

    /// Shows `MTRandomGenTest`'s result in the panel.
    void RunRandomSelfTest();
    /// Has the developers' frame-rate tracker write its report.
    void SaveFrameRateReport();
    /// Closes the panel and loads the animation previewer over the game.
    void OpenAnimationPreviewer();
    /// Adds the characters and boards of the content folder that the game data lacks, with their 1-coin products,
    /// and the promotion of the debug settings, then runs the data pass so that the crew and the store show them.
    /// Says in the panel what it added.
    void InjectContent();

private:
    VORN_REFLECTED;

    void ResumeRun();

    Ref<TextLabel> _selfTestLabel;
    bool _pausedRun = false;
};

/// Shows what the debug settings file of the data folder holds, as the game read it.
class DebugSettingsSlice : public Slice {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _text;
};

} // namespace VORN::Tarnox
