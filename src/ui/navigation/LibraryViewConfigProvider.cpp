/*
 * Asks the view library first and reports a hit at once; a miss goes to the loading fallback.
 */
#include "ui/navigation/LibraryViewConfigProvider.h"

#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigLibrary.h"

namespace VORN::Tarnox {

void LibraryViewConfigProvider::LoadView(const std::string& id, OnDone onDone) {
    Status = RequestStatus::Loading;
    if (_fallback.IsLoading())
        _fallback.CancelLoading();

    const Ref<ViewConfigLibrary> library = UIManager::Instance()->Views;
    if (const Ref<ViewConfig> view = library ? library->GetView(id) : nullptr) {
        Status = RequestStatus::Completed;
        return onDone(view);
    }
    _fallback.LoadView(id, {this, [this, onDone](Ref<ViewConfig> view) {
                                // Copied before the callback runs, so a caller that reads Status
                                // there sees the outcome and not Loading.
                                Status = _fallback.Status;
                                onDone(view);
                            }});
}

} // namespace VORN::Tarnox
