/*
 * Sample model with a shared record and a list of texts.
 */
#pragma once

#include "core/Ref.h"
#include "json/schema/ReferencedClass.h"

namespace VORN {

struct ExternalReferenceExampleDataModel {
    Shared<ReferencedClass> DudeReference;
    std::vector<std::string> ManyStrings;
};

} // namespace VORN
