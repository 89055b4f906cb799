/*
 * Stores a table's attachment point with two alignment codes and dumps them. It is the innermost
 * part of the layout's dump and has no sub-objects, so its variables go straight to the writer.
 */
#include "zkTableAnchor.h"

#include "zkTableParts.h"

namespace zkGRAPH {

namespace {
char const kTableAnchorSourceName[] = "codebase/v40/kernel/drawing/structure/Components/table/sources/zkTableAnchor";
}

// The alignment codes are kept as given, without a range check.
zkTableAnchor::zkTableAnchor(zkPoint2D const& point, long horizontalAlignment,
                             long verticalAlignment)
    : mAnchorPoint(point), mHorizontalAlignment(horizontalAlignment),
      mVerticalAlignment(verticalAlignment)
{
}

zkString_v3 zkTableAnchor::serialize(long target, long what, long levels, long indent,
                                     zkString_v3 const& path) const
{
    // The callback runs before this call returns, so capturing this is sufficient; it is skipped
    // when the writer wants no variables.
    return zkSerializeTablePart(target, what, levels, indent, path, kTableAnchorSourceName,
                                [this](zkTablePartWriter& w) {
                                    w.writer.addVariable(w.out, "zkPoint2D", "mAnchorPoint",
                                                         mAnchorPoint);
                                    w.writer.addVariable(w.out, "tSInt", "mHorizontalAlignment",
                                                         mHorizontalAlignment);
                                    // The two trailing spaces pad the name to the 20 characters of
                                    // mHorizontalAlignment, so both names have equal width in the
                                    // dump.
                                    w.writer.addVariable(w.out, "tSInt", "mVerticalAlignment  ",
                                                         mVerticalAlignment);
                                });
}

} // namespace zkGRAPH
