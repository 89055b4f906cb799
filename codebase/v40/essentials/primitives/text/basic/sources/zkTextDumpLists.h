#ifndef ZK_TEXT_DUMP_LISTS_H
#define ZK_TEXT_DUMP_LISTS_H

#include <vector>

#include "zkRect2D.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// Dump lines of the text model's lists that the dump writer has no list form for: the
// list's name with its size, then one line per entry labelled by its index.
class zkTextDumpLists {
public:
    zkTextDumpLists() = delete;

    static void addStrings(zkSerialize const& writer, zkStreamStringOut& out,
                           zkString_v3 const& type, zkString_v3 const& name,
                           std::vector<zkString_v3> const& values);
    static void addRects(zkSerialize const& writer, zkStreamStringOut& out,
                         zkString_v3 const& type, zkString_v3 const& name,
                         std::vector<zkRect2D> const& values);
    // The dump of a class with nothing to show: its entry only.
    static zkString_v3 emptyClass(long target, long what, long levels, long indent,
                                  zkString_v3 const& path, char const* file);
};

} // namespace zkGRAPH

#endif
