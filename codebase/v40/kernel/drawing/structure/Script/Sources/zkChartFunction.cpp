/*
 * Finds chart commands by name and builds the list of argument definitions for one command. A name
 * becomes an index through a search of the sorted name table, the index gives the group, and the
 * constructor uses group and index to copy the matching static records into objects it owns.
 * Readers then ask for the type, limits or keyword table by argument position. Positions beyond
 * the last definition are answered by that last one.
 */
#include "zkChartFunction.h"

#include "zkChartConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkString_OLD.h"

namespace zkGRAPH {

namespace {
char const kChartFunctionSourceFile[] = "codebase/v40/kernel/drawing/structure/Script/Sources/zkChartFunction";

// The lower-cased name sought by halves among the sorted names.
long findName(wchar_t* buffer)
{
    // The text is changed in place, which is why both callers pass a private copy and not the
    // caller's name.
    zkString_OLD::toLowercase(buffer);
    // The search only reads the names; its parameter predates const tables.
    long const index = zkString_OLD::binarySearch(
        zkChartFunction::kNumOfFunctions,
        const_cast<wchar_t const**>(zkChartFunction::kFunctionNames), buffer);
    return index < 0 ? zkChartFunction::kUnknown : index;
}
} // namespace

long zkChartFunction::getGroupIndex(long index)
{
    if (index < 0 || index >= kNumOfFunctions)
        return kUnknown;
    // Groups and names are parallel tables: the same index must mean the same command in both, so
    // an insertion has to be made in each.
    return kGroupIndices[index];
}

long zkChartFunction::getFunctionIndex(wchar_t const* name)
{
    if (name == nullptr)
        return kUnknown;
    wchar_t buffer[zkChartConstants::kMaxLength + 1];
    std::size_t length = 0;
    for (; name[length] != 0; ++length) {
        // The length is checked before each write, so a name that is too long is refused without
        // reading further and the terminator still fits.
        if (length == std::size_t(zkChartConstants::kMaxLength))
            return kUnknown;
        buffer[length] = name[length];
    }
    buffer[length] = 0;
    return findName(buffer);
}

long zkChartFunction::getFunctionIndex(std::wstring const& name)
{
    if (name.size() > std::size_t(zkChartConstants::kMaxLength))
        return kUnknown;
    wchar_t buffer[zkChartConstants::kMaxLength + 1];
    // copy returns the number of characters written, which is the position of the terminator. The
    // size test above ensures that nothing is cut off here.
    buffer[name.copy(buffer, zkChartConstants::kMaxLength)] = 0;
    return findName(buffer);
}

std::wstring zkChartFunction::getFunctionName(long index)
{
    if (index < 0 || index >= kNumOfFunctions)
        return std::wstring();
    return kFunctionNames[index];
}

zkChartFunction::zkChartFunction(long group, long index)
{
    // Group and index must belong together, as getGroupIndex pairs them. A group without a case
    // leaves the list empty, and the getters then answer with void, zero, false or no constants.
    switch (group) {
    case kGroupLayout: initLayoutFunctions(index); break;
    case kGroupPrimitives: initPrimitiveFunctions(index); break;
    case kGroupBackground: initBackgroundFunctions(index); break;
    case kGroupOutput: initOutputFunctions(index); break;
    case kGroupMisc: initMiscFunctions(index); break;
    case kGroupCharts: initChartFunctions(index); break;
    case kGroupChartOptions: initChartOptionFunctions(index); break;
    case kGroupStyles: initStyleFunctions(index); break;
    case kGroupData: initDataFunctions(index); break;
    case kGroupAxes: initAxisFunctions(index); break;
    case kGroupGrids: initGridFunctions(index); break;
    case kGroupDropLines: initDropLineFunctions(index); break;
    case kGroupErrorBars: initErrorBarFunctions(index); break;
    case kGroupCurveFittings: initCurveFittingFunctions(index); break;
    case kGroupMovingAverages: initMovingAveragesFunctions(index); break;
    case kGroupLegend: initLegendFunctions(index); break;
    case kGroupTitle: initTitleFunctions(index); break;
    case kGroupChartBackground: initChartBackgroundFunctions(index); break;
    // Globals, chart layers, tables, calendars and unknown groups have no records.
    default: break;
    }
}

zkChartFunction::~zkChartFunction() = default;

zkChartArgument const* zkChartFunction::getArgument(unsigned long i) const
{
    // This is the strict lookup: a position past the end gives null and does not fall back to the
    // last definition as getAnswering does.
    return i < mArguments.size() ? mArguments[i].get() : nullptr;
}

zkChartArgument const* zkChartFunction::getAnswering(long i) const
{
    if (mArguments.empty())
        return nullptr;
    unsigned long const position = static_cast<unsigned long>(i);
    // The last definition stands for all further arguments: with 3 definitions, position 5 is
    // answered by the one at position 2. A negative position becomes a huge unsigned number and so
    // also gets the last one. The empty list is handled above because back() needs an element.
    return position < mArguments.size() ? mArguments[position].get() : mArguments.back().get();
}

short zkChartFunction::getArgType(long i) const
{
    zkChartArgument const* argument = getAnswering(i);
    return argument ? argument->getType() : zkChartArgument::kVoid;
}

double zkChartFunction::getArgMinValue(long i) const
{
    zkChartArgument const* argument = getAnswering(i);
    return argument ? argument->getMinValue() : 0.0;
}

double zkChartFunction::getArgMaxValue(long i) const
{
    zkChartArgument const* argument = getAnswering(i);
    return argument ? argument->getMaxValue() : 0.0;
}

long zkChartFunction::getArgMaxRepeat(long i) const
{
    zkChartArgument const* argument = getAnswering(i);
    return argument ? argument->getMaxRepeat() : 0;
}

bool zkChartFunction::getArgIsRequired(long i) const
{
    zkChartArgument const* argument = getAnswering(i);
    return argument ? argument->getIsRequired() : false;
}

short zkChartFunction::getArgConstantType(long i) const
{
    zkChartArgument const* argument = getAnswering(i);
    return argument ? argument->getConstantType() : zkChartConstants::kNoConst;
}

zkString_v3 zkChartFunction::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3("", zkString_v3::kEncodingUndefined);
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kChartFunctionSourceFile);
    if (writer.doAddVariables()) {
        zkString_v3 const subPath = writer.getNewPath(path, kChartFunctionSourceFile);
        // Each argument gets one level less, so with levels at 1 the arguments return empty texts
        // and only the outer block is written. The indent grows by one to show the nesting.
        for (std::unique_ptr<zkChartArgument> const& argument : mArguments)
            out << argument->serialize(target, what, levels - 1, indent + 1, subPath);
    }
    writer.addCloseClass(out);
    return out.getString();
}

// A command entry points to a run of records in a shared array: first 4 and count 3 copy records
// 4, 5 and 6, in that order. The order matters, because it becomes the argument position. An index
// without an entry appends nothing.
void zkChartFunction::appendRecords(long index, Command const* commands,
                                    std::size_t numOfCommands, Record const* records)
{
    for (std::size_t c = 0; c < numOfCommands; ++c) {
        if (commands[c].index != index)
            continue;
        for (std::size_t r = commands[c].first; r < commands[c].first + commands[c].count; ++r) {
            Record const& record = records[r];
            mArguments.push_back(std::make_unique<zkChartArgument>(
                record.type, record.minValue, record.maxValue, record.maxRepeat,
                record.isRequired, record.constantType));
        }
        // Only the first entry with the index is used; a second one for the same command would be
        // ignored.
        return;
    }
}

// These groups have no command with arguments.
void zkChartFunction::initGlobalFunctions(long /*index*/) {}
void zkChartFunction::initChartLayerFunctions(long /*index*/) {}
void zkChartFunction::initTableFunctions(long /*index*/) {}
void zkChartFunction::initCalendarFunctions(long /*index*/) {}

} // namespace zkGRAPH
