#ifndef ZK_OBJ_CHART_H
#define ZK_OBJ_CHART_H

#include <cstdint>
#include <map>
#include <vector>

#include "zkObjGeo_ABC.h"

namespace zkGRAPH {

// The chart composite: objects it does not own, kept by key in a drawing order. A symbol
// definition makes one of a "chart" element, but nothing fills its tables, so it draws
// nothing and has empty bounds.
class zkObjChart : public zkObjGeo_ABC {
public:
    zkObjChart(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
               zkXMLNode const& node);
    zkObjChart(zkObjChart const& other);
    zkObjChart& operator=(zkObjChart const& other);
    ~zkObjChart() override;

    zkObjChart* clone() const override;
    long getClassID() const override { return kChart; }
    void output(zkTaskObjOutput& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;

    // Reads no attribute and no child of its own.
    void setUp(zkXMLNode const&) {}

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    std::vector<int32_t> mObjectOrder;
    std::map<int32_t, zkObjGeo_ABC const*> mObjects;
};

} // namespace zkGRAPH

#endif
