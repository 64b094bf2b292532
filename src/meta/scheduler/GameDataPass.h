#pragma once

namespace VORN::Tarnox {

/// What the scheduler has do the work when a watched slot begins or ends: process the game data again, so that what
/// applies now follows the clock. The economy's data processor is the one the game hands over.
class GameDataPass {
public:
    virtual ~GameDataPass() = default;
    /// A pass is running; the scheduler starts none meanwhile.
    virtual bool InProgress() const = 0;
    virtual void Run() = 0;
};

} // namespace VORN::Tarnox
