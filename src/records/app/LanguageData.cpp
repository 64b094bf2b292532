#include "records/app/LanguageData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(LanguageData) {
    FIELD(Code, SerializedAs("code"));
    FIELD(Font, SerializedAs("font"));
    FIELD(Plural, SerializedAs("plural"));
}

VORN_REFLECT(LanguageTable) {
    FIELD(Languages, SerializedAs("languages"));
}

} // namespace VORN::Tarnox
