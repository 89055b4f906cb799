#include "zkTaskDrawingFetch.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkTaskDrawingFetch::zkTaskDrawingFetch(zkString_v3 const& sessionID,
                                       zkImageProperties const& imageProperties,
                                       zkDictionary const& addlInfo)
    : zkTaskDrawing_ABC(sessionID, addlInfo), mImageStream(imageProperties)
{
}

zkTaskDrawingFetch::zkTaskDrawingFetch(zkTaskDrawingFetch const& other) = default;

zkTaskDrawingFetch& zkTaskDrawingFetch::operator=(zkTaskDrawingFetch const& other) = default;

zkTaskDrawingFetch::~zkTaskDrawingFetch() = default;

zkTaskDrawingFetch* zkTaskDrawingFetch::clone() const
{
    return new zkTaskDrawingFetch(*this);
}

zkString_v3 zkTaskDrawingFetch::serialize(long target, long what, long levels, long indent,
                                          zkString_v3 const& path) const
{
    return serializeTask(__FILE__, target, what, levels, indent, path,
                         [&](zkSerialize const& writer, zkStreamStringOut& out) {
                             out << mImageStream.serialize(target, what, levels - 1, indent + 1,
                                                           writer.getNewPath(path, __FILE__));
                         });
}

} // namespace zkGRAPH
