#include "zkTreeMapItem.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
char const kTreeMapItemSourceName[] = "codebase/v40/kernel/drawing/structure/Components/treemaps/sources/zkTreeMapItem";
}

zkTreeMapItem::zkTreeMapItem() : mValue(0.0) {}

zkTreeMapItem::zkTreeMapItem(double value) : mValue(value) {}

zkTreeMapItem& zkTreeMapItem::operator=(zkTreeMapItem const& other)
{
    if (this != &other) {
        mValue = other.mValue;
        mBounds = other.mBounds;
        mChildren = other.mChildren;
    }
    return *this;
}

zkTreeMapItem::~zkTreeMapItem() = default;

void zkTreeMapItem::reset()
{
    mValue = 0.0;
    mBounds.reset();
    for (zkTreeMapItem& child : mChildren)
        child.reset();
}

zkString_v3 zkTreeMapItem::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, kTreeMapItemSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tReal", "mValue", mValue);
        writer.addVariable(out, "zkRect2D", "mBounds", mBounds);
        zkString_v3 const subPath = writer.getNewPath(path, kTreeMapItemSourceName);
        for (zkTreeMapItem const& child : mChildren)
            out << child.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
