#ifndef ZKTABLEPARTS_H
#define ZKTABLEPARTS_H

#include <cstddef>
#include <vector>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// What the parts of the table model share: the checked access to their lists and the frame
// of their dumps, whose sub-objects are written one level deeper under the class's path.

// The element at index; an index past the end throws kIndexOutOfRange with the list's size
// and the index.
template <class T>
T const& zkTableElementAt(std::vector<T> const& list, unsigned long index, char const* function,
                          char const* sourceName, char const* sizeName)
{
    if (index >= list.size()) {
        zkDictionary info;
        info.addProperty(zkString_v3(sizeName), static_cast<unsigned long>(list.size()));
        info.addProperty(zkString_v3("index"), index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, 79, function, sourceName, info);
    }
    return list[index];
}

// Writes the variables and sub-objects of one part inside its class frame: sub-objects one
// level deeper, under the class's path.
struct zkTablePartWriter {
    zkSerialize const& writer;
    zkStreamStringOut& out;
    long target, what, levels, indent;
    zkString_v3 subPath;

    template <class T>
    void add(T const& part)
    {
        out << part.serialize(target, what, levels - 1, indent + 1, subPath);
    }
    template <class T>
    void addAll(std::vector<T> const& parts)
    {
        for (T const& part : parts)
            add(part);
    }
};

// The frame of a part's dump; body(zkTablePartWriter&) writes what it holds when variables
// are wanted.
template <class Body>
zkString_v3 zkSerializeTablePart(long target, long what, long levels, long indent,
                                 zkString_v3 const& path, char const* sourceName, Body const& body)
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, sourceName);
    if (writer.doAddVariables()) {
        zkTablePartWriter parts{writer, out, target, what, levels, indent,
                                writer.getNewPath(path, sourceName)};
        body(parts);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH

#endif
