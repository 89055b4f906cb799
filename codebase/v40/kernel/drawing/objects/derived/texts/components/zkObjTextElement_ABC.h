#ifndef ZK_OBJ_TEXT_ELEMENT_ABC_H
#define ZK_OBJ_TEXT_ELEMENT_ABC_H

#include <vector>

#include "zkLength.h"
#include "zkObj_ABC.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSize2D.h"
#include "zkString_v3.h"
#include "zkTextFontParts.h"

namespace zkGRAPH {

class zkFontFamily;
class zkFontSize;
class zkFontStyle;
class zkObjTextSpan;

// The base of the text blocks and tables of a text object: the font its spans inherit, its
// vertical spacing, the anchor its owner places it at, and the line interface through which
// owners and the truncation rule break, measure and cut its lines. An element is no
// geometric object: it has neither transform nor status.
class zkObjTextElement_ABC : public zkObj_ABC {
public:
    static constexpr double kSpaceYLengthDefault = 0.0;
    static constexpr long kSpaceYTypeDefault = zkLength::kUnitNumber;

    // "font", "size", "style" and "space_y" of the element, besides what the base reads.
    zkObjTextElement_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter, zkXMLNode const& node);
    // An element made without a node: no font parts, spacing 0.
    zkObjTextElement_ABC(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter);
    // Copies own clones of the font parts.
    zkObjTextElement_ABC(zkObjTextElement_ABC const& other);
    zkObjTextElement_ABC& operator=(zkObjTextElement_ABC const& other);
    ~zkObjTextElement_ABC() override;

    zkObjTextElement_ABC* clone() const override = 0;

    virtual double getHeight() const = 0;
    virtual double getLineHeightAt(unsigned long index) const = 0;
    virtual unsigned long getNumOfLines() const = 0;
    virtual void attach(zkXMLNode const& node) = 0;
    virtual void breakLines(double width) = 0;
    virtual void truncateLineHead(unsigned long index, zkString_v3 const& ellipsis) = 0;
    virtual void truncateLineTail(unsigned long index, zkString_v3 const& ellipsis) = 0;
    virtual void removeAllLines() = 0;
    virtual void calculateSize(zkSize2D& size, double maxWidth) const = 0;

    void setUp(zkXMLNode const& node);

    void setFontFamily(zkFontFamily const& family);
    void setFontSize(zkFontSize const& size);
    void setFontStyle(zkFontStyle const& style);
    // The parts this element leaves unset take copies of these: how an owner that reads a
    // font of its own hands it down.
    void setFontDefaults(zkFontFamily const& family, zkFontSize const& size,
                         zkFontStyle const& style);

    // The element's own part, else the one of an element above it, else the default of the
    // text settings: an owner that is no text element holds no font to ask. kNullPointer
    // when the element has no parent.
    zkFontFamily getFontFamily() const;
    zkFontSize getFontSize() const;
    zkFontStyle getFontStyle() const;

    // The spacing in points, a percentage resolved against the reference length.
    double getSpaceY() const { return mSpaceY.getLength(mRefLength); }
    void setRefLength(double refLength) { mRefLength = refLength; }
    double getRefLength() const { return mRefLength; }
    void setAnchorPoint(zkPoint2D const& point) { mAnchorPoint = point; }
    zkPoint2D const& getAnchorPoint() const { return mAnchorPoint; }

    // The size is calculated for the width of the first request after the element changed.
    void setDoRecalcSize(bool doRecalcSize) { mDoRecalcSize = doRecalcSize; }
    zkSize2D const& getSize(double maxWidth) const;
    // The rectangle at the anchor with the size of the last calculation.
    zkRect2D getFrame() const;
    void calculateBounds(zkRect2D& bounds) const { bounds = getFrame(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

protected:
    // Blocks and tables hold spans alike. A span of the node joins the end of the list with
    // this element as parent, and the size is calculated again.
    void attachSpan(std::vector<zkObjTextSpan>& spans, zkXMLNode const& node);
    // Copies of another element's spans, held here, take this element as their parent.
    void adoptSpans(std::vector<zkObjTextSpan>& spans) const;
    // Entry index of the line heights; kIndexOutOfRange past the end, located in the file
    // of the class that asks.
    static double lineHeightAt(std::vector<double> const& lineHeights, unsigned long index,
                               char const* file);

private:
    // The content of the text objects parents the clones it keeps to their owner.
    friend class zkTextContent;
    void setOwner(zkObj_ABC const* owner) { setParent(owner); }

    zkTextFontParts mFont;
    zkLength mSpaceY;
    double mRefLength;
    zkPoint2D mAnchorPoint;
    mutable bool mDoRecalcSize;
    mutable zkSize2D mSize;
};

} // namespace zkGRAPH

#endif
