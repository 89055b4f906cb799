#ifndef ZK_LABEL_PARTS_H
#define ZK_LABEL_PARTS_H

#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// What a label of a drawing and a label of a tooltip read alike.
namespace zkLabelParts {

// Each "text_block", "text_truncation" and "background" child of the node goes to the
// label's setter for that part, a later one replacing the earlier; other children are
// passed over.
template <class Label>
void setUpParts(Label& label, zkXMLNode const& node)
{
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        switch (child.getElementID()) {
        case zkXMLElement::kTextBlock:
            label.setText(child);
            break;
        case zkXMLElement::kTextTruncation:
            label.setTruncation(child);
            break;
        case zkXMLElement::kBackground:
            label.setBackground(child);
            break;
        default:
            break;
        }
    }
}

} // namespace zkLabelParts

} // namespace zkGRAPH

#endif
