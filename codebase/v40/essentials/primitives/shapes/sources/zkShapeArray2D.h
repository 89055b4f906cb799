#ifndef ZK_SHAPE_ARRAY_2D_H
#define ZK_SHAPE_ARRAY_2D_H

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

namespace zkGRAPH {

// The texts by which one index-checked list names itself in its faults and dumps.
struct zkShapeArrayNames {
    char const* source;     // class name, thrown as the source of every fault
    char const* listName;   // name of the list in the dump
    char const* sizeKey;    // detail key of the current count
    char const* typeText;   // type text of the list in the dump
    char const* elementTypeText;
    char const* getName;    // function text of the indexed getter
    char const* getFirstName;
    char const* getLastName;
};

// The shared body of the line and rectangle lists: every operation on the element
// vector with its index checks. An index fault leaves the list unchanged; allocation
// failures come back as kOutOfMemory. The line numbers are the fixed positions that
// the faults of these lists have always reported.
template <class E>
class zkShapeArray2D {
public:
    zkShapeArray2D() = delete;

    static constexpr unsigned long kLineAdd = 93;
    static constexpr unsigned long kLineSetIndex = 110;
    static constexpr unsigned long kLineSetMemory = 116;
    static constexpr unsigned long kLineInsertIndex = 129;
    static constexpr unsigned long kLineInsertMemory = 140;
    static constexpr unsigned long kLineRemoveIndex = 157;
    static constexpr unsigned long kLineSetSize = 173;
    static constexpr unsigned long kLineGet = 211;
    static constexpr unsigned long kLineGetFirst = 227;
    static constexpr unsigned long kLineGetLast = 243;

    static void add(std::vector<E>& list, E const& e, zkShapeArrayNames const& names)
    {
        change(list, kLineAdd, "add", names, [&] { list.push_back(e); });
    }

    static void set(std::vector<E>& list, unsigned long index, E const& e,
                    zkShapeArrayNames const& names)
    {
        checkIndex(list, index, kLineSetIndex, "set", names);
        change(list, kLineSetMemory, "set", names, [&] { list[index] = e; });
    }

    static void insert(std::vector<E>& list, unsigned long index, E const& e,
                       zkShapeArrayNames const& names)
    {
        checkIndex(list, index, kLineInsertIndex, "insert", names);
        change(list, kLineInsertMemory, "insert", names,
               [&] { list.insert(list.begin() + static_cast<long>(index), e); });
    }

    static void remove(std::vector<E>& list, unsigned long index, zkShapeArrayNames const& names)
    {
        checkIndex(list, index, kLineRemoveIndex, "remove", names);
        list.erase(list.begin() + static_cast<long>(index));
    }

    static void setSize(std::vector<E>& list, unsigned long count, zkShapeArrayNames const& names)
    {
        try {
            list.resize(count);
        } catch (std::bad_alloc const&) {
            throwSizeFault(count, names);
        } catch (std::length_error const&) {
            throwSizeFault(count, names);
        }
    }

    static E const& get(std::vector<E> const& list, unsigned long index,
                        zkShapeArrayNames const& names)
    {
        checkIndex(list, index, kLineGet, names.getName, names);
        return list[index];
    }

    static E const& getFirst(std::vector<E> const& list, zkShapeArrayNames const& names)
    {
        if (list.empty()) {
            throwFault(zkErrorConstants::kIndexOutOfRange, kLineGetFirst, names.getFirstName,
                       names, sizeDetails(list, names));
        }
        return list.front();
    }

    static E const& getLast(std::vector<E> const& list, zkShapeArrayNames const& names)
    {
        if (list.empty()) {
            throwFault(zkErrorConstants::kIndexOutOfRange, kLineGetLast, names.getLastName,
                       names, sizeDetails(list, names));
        }
        return list.back();
    }

    static bool isEqual(std::vector<E> const& a, std::vector<E> const& b)
    {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

    // A label line with the count, then each element by its four numbers.
    static zkString_v3 serialize(std::vector<E> const& list, zkShapeArrayNames const& names,
                                 long target, long what, long levels, long indent,
                                 zkString_v3 const& path)
    {
        if (levels == 0) {
            return zkString_v3();
        }
        zkStreamStringOut out;
        zkSerialize writer(target, what, indent);
        writer.addOpenClass(out, path, names.source);
        if (writer.doAddVariables()) {
            writer.addVariable(out, key(names.typeText), key(names.listName),
                               static_cast<unsigned long>(list.size()));
            zkString_v3 const pattern = key("%1 %2 %3 %4");
            for (std::size_t i = 0; i < list.size(); ++i) {
                std::string const item = "[" + std::to_string(i) + "]";
                writer.addVariable(out, key(names.elementTypeText), key(item.c_str()),
                                   list[i].toString(pattern));
            }
        }
        writer.addCloseClass(out);
        return out.getString();
    }

private:
    static zkString_v3 key(char const* s) { return zkString_v3(s, zkString_v3::kEncodingUndefined); }

    static zkDictionary sizeDetails(std::vector<E> const& list, zkShapeArrayNames const& names)
    {
        zkDictionary details;
        details.addProperty(key(names.sizeKey), static_cast<unsigned long>(list.size()));
        return details;
    }

    // Runs one change of the list; an allocation failure comes back with the count.
    template <class Change>
    static void change(std::vector<E> const& list, unsigned long line, char const* function,
                       zkShapeArrayNames const& names, Change doChange)
    {
        try {
            doChange();
        } catch (std::bad_alloc const&) {
            throwFault(zkErrorConstants::kOutOfMemory, line, function, names,
                       sizeDetails(list, names));
        }
    }

    [[noreturn]] static void throwSizeFault(unsigned long count, zkShapeArrayNames const& names)
    {
        zkDictionary details;
        details.addProperty(key("size"), count);
        throwFault(zkErrorConstants::kOutOfMemory, kLineSetSize, "setSize", names, details);
    }

    static void checkIndex(std::vector<E> const& list, unsigned long index, unsigned long line,
                           char const* function, zkShapeArrayNames const& names)
    {
        if (index >= list.size()) {
            zkDictionary details = sizeDetails(list, names);
            details.addProperty(key("elementIndex"), index);
            throwFault(zkErrorConstants::kIndexOutOfRange, line, function, names, details);
        }
    }

    [[noreturn]] static void throwFault(long errorID, unsigned long line, char const* function,
                                        zkShapeArrayNames const& names,
                                        zkDictionary const& details)
    {
        throw zkException(errorID, line, function, names.source, details);
    }
};

} // namespace zkGRAPH

#endif
