#include "records/challenges/TopRunRulesData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunRulesData) {
    FIELD(Brackets);
}

} // namespace VORN::Tarnox
