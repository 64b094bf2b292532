#pragma once

#include "content/assets/AssetIdAttribute.h"
#include "core/Event.h"

namespace VORN::Tarnox {

/// One stage of changing the city.
class ThemeSystemStep : public Trackable {
public:
    virtual ~ThemeSystemStep() = default;

    void Execute(Delegate<> callback);
    /// Abandons it, and lets go of what it holds.
    virtual void Clean() {}
    bool IsFinished() const { return _isFinished; }
    bool HasFailed() const { return _hasFailed; }

protected:
    virtual void OnExecute() = 0;
    /// The callback may destroy this step.
    void Finish(bool succeeded = true);

private:
    Delegate<> _callback;
    bool _isFinished = false;
    bool _hasFailed = false;
};

} // namespace VORN::Tarnox
