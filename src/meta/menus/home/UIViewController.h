#pragma once

/// The switchboard between the run and the screens: it opens the view that belongs to each phase of the run.
namespace VORN::Tarnox::UIViewController {

/// Starts following the run's channels. Once, when the game controller is created.
void Initialize();
/// Queues the home screen: the first-run one until the tutorial is completed.
void EnterHomeScreen();

} // namespace VORN::Tarnox::UIViewController
