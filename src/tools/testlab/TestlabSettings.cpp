/*
 * Lays one set of test settings over another and reflects the fields.
 */
#include "tools/testlab/TestlabSettings.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/settings/SettingsAttribute.h"

#include <cstdio>
#include <unistd.h>

namespace VORN::Build {

// Zero, a blank scene and an unset list count as not given and keep the present value. A given
// list replaces the old one whole, even if empty.
void TestlabSettings::MergeSettings(const TestlabSettings& other) {
    if (other.DefaultEditorScenarioIndex != 0)
        DefaultEditorScenarioIndex = other.DefaultEditorScenarioIndex;
    if (!IsBlank(other.MainScene))
        MainScene = other.MainScene;
    if (other.Scenarios)
        Scenarios = other.Scenarios;
}

VORN_REFLECT(TestlabSettings) {
    type.Attribute(SettingsAttribute("com.vorn.build.testlab"));
    FIELDS(MainScene, DefaultEditorScenarioIndex, Scenarios);
}

} // namespace VORN::Build
