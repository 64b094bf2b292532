#include "records/app/LanguageData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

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
