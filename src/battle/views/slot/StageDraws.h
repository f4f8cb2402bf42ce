#pragma once

#include <vector>

// The random choices that shape a run.
namespace Lumenfall::StageDraws {

// The cells (step - 1) of `wanted` events, or of as many as fit: never the first or last cell, never side by side.
std::vector<int> EventCells(int length, int wanted);

// From pairs of event id and threshold. The draw loses `decrement` at each pair that it passes.
int EventId(const std::vector<int>& eventRatio, int decrement);

// From 1 to the number of weights, which are chances in 100.
int GoldMultiple(const std::vector<int>& weights);

}  // namespace Lumenfall::StageDraws
