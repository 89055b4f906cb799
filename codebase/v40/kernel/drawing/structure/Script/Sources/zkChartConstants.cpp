/*
 * Translates keywords into positions within a constant table, and positions back into names and
 * value texts. Each query first picks the table by its ID, and an unknown ID gives a neutral
 * answer instead of an error. Both getIndex forms copy the name into a local buffer, because the
 * search lower-cases its text in place.
 */
#include "zkChartConstants.h"

#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkString_OLD.h"

namespace zkGRAPH {

namespace {
char const kChartConstantsSourceFile[] = "codebase/v40/kernel/drawing/structure/Script/Sources/zkChartConstants";
}

zkChartConstants::Table const* zkChartConstants::findTable(short id)
{
    // The entry with kNoConst ends the list, so it must stay last; asking for kNoConst itself
    // gives null.
    for (Table const* table = kTables; table->id != kNoConst; ++table)
        if (table->id == id)
            return table;
    return nullptr;
}

short zkChartConstants::find(Table const& table, wchar_t* buffer)
{
    zkString_OLD::toLowercase(buffer);
    // Only the colour table is searched by halves, so its names must stay sorted; the others are
    // scanned and may be in any order.
    if (table.id == kColorConst) {
        // The search only reads the names; its parameter predates const tables.
        long const position = zkString_OLD::binarySearch(
            table.count, const_cast<wchar_t const**>(table.names), buffer);
        return position < 0 ? kUnknown : short(position);
    }
    for (short position = 0; position < table.count; ++position)
        if (zkString_OLD::isEqual(table.names[position], buffer))
            return position;
    return kUnknown;
}

bool zkChartConstants::isCombinable(short table)
{
    Table const* found = findTable(table);
    return found != nullptr && found->isCombinable;
}

short zkChartConstants::getNumOfConstants(short table)
{
    Table const* found = findTable(table);
    return found == nullptr ? 0 : found->count;
}

short zkChartConstants::getIndex(short table, wchar_t const* name)
{
    Table const* found = findTable(table);
    if (found == nullptr || name == nullptr)
        return kUnknown;
    wchar_t buffer[kMaxLength + 1];
    short length = 0;
    for (; name[length] != 0; ++length) {
        // Testing before the write keeps the last cell for the terminator: a name of exactly
        // kMaxLength characters is accepted, one more is refused.
        if (length == kMaxLength)
            return kUnknown;
        buffer[length] = name[length];
    }
    buffer[length] = 0;
    return find(*found, buffer);
}

short zkChartConstants::getIndex(short table, std::wstring const& name)
{
    Table const* found = findTable(table);
    if (found == nullptr)
        return kUnknown;
    wchar_t buffer[kMaxLength + 1];
    std::size_t const length = name.copy(buffer, kMaxLength);
    // std::wstring::copy adds no terminator, so it is set here; the extra cell of the buffer
    // leaves room for it.
    buffer[length] = 0;
    return find(*found, buffer);
}

std::wstring zkChartConstants::getName(short table, short index)
{
    Table const* found = findTable(table);
    // Valid positions run from 0 to count - 1, so kUnknown, if negative, also ends here.
    if (found == nullptr || index < 0 || index >= found->count)
        return std::wstring();
    return found->names[index];
}

std::wstring zkChartConstants::getValue(short table, short index)
{
    Table const* found = findTable(table);
    if (found == nullptr || index < 0 || index >= found->count)
        return std::wstring();
    return found->values[index];
}

zkString_v3 zkChartConstants::serialize(long target, long what, long levels, long indent,
                                        zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3("", zkString_v3::kEncodingUndefined);
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kChartConstantsSourceFile);
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
