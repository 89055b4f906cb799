/*
 * Holds the thickness, title and icon of a bar, but produces no drawing and has empty bounds. The
 * thickness is the value that matters to a frame, which reads it through getHeight to enlarge its
 * rectangle and to limit its corner radii. The bar does not know its side; the frame keeps that.
 */
#include "zkObjBorderBar.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkTaskObjOutput.h"
#include "zkTextConstants.h"

namespace zkGRAPH {

// A new bar has thickness zero, a centred title and an icon at the left. A frame that gets such a
// bar reserves no room for it, and the corners that depend on it get radius 0, until setHeight is
// called.
zkObjBorderBar::zkObjBorderBar(zkObj_ABC const* parent, zkSettings const& settings,
                               zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mMinimumHeight(0.0),
      mTitleAlignment(zkTextConstants::kHAlignCenter),
      mIconAlignment(zkTextConstants::kHAlignLeft)
{
    setUp(node);
}

zkObjBorderBar::zkObjBorderBar(zkObjBorderBar const& other) = default;

// A new member must be added here as well, since this list is not generated; the copy constructor
// picks it up by itself.
zkObjBorderBar& zkObjBorderBar::operator=(zkObjBorderBar const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mMinimumHeight = other.mMinimumHeight;
        mTitle = other.mTitle;
        mTitleAlignment = other.mTitleAlignment;
        mIcon = other.mIcon;
        mIconAlignment = other.mIconAlignment;
    }
    return *this;
}

zkObjBorderBar::~zkObjBorderBar() = default;

zkObjBorderBar* zkObjBorderBar::clone() const
{
    return new zkObjBorderBar(*this);
}

void zkObjBorderBar::output(zkTaskObjOutput&) const {}

void zkObjBorderBar::calculateBounds(zkRect2D& bounds) const
{
    bounds.set(0.0, 0.0, 0.0, 0.0);
}

zkString_v3 zkObjBorderBar::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    // Ends the descent: title, icon and base are called with levels - 1, so the depth asked for
    // shrinks with each nesting.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    zkString_v3 const childPath = writer.getNewPath(path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mMinimumHeight", mMinimumHeight);
        writer.addVariable(out, "tSInt", "mTitleAlignment", static_cast<long>(mTitleAlignment));
        writer.addVariable(out, "tSInt", "mIconAlignment ", static_cast<long>(mIconAlignment));
        out << mTitle.serialize(target, what, levels - 1, indent + 1, childPath);
        out << mIcon.serialize(target, what, levels - 1, indent + 1, childPath);
    }
    // The base part stands outside the test for variables, so it is called in either case.
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1, childPath);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
