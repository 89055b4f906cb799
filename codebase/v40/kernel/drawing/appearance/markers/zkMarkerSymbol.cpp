/*
 * Keeps the reference and the reference point of a symbol marker, and writes them out as text. The
 * constructor starts the point from its default lengths and then calls setUp, which takes the
 * reference as a string and offers every other attribute to the reference point. The coordinates
 * stay lengths and are resolved when asked for, while the path queries ignore their arguments and
 * return an empty path.
 */
#include "zkMarkerSymbol.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

zkMarkerSymbol::zkMarkerSymbol(zkSettings const& settings, zkObjectCounter& counter,
                               zkXMLNode const& node)
    : zkMarker_ABC(settings, counter, node), mRefX(kRefXLengthDefault, kRefXTypeDefault),
      mRefY(kRefYLengthDefault, kRefYTypeDefault)
{
    setUp(node);
}

zkMarkerSymbol::zkMarkerSymbol(zkMarkerSymbol const& other) = default;

zkMarkerSymbol& zkMarkerSymbol::operator=(zkMarkerSymbol const& other)
{
    // Copies the base part and then each field; a field added to the class has to be added here as
    // well.
    if (this != &other) {
        zkMarker_ABC::operator=(other);
        mHRef = other.mHRef;
        mRefX = other.mRefX;
        mRefY = other.mRefY;
    }
    return *this;
}

zkMarkerSymbol::~zkMarkerSymbol() = default;

zkMarkerSymbol* zkMarkerSymbol::clone() const
{
    return new zkMarkerSymbol(*this);
}

void zkMarkerSymbol::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        long const id = attributes.getID(i);
        // The reference is stored as it stands and not looked up. Any other id goes to
        // readRefPoint, which gets both coordinates because the attribute may concern either one.
        if (id == zkXMLConstants::kAttrConstHRef)
            mHRef = attributes.getString(i);
        else
            readRefPoint(attributes, i, mRefX, mRefY);
    }
}

// Resolved anew on each call; the stored length keeps its unit.
double zkMarkerSymbol::getRefX() const
{
    return resolve(mRefX);
}

double zkMarkerSymbol::getRefY() const
{
    return resolve(mRefY);
}

zkPath2D zkMarkerSymbol::getStrokePath(zkLength const&, zkLength const&, zkLength const&) const
{
    // A path with a fill rule and no segments, so callers get a valid object and need no special
    // case.
    return zkPath2D(zkPath2D::kFillRuleNonZero);
}

zkPath2D zkMarkerSymbol::getFillPath(zkLength const&, zkLength const&, zkLength const&) const
{
    return zkPath2D(zkPath2D::kFillRuleNonZero);
}

zkString_v3 zkMarkerSymbol::serialize(long target, long what, long levels, long indent,
                                      zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        addLengthConstants(writer, out, "kRefX", kRefXLengthMin, kRefXLengthMax,
                           kRefXLengthDefault, kRefXTypeDefault);
        addLengthConstants(writer, out, "kRefY", kRefYLengthMin, kRefYLengthMax,
                           kRefYLengthDefault, kRefYTypeDefault);
        writer.addEmptyLine(out, 1);
    }
    if (writer.doAddVariables()) {
        // Writes the lengths themselves and not the resolved numbers of getRefX and getRefY.
        writer.addVariable(out, "zkString_v3", "mHRef", mHRef);
        writer.addVariable(out, "zkLength", "mRefX", mRefX);
        writer.addVariable(out, "zkLength", "mRefY", mRefY);
    }
    out << zkMarker_ABC::serialize(target, what, levels - 1, indent + 1,
                                   writer.getNewPath(path, __FILE__));
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
