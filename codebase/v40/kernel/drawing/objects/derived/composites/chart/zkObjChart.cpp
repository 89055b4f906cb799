/*
 * Draws objects by walking a vector of keys and looking each one up in a map of borrowed pointers;
 * everything else is left to the geometric base class.
 */
#include "zkObjChart.h"

#include "zkTaskObjOutput.h"

namespace zkGRAPH {

zkObjChart::zkObjChart(zkObj_ABC const* parent, zkSettings const& settings,
                       zkObjectCounter& counter, zkXMLNode const& node)
    : zkObjGeo_ABC(parent, settings, counter, node)
{
    setUp(node);
}

zkObjChart::zkObjChart(zkObjChart const& other) = default;

zkObjChart& zkObjChart::operator=(zkObjChart const& other)
{
    if (this != &other) {
        zkObjGeo_ABC::operator=(other);
        mObjectOrder = other.mObjectOrder;
        // Copies the pointers and not the objects, so both charts then refer to the same ones and
        // neither deletes them.
        mObjects = other.mObjects;
    }
    return *this;
}

zkObjChart::~zkObjChart() = default;

zkObjChart* zkObjChart::clone() const
{
    return new zkObjChart(*this);
}

void zkObjChart::output(zkTaskObjOutput& task) const
{
    if (!doOutput(task))
        return;
    for (int32_t const key : mObjectOrder) {
        // A key that has no entry in the map is passed over.
        auto const found = mObjects.find(key);
        if (found != mObjects.end())
            found->second->output(task);
    }
    task.removeUpdateRect();
}

void zkObjChart::calculateBounds(zkRect2D& bounds) const
{
    // The objects in the map are not merged in.
    bounds.reset();
}

zkString_v3 zkObjChart::serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const
{
    return zkObjGeo_ABC::serialize(target, what, levels, indent, path);
}

} // namespace zkGRAPH
