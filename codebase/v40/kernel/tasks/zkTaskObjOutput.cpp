#include "zkTaskObjOutput.h"

#include "zkDevice_ABC.h"

namespace zkGRAPH {

zkTaskObjOutput::zkTaskObjOutput(zkDevice_ABC& device, zkDictionary const& addlInfo)
    : zkTask_ABC(addlInfo), mDevice(device), mUpdateRect()
{
}

zkTaskObjOutput::zkTaskObjOutput(zkTaskObjOutput const& other) = default;

zkTaskObjOutput& zkTaskObjOutput::operator=(zkTaskObjOutput const& other)
{
    zkTask_ABC::operator=(other);
    mUpdateRect = other.mUpdateRect;
    return *this;
}

zkTaskObjOutput::~zkTaskObjOutput() = default;

zkTaskObjOutput* zkTaskObjOutput::clone() const
{
    return new zkTaskObjOutput(*this);
}

void zkTaskObjOutput::addUpdateRect(zkRect2D const& rect)
{
    mUpdateRect.push(rect, "addUpdateRect");
}

zkRect2D const& zkTaskObjOutput::getUpdateRect() const
{
    return mUpdateRect.top("getUpdateRect");
}

zkString_v3 zkTaskObjOutput::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    return serializeTask(__FILE__, target, what, levels, indent, path,
                         [this](zkSerialize const& writer, zkStreamStringOut& out) {
                             mUpdateRect.addTo(writer, out, "mUpdateRect");
                         });
}

} // namespace zkGRAPH
