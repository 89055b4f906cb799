/*
 * Turns a triangle into text, either by filling a caller's pattern with its indices or by writing
 * it out as a class with two vectors.
 */
#include "zkContourTriangle.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkStringParameter.h"

namespace zkGRAPH {

namespace {

std::vector<long> toLongs(std::vector<int32_t> const& values)
{
    return std::vector<long>(values.begin(), values.end());
}

} // namespace

zkString_v3 zkContourTriangle::toString(zkString_v3 const& pattern) const
{
    // Corner k fills names[k] and neighbour k fills names[k + 3], so k = 1 serves "%2" and "%5".
    char const* const names[] = {"%1", "%2", "%3", "%4", "%5", "%6"};
    zkStringParameter parameters;
    for (std::size_t k = 0; k < 3; ++k) {
        // The constructor takes vectors of any length, so a short one adds fewer parameters
        // instead of being read past its end.
        if (k < mVertices.size())
            parameters.add(names[k], mVertices[k], "|u|");
        if (k < mNeighborTriangles.size())
            parameters.add(names[k + 3], mNeighborTriangles[k], "|u|");
    }
    return parameters.evaluate(pattern, 0);
}

zkString_v3 zkContourTriangle::serialize(long target, long what, long levels, long indent,
                                         zkString_v3 const& path) const
{
    // Zero levels give an empty string before a writer is made.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path,
                        "codebase/v40/kernel/drawing/structure/Components/Chart/Charts/"
                        "Contour Plots/Sources/zkContourTriangle");
    if (writer.doAddVariables()) {
        writer.addVariable(out, "std::vector<tSInt>", "mVertices", toLongs(mVertices));
        writer.addVariable(out, "std::vector<tSInt>", "mNeighborTriangles",
                           toLongs(mNeighborTriangles));
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
