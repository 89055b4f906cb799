#ifndef ZK_CONTOUREDGE_H
#define ZK_CONTOUREDGE_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

// One edge of the contour mesh, from its lower to its higher vertex, with the third vertex
// of the triangle on either side and the four edges that bound those triangles (-1 where
// the edge lies on the border).
class zkContourEdge {
public:
    zkContourEdge(int32_t vertex0, int32_t vertex1, int32_t neighborVertex0,
                  int32_t neighborVertex1, int32_t neighborEdge00, int32_t neighborEdge10,
                  int32_t neighborEdge01, int32_t neighborEdge11, bool isBorder)
        : mVertex0(vertex0), mVertex1(vertex1), mNeighborVertex0(neighborVertex0),
          mNeighborVertex1(neighborVertex1), mNeighborEdge00(neighborEdge00),
          mNeighborEdge10(neighborEdge10), mNeighborEdge01(neighborEdge01),
          mNeighborEdge11(neighborEdge11), mIsBorder(isBorder)
    {
    }
    zkContourEdge(zkContourEdge const& other) = default;
    zkContourEdge& operator=(zkContourEdge const& other) = default;
    ~zkContourEdge() = default;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    int32_t mVertex0;
    int32_t mVertex1;
    int32_t mNeighborVertex0;
    int32_t mNeighborVertex1;
    int32_t mNeighborEdge00; // mVertex0 to mNeighborVertex0
    int32_t mNeighborEdge10; // mVertex1 to mNeighborVertex0
    int32_t mNeighborEdge01; // mVertex0 to mNeighborVertex1
    int32_t mNeighborEdge11; // mVertex1 to mNeighborVertex1
    bool mIsBorder;
};

} // namespace zkGRAPH

#endif
