#include "platform/Service.h"

#include <vector>

namespace VORN::Platform {
namespace {

std::vector<void (*)()>& Restores() {
    static auto& restores = *new std::vector<void (*)()>; // Never destroyed: services may still report at exit.
    return restores;
}

} // namespace

void RestoreDefaultServices() {
    // By index: a stand-in that is made may be the first to use another service.
    for (size_t next = 0; next < Restores().size(); ++next)
        Restores()[next]();
}

void Detail::AddServiceRestore(void (*restore)()) {
    Restores().push_back(restore);
}

} // namespace VORN::Platform
