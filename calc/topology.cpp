#include "topology.h"

#include "bridge.h"
#include "flyback.h"
#include "forward.h"

namespace torvex {

Topology TopologyFromItemIndex(int itemIndex) {
  switch (itemIndex) {
    case 0: return Topology::Flyback;
    case 1: return Topology::Forward;
    default: return Topology::Bridge;
  }
}

DesignResults CalcResults(Topology topology, const DesignInputs& inputs) {
  switch (topology) {
    case Topology::Flyback: return FlybackResults(inputs);
    case Topology::Forward: return ForwardResults(inputs);
    case Topology::Bridge: break;
  }
  return BridgeResults(inputs);
}

const SlotLayout& SlotLayoutOf(Topology topology) {
  switch (topology) {
    case Topology::Flyback: return kFlybackLayout;
    case Topology::Forward: return kForwardLayout;
    case Topology::Bridge: break;
  }
  return kBridgeLayout;
}

SlotOutputs Calc(Topology topology, const DesignInputs& inputs) {
  switch (topology) {
    case Topology::Flyback: return CalcFlyback(inputs);
    case Topology::Forward: return CalcForward(inputs);
    case Topology::Bridge: break;
  }
  return CalcBridge(inputs);
}

}  // namespace torvex
