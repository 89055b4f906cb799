/*
 * Writes a contour edge out as text: its vertex and neighbour indices and its border flag, set
 * between an opening and a closing class entry. The writer decides whether the variables are
 * included, and the stream gathers the result.
 */
#include "zkContourEdge.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkString_v3 zkContourEdge::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    // Zero levels yield an empty string; any other value, even a negative one, writes the edge.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path,
                        "codebase/v40/kernel/drawing/structure/Components/Chart/Charts/"
                        "Contour Plots/Sources/zkContourEdge");
    if (writer.doAddVariables()) {
        // Names and values are paired by position, so both arrays must keep the same order and
        // match the loop's count of 8.
        char const* const names[] = {"mVertex0",        "mVertex1",        "mNeighborVertex0",
                                     "mNeighborVertex1", "mNeighborEdge00", "mNeighborEdge10",
                                     "mNeighborEdge01", "mNeighborEdge11"};
        int32_t const values[] = {mVertex0,        mVertex1,        mNeighborVertex0,
                                  mNeighborVertex1, mNeighborEdge00, mNeighborEdge10,
                                  mNeighborEdge01, mNeighborEdge11};
        for (int k = 0; k < 8; ++k)
            writer.addVariable(out, "tSInt", names[k], static_cast<long>(values[k]));
        writer.addVariable(out, "tBool", "mIsBorder", mIsBorder);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
