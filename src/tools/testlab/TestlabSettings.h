#pragma once

#include "foundation/settings/Settings.h"
#include "tools/testlab/TestlabScenario.h"

#include <optional>

namespace VORN::Build {

struct TestlabSettings final : ISettingsMergable<TestlabSettings> {
    void MergeSettings(const TestlabSettings& other) override;

    std::string MainScene;
    int DefaultEditorScenarioIndex = 0;                    ///< Runs when the launcher gives no usable number.
    std::optional<std::vector<TestlabScenario>> Scenarios; ///< Numbered from 1.
};

} // namespace VORN::Build
