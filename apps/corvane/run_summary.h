#pragma once

#include <string>

namespace corvane_app {

class HeadlessGame;

// What a run ends with, one "Name: value" line each: the levels won and lost, the money, the gems,
// the equipped tank model, the simulated time and the CPU time the game has cost.
std::string RunSummary(const HeadlessGame& game);

}  // namespace corvane_app
