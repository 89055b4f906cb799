#ifndef ZK_OBJ_TEXT_H
#define ZK_OBJ_TEXT_H

#include <cstdint>
#include <vector>

#include "zkAlignment2D.h"
#include "zkLength.h"
#include "zkObjGeo_ABC.h"
#include "zkTextContent.h"
#include "zkTextFrame.h"

namespace zkGRAPH {

class zkObjTextElement_ABC;
class zkTextTruncation;

// A piece of text placed at a position: its text blocks and tables in document order, a
// width that limits its lines, a height, alignments and an optional truncation rule. It
// breaks its elements' lines, truncates them to a height, anchors them and bounds itself by
// their frames; devices draw it through drawText and read the elements.
class zkObjText : public zkObjGeo_ABC {
public:
    static constexpr double kXLengthDefault = 0.0;
    static constexpr long kXTypeDefault = zkLength::kUnitNumber;
    static constexpr double kYLengthDefault = 0.0;
    static constexpr long kYTypeDefault = zkLength::kUnitNumber;
    // Automatic: as wide as the text.
    static constexpr double kWidthLengthDefault = -1.0;
    static constexpr double kWidthLengthMin = 0.0;
    static constexpr double kWidthLengthMax = 14400.0;
    static constexpr long kWidthTypeDefault = zkLength::kAutomatic;
    static constexpr double kHeightLengthDefault = 1.0;
    static constexpr double kHeightLengthMin = 0.0;
    static constexpr double kHeightLengthMax = 14400.0;
    static constexpr long kHeightTypeDefault = zkLength::kUnitPercent;
    static constexpr int32_t kAlignXDefault = zkAlignment2D::cLeft();
    static constexpr int32_t kAlignYDefault = zkAlignment2D::cTop();

    zkObjText(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
              zkXMLNode const& node);
    // Copies own clones of the truncation and the elements, the elements parented to the copy.
    zkObjText(zkObjText const& other);
    zkObjText& operator=(zkObjText const& other);
    ~zkObjText() override;

    zkObjText* clone() const override;
    long getClassID() const override { return kText; }
    void output(zkTaskObjOutput& task) const override;
    // The union of the element frames, moved by the transform.
    void calculateBounds(zkRect2D& bounds) const override;

    // The frame's attributes; then the children: loose character data and "text_span"
    // children gather in anonymous blocks, which a block or a table closes.
    void setUp(zkXMLNode const& node);

    // Points: x and width against the reference width, y and height against its height.
    double getX() const { return mFrame.getX().getLength(getRefLengthX()); }
    double getY() const { return mFrame.getY().getLength(getRefLengthY()); }
    double getWidth() const { return mFrame.getWidth().getLength(getRefLengthX()); }
    double getHeight() const { return mFrame.getHeight().getLength(getRefLengthY()); }
    long getAlignX() const { return mFrame.getAlignX(); }
    long getAlignY() const { return mFrame.getAlignY(); }

    bool hasTruncation() const { return mContent.hasTruncation(); }
    // kNullPointer without one.
    zkTextTruncation const* getTruncation() const;
    void setTruncation(zkXMLNode const& node) { mContent.setTruncation(*this, node); }

    std::vector<zkObjTextElement_ABC*> const& getElements() const
    {
        return mContent.getElements();
    }
    void deleteElements() { mContent.deleteElements(); }
    // Clones parented to this text; a null entry adds nothing.
    void copyElements(std::vector<zkObjTextElement_ABC*> const& elements)
    {
        mContent.copyElements(*this, elements);
    }

    // Breaks every element's lines at the width; with a truncation, a height above 0.5
    // truncates, one from 0 to 0.5 removes every line, a negative one does nothing more.
    void typeset(double width, double height);
    // Each element sized for the text's line width and anchored by the horizontal alignment,
    // the elements stacked from y down, each below the one before and its vertical space.
    void calculateElementFrames();

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    // Takes the element, made with this text as its parent.
    void appendElement(zkObjTextElement_ABC* element) { mContent.append(element); }

private:
    zkTextFrame mFrame;
    zkTextContent mContent;
};

} // namespace zkGRAPH

#endif
