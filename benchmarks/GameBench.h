#pragma once

// What the benchmarks of the whole game share. Each benchmark program starts the game once, so ./bench runs each
// benchmark in a process of its own, with TARNOX_BENCH_DATA naming a returning player's data folder.

#include "drive/Autopilot.h"

namespace VORN::Tarnox {

/// Heap allocations made by this thread so far. Under the sanitizers, which bring their own operator new, always 0.
int64_t Allocations();

/// A game at 540x960 on the data folder that ./bench gives.
Driver::Options GameOptions(GameHost::Output shown);

/// A line of /proc/self/status, in megabytes: VmRSS now, or VmHWM the most there has been.
double MemoryMB(std::string_view key);

/// The sample below which that share of them lies; `share` from 0 to 1.
double Percentile(std::vector<double> samples, double share);

/// Runs at top speed, one frame to a call, and starts again after each crash. Only frames of play count.
class Player {
public:
    explicit Player(GameHost::Output shown);
    /// Takes over a game on its home screen.
    explicit Player(Driver& game);

    struct Frame {
        double Milliseconds;
        double Allocations;
    };

    Frame PlayFrame();

private:
    void StartRun();

    std::optional<Driver> _ownGame;
    Driver& _game;
    Autopilot _autopilot;
    int _runs = 0;
};

} // namespace VORN::Tarnox
