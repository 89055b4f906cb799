#ifndef ZK_OBJ_TEXT_FLOW_H
#define ZK_OBJ_TEXT_FLOW_H

#include <vector>

#include "zkObjGeo_ABC.h"
#include "zkObjTextBox.h"
#include "zkTextContent.h"

namespace zkGRAPH {

class zkObjTextElement_ABC;
class zkTextTruncation;

// Text to run through a series of boxes: the boxes and, beside them, the text blocks and
// tables in document order, with an optional truncation rule. No element is laid into a
// box yet, so a flow's bounds stay empty; devices get it through drawText and read its
// elements as those of a text.
class zkObjTextFlow : public zkObjGeo_ABC {
public:
    zkObjTextFlow(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                  zkXMLNode const& node);
    // Copies own clones of truncation, boxes and elements, parented to the copy.
    zkObjTextFlow(zkObjTextFlow const& other);
    zkObjTextFlow& operator=(zkObjTextFlow const& other);
    ~zkObjTextFlow() override;

    zkObjTextFlow* clone() const override;
    long getClassID() const override { return kTextFlow; }
    void output(zkTaskObjOutput& task) const override;
    // The empty rectangle.
    void calculateBounds(zkRect2D& bounds) const override;

    // "text_truncation", "text_box", "text_block" and "text_table" children; loose text
    // and spans make nothing.
    void setUp(zkXMLNode const& node);

    std::vector<zkObjTextBox> const& getBoxes() const { return mBoxes; }
    std::vector<zkObjTextElement_ABC*> const& getElements() const
    {
        return mContent.getElements();
    }
    bool hasTruncation() const { return mContent.hasTruncation(); }
    // kNullPointer without one.
    zkTextTruncation const* getTruncation() const;
    void setTruncation(zkXMLNode const& node) { mContent.setTruncation(*this, node); }

    // Lays out nothing.
    void typeset() {}
    void deleteElements() { mContent.deleteElements(); }
    // Clones parented to this flow; a null entry adds nothing.
    void copyElements(std::vector<zkObjTextElement_ABC*> const& elements)
    {
        mContent.copyElements(*this, elements);
    }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    void adoptBoxes();

    zkTextContent mContent;
    std::vector<zkObjTextBox> mBoxes;
};

} // namespace zkGRAPH

#endif
