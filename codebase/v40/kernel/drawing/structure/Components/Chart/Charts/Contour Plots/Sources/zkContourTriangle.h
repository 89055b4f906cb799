#ifndef ZK_CONTOURTRIANGLE_H
#define ZK_CONTOURTRIANGLE_H

#include <cstdint>
#include <vector>

#include "zkString_v3.h"

namespace zkGRAPH {

// A triangle of the contour mesh: its corners A, B, C and the triangles across A-B, B-C
// and C-A (-1 where there is none).
class zkContourTriangle {
public:
    zkContourTriangle(std::vector<int32_t> const& vertices,
                      std::vector<int32_t> const& neighborTriangles)
        : mVertices(vertices), mNeighborTriangles(neighborTriangles)
    {
    }
    zkContourTriangle(zkContourTriangle const& other) = default;
    zkContourTriangle& operator=(zkContourTriangle const& other) = default;
    ~zkContourTriangle() = default;

    // "%1" .. "%3" the corners, "%4" .. "%6" the neighbours.
    zkString_v3 toString(zkString_v3 const& pattern) const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    std::vector<int32_t> mVertices;
    std::vector<int32_t> mNeighborTriangles;
};

} // namespace zkGRAPH

#endif
