#pragma once

/// The switchboard between the run and the screens, its menu half: the way home. The run's half, which opens the view
/// that belongs to each phase of the run, is in `runner/flow/screens/UIViewController.h`.
namespace VORN::Tarnox::UIViewController {

/// Queues the home screen: the first-run one until the tutorial is completed.
void EnterHomeScreen();

} // namespace VORN::Tarnox::UIViewController
