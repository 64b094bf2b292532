#pragma once

#include "app/bootstrap/BootstrapItemAsync.h"
#include "app/bootstrap/BootstrapItemList.h"
#include "ui/navigation/StateInfo.h"

#include <algorithm>
#include <cmath>

namespace VORN::Tarnox {

/// The loading view's payload: turns the progress of the running item into one value for the bar.
class BootstrapItemStateInfoAsync : public StateInfo, public Trackable {
public:
    /// Follows the pipeline's items from now on.
    void Follow(BootstrapItemList& pipeline) {
        pipeline.ItemStartRefresh.Add(this, &BootstrapItemStateInfoAsync::StartUpdateCurrentItem);
        pipeline.ItemComplete.Add(this, &BootstrapItemStateInfoAsync::EndUpdateCurrentItem);
    }

    void StartUpdateCurrentItem(Ref<BootstrapItemAsync> item, float startProgress, float endProgress) {
        BootstrapItem = item;
        StartProgress = startProgress;
        EndProgress = endProgress;
        item->OnItemLoading.Add(this, &BootstrapItemStateInfoAsync::OnBootstrapItemLoading);
        SetProgress(startProgress);
    }

    void EndUpdateCurrentItem(Ref<BootstrapItemAsync> item, float progress) {
        if (BootstrapItem)
            BootstrapItem->OnItemLoading.Remove(this, &BootstrapItemStateInfoAsync::OnBootstrapItemLoading);
        SetProgress(progress);
    }

    float Progress = 0;                    ///< Of the whole start-up, from 0 to 1.
    Ref<BootstrapItemAsync> BootstrapItem; ///< Running, or the last that ran.
    float StartProgress = 0;
    float EndProgress = 0;
    Event<> OnBootstrapItemChanged;

private:
    void OnBootstrapItemLoading(float value) {
        SetProgress(std::lerp(StartProgress, EndProgress, std::clamp(value, 0.0f, 1.0f)));
    }

    void SetProgress(float progress) {
        Progress = progress;
        OnBootstrapItemChanged.Raise();
    }
};

} // namespace VORN::Tarnox
