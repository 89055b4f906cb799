#ifndef ZK_COLOR_GRADIENT_STOPS_V3_H
#define ZK_COLOR_GRADIENT_STOPS_V3_H

#include "zkColorGradientData_v3.h"
#include "zkColorGradientStop_v3.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// Both gradient kinds read only the "gradient_stop" children of their element; each stop is
// added in offset order.
inline void zkAddGradientStops_v3(zkColorGradientData_v3& gradients, zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kGradientStop)
            gradients.addColorStop(zkColorGradientStop_v3(child));
    }
}

} // namespace zkGRAPH

#endif
