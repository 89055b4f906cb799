/*
 * Looks up chart-script commands by name, number and group, and builds, owns and frees the
 * argument definitions of one command. Two parallel tables use the command number as their index,
 * so a name found by binary search leads to a number, the number to a group, and both together to
 * a list of definitions. The constructor picks a build routine by group and passes it the command
 * number; the routine fills the pointer list that the destructor frees. Readers of single values
 * share one lookup, which answers positions beyond the list from the last definition.
 */
#include "zkFunction.h"

#include <memory>

#include "zkArgument.h"
#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"

// Position carries meaning here: each name must stand at the number its header constant gives, and
// the list must stay sorted because getFunctionIndex searches it by halves. Inserting a name
// shifts the later numbers, so the constants, kNumOfFunctions and kGroupIndices have to move with
// it. Entries stay in lower case, since the key is folded to lower case before the search.
wchar_t const* const zkFunction::kFunctionNames[kNumOfFunctions] = {
    L"addarc", L"addarrow", L"addclipoval", L"addclippath",
    L"addclippolygon", L"addcliprect", L"addclipreset", L"addcliproundrect",
    L"addclipslice", L"addclipsmoothpolygon", L"addellipse", L"addframe",
    L"addline", L"addoval", L"addpath", L"addpicture",
    L"addpolygon", L"addpolyline", L"addrect", L"addroundframe",
    L"addroundrect", L"addslice", L"addsmoothpolygon", L"addsmoothpolyline",
    L"addsymbol", L"addtext", L"areachart", L"areachart2d",
    L"areachartoptions", L"arrowcolorscheme", L"arrowstyle", L"axislabelbackground",
    L"axislabelbackgroundoptions", L"axislabeloptions", L"axislabelstyle", L"axislabeltext",
    L"axisline", L"axismajorticklabelbackground", L"axismajorticklabelbackgroundoptions", L"axismajorticklabeloptions",
    L"axismajorticklabelstyle", L"axismajorticklabeltexts", L"axismajorticks", L"axisminorticklabelbackground",
    L"axisminorticklabelbackgroundoptions", L"axisminorticklabeloptions", L"axisminorticklabelstyle", L"axisminorticklabeltexts",
    L"axisminorticks", L"axisoptions", L"background", L"backgroundoptions",
    L"backgroundpict", L"barchart", L"barchart2d", L"barchartoptions",
    L"barcode1d", L"barcode2d", L"barstyle", L"bordercolorscheme",
    L"borderstyle", L"boxplot", L"boxplotoptions", L"bubblechart",
    L"bubblechart2d", L"bubblechartoptions", L"candlestickchart", L"candlestickchart2d",
    L"candlestickchartoptions", L"chartbackground", L"chartbackgroundoptions", L"chartbackgroundpict",
    L"chartdata", L"chartdatalowerlimits", L"chartdataoptions", L"chartdataread",
    L"chartdatatypes", L"chartdataupperlimits", L"chartdatawrite", L"closecalendarbeta",
    L"closechart", L"closedrawing", L"closetablebeta", L"closeview",
    L"contourplot", L"contourplotoptions", L"curvefitting", L"curvefittinglinestyle",
    L"curvefittingoptions", L"curvefittingsymbolstyle", L"datetimeoptions", L"droplinereferenceline",
    L"droplinereferencepoint", L"droplinereferenceseries", L"droplinestyle", L"errorbardata",
    L"errorbars", L"errorbarstyle", L"errorbarstyle2d", L"fillcolorscheme",
    L"fillstyle", L"ganttchart", L"ganttchartoptions", L"gridframe",
    L"gridlocation", L"highlowchart", L"highlowchart2d", L"highlowchartoption",
    L"histogram", L"histogramoptions", L"histogramrange", L"labelbackground",
    L"labelbackgroundoptions", L"labeloptions", L"labelstyle", L"labeltexts",
    L"legendbackground", L"legendbackgroundoptions", L"legendoptions", L"legendstyle",
    L"legendtexts", L"linechart", L"linechart2d", L"linechartoptions",
    L"linecolorscheme", L"linestyle", L"majorgridlinecolors", L"majorgridlinepatterns",
    L"majorgridlinewidths", L"majorgridstripecolors", L"majorgridstripepatterns", L"minorgridlinecolors",
    L"minorgridlinepatterns", L"minorgridlinewidths", L"minorgridstripecolors", L"minorgridstripepatterns",
    L"movingaverage", L"movingaveragelinestyle", L"movingaverageoptions", L"movingaveragesymbolstyle",
    L"numberoptions", L"opencalendarbeta", L"openchart", L"opendrawing",
    L"opentablebeta", L"openview", L"picturestyle", L"piechart",
    L"piechartaddon", L"piechartauxlines", L"piechartcenterlabelbackground", L"piechartcenterlabelbackgroundoptions",
    L"piechartcenterlabeloptions", L"piechartcenterlabelstyle", L"piechartcenterlabeltext", L"piechartexplodedepths",
    L"piechartexplodes", L"piechartinnerlabelbackground", L"piechartinnerlabelbackgroundoptions", L"piechartinnerlabeloptions",
    L"piechartinnerlabelstyle", L"piechartinnerlabeltexts", L"piechartlabeloptions", L"piechartoptions",
    L"polarchart", L"polarchartoptions", L"radarchart", L"radarchartoptions",
    L"saveasbmpfile", L"saveasemffile", L"saveasgiffile", L"saveashtmlfile",
    L"saveasjpgfile", L"saveaspdffile", L"saveaspictfile", L"saveaspngfile",
    L"saveassvgfile", L"saveasswffile", L"saveastiffile", L"saveasxamlfile",
    L"scaling", L"scalingoptions", L"scatterchart", L"scatterchart2d",
    L"scatterchartoptions", L"sendtoclipboard", L"setdateformat", L"setdecimalpoint",
    L"setthousandssep", L"settimeformat", L"shadowstyle", L"symbolcolorscheme",
    L"symbolstyle", L"tagcloud", L"tagcloudoptions", L"titlebackground",
    L"titlebackgroundoptions", L"titleoptions", L"titlestyle", L"titlesubstyle",
    L"titletext", L"vectorplot", L"vectorplot2d", L"vectorplotoptions",
};

