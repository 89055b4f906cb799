/*
 * Reads the reference text and the box of a symbol use from an XML node, and reports that box as
 * the bounds of the object. Position and size stay lengths with a unit; the getters turn them into
 * numbers against the current reference lengths, so nothing resolved is stored. Construction sets
 * the defaults first and then lets setUp overwrite what the node gives.
 */
#include "zkObjSymbol.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

// The base reads the node first, then the members take their defaults, and setUp runs last. An
// attribute missing from the node therefore keeps its default.
zkObjSymbol::zkObjSymbol(zkObj_ABC const* parent, zkSettings const& settings,
                         zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node), mHRef(), mX(kXLengthDefault, kXTypeDefault),
      mY(kYLengthDefault, kYTypeDefault), mWidth(kWidthLengthDefault, kWidthTypeDefault),
      mHeight(kHeightLengthDefault, kHeightTypeDefault)
{
    setUp(node);
}

zkObjSymbol::zkObjSymbol(zkObjSymbol const& other) = default;

zkObjSymbol& zkObjSymbol::operator=(zkObjSymbol const& other)
{
    // Assigning an object to itself would gain nothing, so both the base and the members are
    // skipped.
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mHRef = other.mHRef;
        mX = other.mX;
        mY = other.mY;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
    }
    return *this;
}

zkObjSymbol::~zkObjSymbol() = default;

// The caller owns the returned object and has to delete it or hand it to a smart pointer.
zkObjSymbol* zkObjSymbol::clone() const
{
    return new zkObjSymbol(*this);
}

void zkObjSymbol::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    // Attributes are handled in the order of the node, so if an ID came twice, the later value
    // would stand. Those not listed here are skipped, and the base constructor has received the
    // same node for its own.
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        switch (attributes.getID(i)) {
        case zkXMLConstants::kAttrConstHRef:
            mHRef = attributes.getString(i);
            break;
        case zkXMLConstants::kAttrConstX:
            mX = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstY:
            mY = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstWidth:
            mWidth = attributes.getLength(i);
            break;
        case zkXMLConstants::kAttrConstHeight:
            mHeight = attributes.getLength(i);
            break;
        default:
            break;
        }
    }
}

void zkObjSymbol::output(zkTaskObjOutput&) const {}

void zkObjSymbol::calculateBounds(zkRect2D& bounds) const
{
    // Computed anew on every call. With a reference size of 400 by 300 and no attributes, the box
    // starts at 0, 0 and measures 400 by 300; x and width use the horizontal reference, y and
    // height the vertical one.
    bounds = zkRect2D(getX(), getY(), getWidth(), getHeight());
}

zkString_v3 zkObjSymbol::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // The depth limit stops just at 0. A negative count passes this test and gets further from 0
    // with each step down, so here it does not end the output.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "tReal", "kXLengthDefault", kXLengthDefault);
        writer.addConstant(out, "tSInt", "kXTypeDefault", kXTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kYLengthDefault", kYLengthDefault);
        writer.addConstant(out, "tSInt", "kYTypeDefault", kYTypeDefault);
        writer.addEmptyLine(out, 1);
        // The blanks belong to the name strings: they pad the width and height names to the 20
        // characters of kHeightLengthDefault so that the columns line up. A longer name means
        // padding the others again.
        writer.addConstant(out, "tReal", "kWidthLengthMin     ", kWidthLengthMin);
        writer.addConstant(out, "tReal", "kWidthLengthMax     ", kWidthLengthMax);
        writer.addConstant(out, "tReal", "kWidthLengthDefault ", kWidthLengthDefault);
        writer.addConstant(out, "tSInt", "kWidthTypeDefault   ", kWidthTypeDefault);
        writer.addEmptyLine(out, 1);
        writer.addConstant(out, "tReal", "kHeightLengthMin    ", kHeightLengthMin);
        writer.addConstant(out, "tReal", "kHeightLengthMax    ", kHeightLengthMax);
        writer.addConstant(out, "tReal", "kHeightLengthDefault", kHeightLengthDefault);
        writer.addConstant(out, "tSInt", "kHeightTypeDefault  ", kHeightTypeDefault);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mHRef  ", mHRef);
        writer.addVariable(out, "zkLength", "mX     ", mX);
        writer.addVariable(out, "zkLength", "mY     ", mY);
        writer.addVariable(out, "zkLength", "mWidth ", mWidth);
        writer.addVariable(out, "zkLength", "mHeight", mHeight);
    }
    // The class qualifier selects the base version; without it this method would call itself. The
    // base part comes after the own members, one level deeper, with one level less to spend.
    out << zkObjGeo_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
