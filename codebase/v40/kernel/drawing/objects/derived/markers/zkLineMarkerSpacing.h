#ifndef ZK_LINE_MARKER_SPACING_H
#define ZK_LINE_MARKER_SPACING_H

#include "zkLength.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkSerialize;
class zkStreamStringOut;
class zkXMLNode;

// The interval and the indent of a row of line markers, in drawing units or as shares of the
// length the row runs along, read from "interval" and "indent".
class zkLineMarkerSpacing {
public:
    zkLineMarkerSpacing(zkLength const& interval, zkLength const& indent);

    void setUp(zkXMLNode const& node);

    zkLength const& getInterval() const { return mInterval; }
    zkLength const& getIndent() const { return mIndent; }

    // The constants of a kind of row, which the reader applies, and the two lengths.
    template <class Kind>
    static void addConstants(zkSerialize const& writer, zkStreamStringOut& out);
    void addVariables(long target, long what, long levels, long indent,
                      zkString_v3 const& path, zkStreamStringOut& out) const;

private:
    zkLength mInterval;
    zkLength mIndent;
};

} // namespace zkGRAPH

#include "zkSerialize.h"

namespace zkGRAPH {

template <class Kind>
void zkLineMarkerSpacing::addConstants(zkSerialize const& writer, zkStreamStringOut& out)
{
    writer.addConstant(out, "tReal", "kIntervalLengthMin", Kind::kIntervalLengthMin);
    writer.addConstant(out, "tReal", "kIntervalLengthMax", Kind::kIntervalLengthMax);
    writer.addConstant(out, "tReal", "kIntervalLengthDefault", Kind::kIntervalLengthDefault);
    writer.addConstant(out, "tSInt", "kIntervalTypeDefault", Kind::kIntervalTypeDefault);
    writer.addConstant(out, "tReal", "kIndentLengthMin", Kind::kIndentLengthMin);
    writer.addConstant(out, "tReal", "kIndentLengthMax", Kind::kIndentLengthMax);
    writer.addConstant(out, "tReal", "kIndentLengthDefault", Kind::kIndentLengthDefault);
    writer.addConstant(out, "tSInt", "kIndentTypeDefault", Kind::kIndentTypeDefault);
    writer.addEmptyLine(out, 1);
}

} // namespace zkGRAPH

#endif