// Twelve entries per row, in step with the names. Entry 56 is the ninth of the fifth row and holds
// 2, so barcode1d is a primitive although its neighbours 55 and 58 belong to groups 7 and 9. The
// numbers 0 and 8 do not occur.
long const zkFunction::kGroupIndices[kNumOfFunctions] = {
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 6, 6, 7, 9, 9, 11, 11, 11, 11, 11,
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
    11, 11, 3, 3, 3, 6, 6, 7, 2, 2, 9, 9,
    9, 6, 7, 6, 6, 7, 6, 6, 7, 19, 19, 19,
    10, 10, 10, 10, 10, 10, 10, 21, 1, 1, 20, 1,
    6, 7, 15, 15, 15, 15, 5, 13, 13, 13, 13, 14,
    14, 14, 14, 9, 9, 6, 7, 12, 12, 6, 6, 7,
    6, 7, 7, 9, 9, 9, 9, 9, 17, 17, 17, 17,
    17, 6, 6, 7, 9, 9, 12, 12, 12, 12, 12, 12,
    12, 12, 12, 12, 16, 16, 16, 16, 5, 21, 1, 1,
    20, 1, 9, 6, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 6, 7, 6, 7,
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
    11, 11, 6, 6, 7, 4, 5, 5, 5, 5, 9, 9,
    9, 6, 7, 18, 18, 18, 18, 18, 18, 6, 6, 7,
};

namespace {

// A longer name is no command; the longest has 36 characters.
constexpr long kMaxNameLength = 39;

// Stands in for a missing definition, so getArgument can return a reference even when the command
// has none.
zkArgument const& defaultArgument()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static zkArgument const kDefault;
    return kDefault;
}

} // namespace

zkFunction::zkFunction(long group, long index) : mClassName(kClassName)
{
    using Init = void (zkFunction::*)(long);
    // The order is that of the kGroup constants: slot 9 holds initStyleFunctions because
    // kGroupStyles is 9. A new group needs its slot, its constant and the upper bound tested below
    // changed together.
    static Init const kRoutines[] = {
        &zkFunction::initGlobalFunctions,        &zkFunction::initLayoutFunctions,
        &zkFunction::initPrimitiveFunctions,     &zkFunction::initBackgroundFunctions,
        &zkFunction::initOutputFunctions,        &zkFunction::initMiscFunctions,
        &zkFunction::initChartFunctions,         &zkFunction::initChartOptionFunctions,
        &zkFunction::initChartLayerFunctions,    &zkFunction::initStyleFunctions,
        &zkFunction::initDataFunctions,          &zkFunction::initAxisFunctions,
        &zkFunction::initGridFunctions,          &zkFunction::initDropLineFunctions,
        &zkFunction::initErrorBarFunctions,      &zkFunction::initCurveFittingFunctions,
        &zkFunction::initMovingAveragesFunctions, &zkFunction::initLegendFunctions,
        &zkFunction::initTitleFunctions,         &zkFunction::initChartBackgroundFunctions,
        &zkFunction::initTableFunctions,         &zkFunction::initCalendarFunctions,
    };
    // An unknown group leaves an empty list and raises no error; without this test the table would
    // be read outside its 22 slots.
    if (group < 0 || group > kGroupCalendars)
        return;
    try {
        (this->*kRoutines[group])(index);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the definitions
        // appended so far must be freed here before the exception goes on.
        deleteArguments();
        throw;
    }
}

