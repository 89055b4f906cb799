#ifndef ZK_OBJ_TEXT_SHAPE_H
#define ZK_OBJ_TEXT_SHAPE_H

#include <vector>

#include "zkObjGeo_ABC.h"
#include "zkPath2D.h"
#include "zkTextContent.h"

namespace zkGRAPH {

class zkObjTextElement_ABC;
class zkTextTruncation;

// Text blocks and tables to fill the inside of an outline, with an optional truncation;
// loose character data and spans gather in anonymous blocks as in a text. Nothing fits the
// elements into the outline yet, so its bounds stay empty; devices get it through drawText
// and read its elements in order.
class zkObjTextShape : public zkObjGeo_ABC {
public:
    zkObjTextShape(zkObj_ABC const* parent, zkSettings const& settings,
                   zkObjectCounter& counter, zkXMLNode const& node);
    // Copies own clones of truncation and elements, the elements parented to the copy.
    zkObjTextShape(zkObjTextShape const& other);
    zkObjTextShape& operator=(zkObjTextShape const& other);
    ~zkObjTextShape() override;

    zkObjTextShape* clone() const override;
    long getClassID() const override { return kTextShape; }
    void output(zkTaskObjOutput& task) const override;
    // The empty rectangle.
    void calculateBounds(zkRect2D& bounds) const override;

    // "data"; then the truncation and the text children in document order.
    void setUp(zkXMLNode const& node);

    zkPath2D const& getPath() const { return mPath; }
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
    // Clones parented to this shape; a null entry adds nothing.
    void copyElements(std::vector<zkObjTextElement_ABC*> const& elements)
    {
        mContent.copyElements(*this, elements);
    }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPath2D mPath;
    zkTextContent mContent;
};

} // namespace zkGRAPH

#endif
