/*
 * Reflects the two strings that make up a scenario entry.
 */
#include "tools/testlab/TestlabScenario.h"

#include "core/Reflect.h"

#include <cstdio>
#include <unistd.h>

namespace VORN::Build {

VORN_REFLECT(TestlabScenario) {
    FIELDS(Label, Name);
}

} // namespace VORN::Build