zkFunction::~zkFunction()
{
    deleteArguments();
}

void zkFunction::deleteArguments()
{
    for (zkArgument* argument : mArguments)
        delete argument;
    // Empties the list after the deletes, so the later call from the destructor finds no stale
    // pointers to delete again.
    mArguments.clear();
}

long zkFunction::getNumOfArguments() const
{
    return static_cast<long>(mArguments.size());
}

zkArgument const* zkFunction::getNthArgument(long i) const
{
    // Strict access, unlike getArgument: the caller gets null and not the last definition. The
    // object keeps ownership of what is returned.
    if (i < 0 || i >= getNumOfArguments())
        return nullptr;
    return mArguments[i];
}

zkArgument const& zkFunction::getArgument(long i) const
{
    // Must come first, because back() on an empty vector is undefined.
    if (mArguments.empty())
        return defaultArgument();
    // A negative position compares as a large unsigned one: both read the last definition.
    unsigned long const position = static_cast<unsigned long>(i);
    // With the four definitions of ChartDataRead, position 6 reads definition 3, and so does
    // position -1. This lets a repeated last argument be looked up by its plain position.
    if (position >= mArguments.size())
        return *mArguments.back();
    return *mArguments[position];
}

short zkFunction::getArgType(long i) const { return getArgument(i).getType(); }
double zkFunction::getArgMinValue(long i) const { return getArgument(i).getMinValue(); }
double zkFunction::getArgMaxValue(long i) const { return getArgument(i).getMaxValue(); }
long zkFunction::getArgMaxRepeat(long i) const { return getArgument(i).getMaxRepeat(); }
bool zkFunction::getArgIsRequired(long i) const { return getArgument(i).getIsRequired(); }
short zkFunction::getArgConstantType(long i) const { return getArgument(i).getConstantType(); }

long zkFunction::getFunctionIndex(std::wstring const& name)
{
    // Rejects overlong names by size alone; the pointer overload then reads up to the first null
    // character.
    if (static_cast<long>(name.size()) > kMaxNameLength)
        return kUnknown;
    return getFunctionIndex(name.c_str());
}

long zkFunction::getFunctionIndex(wchar_t const* name)
{
    if (name == nullptr)
        return kUnknown;
    // Room for 39 characters and the closing null. The copy is needed because the caller's text is
    // const and the folding works in place.
    wchar_t folded[kMaxNameLength + 1];
    long length = 0;
    for (; name[length] != 0; ++length) {
        // Reached only when a fortieth character exists, so a name of exactly 39 characters still
        // passes and the write below stays inside the buffer.
        if (length == kMaxNameLength)
            return kUnknown;
        folded[length] = name[length];
    }
    folded[length] = 0;
    zkString_OLD::toLowercase(folded);
    // The cast only fits the helper's parameter type; the table is const and must not be written
    // through it. The helper's answer is returned unchanged, so kUnknown on a miss depends on it.
    return zkString_OLD::binarySearch(kNumOfFunctions, const_cast<wchar_t const**>(kFunctionNames),
                                      folded);
}

std::wstring zkFunction::getFunctionName(long index)
{
    if (index < 0 || index >= kNumOfFunctions)
        return std::wstring();
    return kFunctionNames[index];
}

long zkFunction::getGroupIndex(long index)
{
    if (index < 0 || index >= kNumOfFunctions)
        return kUnknown;
    return kGroupIndices[index];
}

// Writes the shared static tables for each object dumped, then the object's own definitions one
// level deeper, under the path of this frame.
void zkFunction::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkFunction");
    if (!frame.isActive())
        return;
    zkLogFile::write(L"kUnknown:        ", kUnknown);
    zkLogFile::write(L"kNumOfFunctions: ", kNumOfFunctions);
    zkLogFile::write(L"kFunctionNames:  ", kNumOfFunctions,
                     const_cast<wchar_t const**>(kFunctionNames));
    zkLogFile::write(L"kGroupIndices:   ", kNumOfFunctions, kGroupIndices);
    zkLogFile::write(L"Num of arguments: ", getNumOfArguments());
    for (zkArgument const* argument : mArguments)
        argument->dump(frame.getSubLevel(), frame.getPath());
}
