#ifndef ZK_TEXT_LIST_INDEX_H
#define ZK_TEXT_LIST_INDEX_H

#include <vector>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The index test of the text model's per-line and per-glyph lists: an index past the end
// throws kIndexOutOfRange with the list's size and the index in its details.
class zkTextListIndex {
public:
    zkTextListIndex() = delete;

    template <typename T>
    static T& at(std::vector<T>& list, unsigned long index, char const* sizeKey,
                 char const* indexKey, unsigned long line, char const* function, char const* file)
    {
        check(list.size(), index, sizeKey, indexKey, line, function, file);
        return list[index];
    }

    template <typename T>
    static T const& at(std::vector<T> const& list, unsigned long index, char const* sizeKey,
                       char const* indexKey, unsigned long line, char const* function,
                       char const* file)
    {
        check(list.size(), index, sizeKey, indexKey, line, function, file);
        return list[index];
    }

private:
    static void check(unsigned long size, unsigned long index, char const* sizeKey,
                      char const* indexKey, unsigned long line, char const* function,
                      char const* file)
    {
        if (index < size)
            return;
        zkDictionary info;
        info.addProperty(zkString_v3(sizeKey), size);
        info.addProperty(zkString_v3(indexKey), index);
        throw zkException(zkErrorConstants::kIndexOutOfRange, line, function, file, info);
    }
};

} // namespace zkGRAPH

#endif
