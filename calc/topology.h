// The three converter topologies and the dispatch to their calculations.
#pragma once

#include "design_inputs.h"
#include "design_results.h"

namespace torvex {

// The items of the topology selector, in order.
enum class Topology { Flyback = 0, Forward = 1, Bridge = 2 };

// 0 is Flyback, 1 is Forward; any other item index selects Bridge.
Topology TopologyFromItemIndex(int itemIndex);

// The named results of the topology's formulas, all evaluated before this returns.
DesignResults CalcResults(Topology topology, const DesignInputs& inputs);

const SlotLayout& SlotLayoutOf(Topology topology);

// CalcFlyback, CalcForward or CalcBridge.
SlotOutputs Calc(Topology topology, const DesignInputs& inputs);

}  // namespace torvex
