/*
 * Backs the debug panel and its settings page, and holds the self-test of the random generator.
 * Showing the panel may pause the run, and hiding or cleaning it up resumes that run, with one
 * flag recording whether the pause is the panel's own. The panel's actions hand the work to other
 * systems, and two of them report in the same label, so a later result replaces an earlier one.
 */
#include "tools/debug/DebugPanel.h"

#include "content/gamedata/DebugInGameSettings.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Instance.h"
#include "core/Reflect.h"
#include "core/Type.h"
#include "foundation/random/MTRandomGen.h"
#include "foundation/settings/Settings.h"
#include "meta/economy/DataProcessor.h"
#include "records/AppManagers.h"
#include "records/run/RunStatus.h"
#include "runner/session/TimeScaleController.h"
#include "tools/debug/AnimationPreviewer.h"
#include "tools/debug/DebugContentInjector.h"
#include "tools/debug/DebugPanelParts.h"
#include "tools/debug/FrameRateTracker.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

namespace {

using DebugPanelParts::SetText;

} // namespace

std::string MTRandomGenTest::TestIncrement() {
    constexpr int Drawn = 10000;
    MTRandomGen first(123554, 0);
    for (int i = 0; i < Drawn; ++i)
        first.NextUint();
    // The second generator has drawn nothing itself: it must reach the first one's place from the
    // seed and the count alone.
    MTRandomGen second(first.Seed(), first.SeedIncrement());
    std::string failures;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t a = first.NextUint();
        const std::uint32_t b = second.NextUint();
        // The index counts from the start of the sequence, so the first pair compared is number
        // 10000. Differing pairs are gathered rather than ending the test at the first.
        if (a != b)
            failures += Format(" Increment: {0} {1}/{2} FAIL\n", i + Drawn, a, b);
    }
    return failures.empty() ? "MTRandomGenTest.TestIncrement: SUCCESS"
                            : "MTRandomGenTest.TestIncrement: FAILED\n" + failures;
}

void DebugPanelSlice::PrepareShow() {
    Slice::PrepareShow();
    // A run goes on under a popup; the panel holds its time still, and gives back only the pause that it took.
    const RunStatus& run = AppManagers::Run();
    // The flag keeps a second PrepareShow without a Hide between from pausing again, as ResumeRun
    // gives back a single pause. A run that is already paused is left to whoever paused it.
    if (!_pausedRun && run.IsInActiveRun && !run.IsRunPaused) {
        TimeScaleController::Pause();
        _pausedRun = true;
    }
}

void DebugPanelSlice::Hide() {
    ResumeRun();
    Slice::Hide();
}

void DebugPanelSlice::Cleanup() {
    ResumeRun();
    Slice::Cleanup();
}

void DebugPanelSlice::ResumeRun() {
    // The exchange clears the flag as it reads it, so when both Hide and Cleanup run, only the
    // first resumes.
    if (std::exchange(_pausedRun, false))
        TimeScaleController::Resume();
}

void DebugPanelSlice::SaveFrameRateReport() {
    // Without an active tracker there is nothing to report and the call does nothing.
    if (const Ref<FrameRateTracker> tracker = FrameRateTracker::Active())
        tracker->SaveReport();
}

void DebugPanelSlice::OpenAnimationPreviewer() {
    UIManager::Navigation().QueueGoBackNavigation();
    AnimationPreviewerScene::Open();
}

void DebugPanelSlice::InjectContent() {
    // Characters and boards go in before the promotion, because the promotion looks its products
    // up by id and may name ones that these two calls have just added.
    const size_t characters = DebugContentInjector::AddNewContentCharacters().size();
    const size_t boards = DebugContentInjector::AddNewContentBoards().size();
    const Shared<DebugInGameSettings> settings = Settings::Fetch<DebugInGameSettings>();
    // One filled list is enough. With both empty no promotion is built, but the data pass below
    // still runs.
    if (!settings->InjectedPromotionCharacters.empty() || !settings->InjectedPromotionBoards.empty()) {
        const GameDataManager& data = GameDataManager::Instance();
        DebugContentInjector::InjectPromotions(*data.Products(), *data.Promotions());
    }
    // The pass resolves the new products and promotions and ends with the crew lists' refresh.
    DataProcessor::ProcessData();
    SetText(_selfTestLabel, Format("Injected content: {0} characters, {1} boards", characters, boards));
}

void DebugPanelSlice::RunRandomSelfTest() {
    SetText(_selfTestLabel, MTRandomGenTest::TestIncrement());
}

void DebugSettingsSlice::PrepareShow() {
    Slice::PrepareShow();
    const Shared<DebugInGameSettings> settings = Settings::Fetch<DebugInGameSettings>();
    const auto yesNo = [](bool on) { return on ? "on" : "off"; };
    // Puts the comma before each id but the first, so "a" and "b" give "a, b"; an empty list reads
    // "none".
    const auto join = [](const std::vector<std::string>& ids) {
        std::string text;
        for (const std::string& id : ids)
            text += (text.empty() ? "" : ", ") + id;
        return text.empty() ? std::string("none") : text;
    };
    // The text is built anew each time the page is shown, from the settings fetched at that
    // moment.
    SetText(_text,
            Format("Meta: {0}\nGame data: {1}\nTutorial: {2}\nExperiment: {3}\nContent testing: {4}\n"
                   "Fallback characters: {5}\nPromoted characters: {6}\nPromoted boards: {7}",
                   EnumName(settings->MetaServer), EnumName(settings->GameDataType), EnumName(settings->TutorialState),
                   settings->Experiment.empty() ? "none" : settings->Experiment, yesNo(settings->EnableContentTesting),
                   yesNo(settings->EnableFallbackCharacters), join(settings->InjectedPromotionCharacters),
                   join(settings->InjectedPromotionBoards)));
}

VORN_REFLECT(DebugSettingsSlice, Slice) {
    FIELD(_text);
}
// The pause flag is left out, being state of the open panel and not authored data.
VORN_REFLECT(DebugPanelSlice, Slice) {
    FIELD(_selfTestLabel);
    METHODS(RunRandomSelfTest, SaveFrameRateReport, OpenAnimationPreviewer, InjectContent);
}

} // namespace VORN::Tarnox
