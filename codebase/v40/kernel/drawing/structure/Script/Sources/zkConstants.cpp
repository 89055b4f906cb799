/*
 * Holds a directory of keyword tables and answers questions about them by table ID: the position
 * of a keyword, the name or value text at a position, the number of entries, and whether keywords
 * may be combined. The lookups go through findTable, which halves its way through a directory
 * sorted by ID. Colour keywords are the exception in origin, since their texts are built from the
 * predefined colours on first use. A second, smaller list maps category names to table IDs, and
 * dump writes the whole directory to the log.
 */
#include "zkConstants.h"

#include <algorithm>
#include <cwctype>

#include "zkColor.h"
#include "zkLatin1.h"
#include "zkLogFile.h"
#include "zkStreamStringOut.h"
#include "zkStringUtils.h"
#include "zkString_OLD.h"
#include "zkString_v3.h"

// One row of the directory. It owns nothing: the arrays and labels it points to must live as long
// as the program, because the rows are static. The names and values arrays are parallel and both
// must hold at least count entries.
struct zkConstants::Table {
    short id;
    short count;
    wchar_t const* const* names;
    wchar_t const* const* values;
    bool combinable;
    wchar_t const* idLabel;
    // The common stem of the names written by dump, which adds the endings itself, such as Names
    // and Values.
    wchar_t const* listLabel;
};

namespace {

// In ascending order of id, which findTable relies on.
constexpr short kNumOfTables = 75;

// Pairs a category word with a table ID. Just some of the tables have such a word, so many IDs
// cannot be reached through getConstantID.
struct CategoryName {
    char const* name;
    short id;
};

// These words must be in lower case, because getConstantID lowers the text it is given but not the
// entries here.
CategoryName const kCategoryNames[] = {
    {"colors", zkConstants::kColorConst},
    {"colorschemes", zkConstants::kColorSchemeConst},
    {"patterns", zkConstants::kPatternConst},
    {"symbols", zkConstants::kSymbolConst},
    {"textstyles", zkConstants::kStyleConst},
    {"lineshapes", zkConstants::kLineShapeConst},
    {"halignments", zkConstants::kHAlignmentConst},
    {"valignments", zkConstants::kVAlignmentConst},
    {"vtextalignments", zkConstants::kVTextAlignmentConst},
    {"locations", zkConstants::kLocationConst},
    {"labellocations", zkConstants::kLabelLocationConst},
    {"datetimescalings", zkConstants::kDateTimeScalingConst},
    {"imageadjustments", zkConstants::kPictAdjustmentConst},
};

// Keywords hold one capital ("filledWithInset"): compare against their lower-case form.
bool equalsKeyword(wchar_t const* lowered, wchar_t const* keyword)
{
    // Only the keyword side is lowered here, so the caller must pass text that is already in lower
    // case. In "filledWithInset" the W is lowered and then matches the w of "filledwithinset".
    for (; *lowered != 0 && *keyword != 0; ++lowered, ++keyword) {
        if (*lowered != static_cast<wchar_t>(std::towlower(*keyword)))
            return false;
    }
    // Both texts must end together, otherwise a mere beginning would match: "filled" against
    // "filledWithInset" leaves the loop with the keyword still at its W, and the answer is false.
    return *lowered == 0 && *keyword == 0;
}

// The colour keywords are the predefined colours themselves: their names and components,
// without the colour table's "none" in front. Read once into the wide texts of a table.
struct ColorKeywords {
    // The loop below reads one colour per keyword, so a colour added to one side without the other
    // stops the build here.
    static_assert(zkGRAPH::zkColor::kNumOfPredefinedColors == zkConstants::kNumOfColorConst,
                  "one keyword per predefined colour");
    // These strings own the characters that the pointer arrays below refer to. The object must
    // therefore stay where it is: a copy would carry pointers into the strings of the original.
    std::wstring names[zkConstants::kNumOfColorConst];
    std::wstring values[zkConstants::kNumOfColorConst];
    wchar_t const* nameTexts[zkConstants::kNumOfColorConst];
    wchar_t const* valueTexts[zkConstants::kNumOfColorConst];

    ColorKeywords()
    {
        for (short i = 0; i < zkConstants::kNumOfColorConst; ++i) {
            // The shift by one skips the leading "none": keyword 0 takes colour entry 1, and the
            // last keyword takes entry kNumOfColorConst. Names and components use the same shift,
            // so they stay in step.
            names[i] = zkLatin1::widen(zkGRAPH::zkColor::kColorNames[i + 1]);
            unsigned long const* rgb = zkGRAPH::zkColor::kIndexColorMap[i + 1];
            values[i] = zkGRAPH::zkStringUtils::colorToString(short(rgb[0]), short(rgb[1]), short(rgb[2]));
            // The pointer is taken only after the string has its final text, since a later
            // assignment could move the characters and leave it dangling.
            nameTexts[i] = names[i].c_str();
            valueTexts[i] = values[i].c_str();
        }
    }
};

ColorKeywords const& colorKeywords()
{
    // Built on the first call and then kept until the program ends, so the pointers stored in the
    // directory stay valid. Returning a reference avoids a copy with misdirected pointers.
    static ColorKeywords const keywords;
    return keywords;
}

} // namespace

zkConstants::Table const* zkConstants::getTables()
{
    // The directory is local to the function because its colour row needs colorKeywords, which
    // runs at the first call. A new row must go in by ascending ID and kNumOfTables must be raised
    // with it: too many rows do not compile, while a count that is too high leaves zero-filled
    // rows at the end, which can break the order.
    static Table const kTables[kNumOfTables] = {
    {kFlagConst, kNumOfFlagConst, kFlagNames, kFlagValues, false, L"kFlagConst", L"kFlag"},
    {kAbsRelConst, kNumOfAbsRelConst, kAbsRelNames, kAbsRelValues, false, L"kAbsRelConst", L"kAbsRel"},
    {kAngleUnitConst, kNumOfAngleUnitConst, kAngleUnitNames, kAngleUnitValues, false, L"kAngleUnitConst", L"kAngleUnit"},
    {kMathConst, kNumOfMathConst, kMathNames, kMathValues, false, L"kMathConst", L"kMath"},
    {kBarCapConst, kNumOfBarCapConst, kBarCapNames, kBarCapValues, false, L"kBarCapConst", L"kBarCap"},
    {kBarProfileConst, kNumOfBarProfileConst, kBarProfileNames, kBarProfileValues, false, L"kBarProfileConst", L"kBarProfile"},
    {kColorConst, kNumOfColorConst, colorKeywords().nameTexts, colorKeywords().valueTexts, false, L"kColorConst", L"kColor"},
    {kPatternConst, kNumOfPatternConst, kPatternNames, kPatternValues, false, L"kPatternConst", L"kPattern"},
    {kSymbolConst, kNumOfSymbolConst, kSymbolNames, kSymbolValues, false, L"kSymbolConst", L"kSymbol"},
    {kStyleConst, kNumOfStyleConst, kStyleNames, kStyleValues, true, L"kStyleConst", L"kStyle"},
    {kLineShapeConst, kNumOfLineShapeConst, kLineShapeNames, kLineShapeValues, false, L"kLineShapeConst", L"kLineShape"},
    {kArrowHeadLocationConst, kNumOfArrowHeadLocationConst, kArrowHeadLocationNames, kArrowHeadLocationValues, true, L"kArrowHeadLocationConst", L"kArrowHeadLocation"},
    {kColorSchemeConst, kNumOfColorSchemeConst, kColorSchemeNames, kColorSchemeValues, false, L"kColorSchemeConst", L"kColorScheme"},
    {kColorSchemeVariantConst, kNumOfColorSchemeVariantConst, kColorSchemeVariantNames, kColorSchemeVariantValues, false, L"kColorSchemeVariantConst", L"kColorSchemeVariant"},
    {kHAlignmentConst, kNumOfHAlignmentConst, kHAlignmentNames, kHAlignmentValues, false, L"kHAlignmentConst", L"kHAlignment"},
    {kVAlignmentConst, kNumOfVAlignmentConst, kVAlignmentNames, kVAlignmentValues, false, L"kVAlignmentConst", L"kVAlignment"},
    {kVTextAlignmentConst, kNumOfVTextAlignmentConst, kVTextAlignmentNames, kVTextAlignmentValues, false, L"kVTextAlignmentConst", L"kVTextAlignment"},
    {kLocationConst, kNumOfLocationConst, kLocationNames, kLocationValues, false, L"kLocationConst", L"kLocation"},
    {kLabelLocationConst, kNumOfLabelLocationConst, kLabelLocationNames, kLabelLocationValues, false, L"kLabelLocationConst", L"kLabelLocation"},
    {kTextWidthConst, kNumOfTextWidthConst, kTextWidthNames, kTextWidthValues, false, L"kTextWidthConst", L"kTextWidth"},
    {kTextHeightConst, kNumOfTextHeightConst, kTextHeightNames, kTextHeightValues, false, L"kTextHeightConst", L"kTextHeight"},
    {kTextEllipsisConst, kNumOfTextEllipsisConst, kTextEllipsisNames, kTextEllipsisValues, false, L"kTextEllipsisConst", L"kTextEllipsis"},
    {kPlaneIndexConst, kNumOfPlaneIndexConst, kPlaneIndexNames, kPlaneIndexValues, false, L"kPlaneIndexConst", L"kPlaneIndex"},
    {kExplodeConst, kNumOfExplodeConst, kExplodeNames, kExplodeValues, false, L"kExplodeConst", L"kExplode"},
    {kBubbleTypeConst, kNumOfBubbleTypeConst, kBubbleTypeNames, kBubbleTypeValues, false, L"kBubbleTypeConst", L"kBubbleType"},
    {kHighLowTypeConst, kNumOfHighLowTypeConst, kHighLowTypeNames, kHighLowTypeValues, false, L"kHighLowTypeConst", L"kHighLowType"},
    {kFrequencyLineConst, kNumOfFrequencyLineConst, kFrequencyLineNames, kFrequencyLineValues, false, L"kFrequencyLineConst", L"kFrequencyLine"},
    {kBarChart1DAppConst, kNumOfBarChart1DAppConst, kBarChart1DAppNames, kBarChart1DAppValues, true, L"kBarChart1DAppConst", L"kBarChart1DApp"},
    {kBarChart2DAppConst, kNumOfBarChart2DAppConst, kBarChart2DAppNames, kBarChart2DAppValues, true, L"kBarChart2DAppConst", L"kBarChart2DApp"},
    {kGanttChartAppConst, kNumOfGanttChartAppConst, kGanttChartAppNames, kGanttChartAppValues, true, L"kGanttChartAppConst", L"kGanttChartApp"},
    {kLineChart1DAppConst, kNumOfLineChart1DAppConst, kLineChart1DAppNames, kLineChart1DAppValues, true, L"kLineChart1DAppConst", L"kLineChart1DApp"},
    {kLineChart2DAppConst, kNumOfLineChart2DAppConst, kLineChart2DAppNames, kLineChart2DAppValues, true, L"kLineChart2DAppConst", L"kLineChart2DApp"},
    {kScatterChart1DAppConst, kNumOfScatterChart1DAppConst, kScatterChart1DAppNames, kScatterChart1DAppValues, true, L"kScatterChart1DAppConst", L"kScatterChart1DApp"},
    {kScatterChart2DAppConst, kNumOfScatterChart2DAppConst, kScatterChart2DAppNames, kScatterChart2DAppValues, true, L"kScatterChart2DAppConst", L"kScatterChart2DApp"},
    {kAreaChart1DAppConst, kNumOfAreaChart1DAppConst, kAreaChart1DAppNames, kAreaChart1DAppValues, true, L"kAreaChart1DAppConst", L"kAreaChart1DApp"},
    {kAreaChart2DAppConst, kNumOfAreaChart2DAppConst, kAreaChart2DAppNames, kAreaChart2DAppValues, true, L"kAreaChart2DAppConst", L"kAreaChart2DApp"},
    {kPieChartAppConst, kNumOfPieChartAppConst, kPieChartAppNames, kPieChartAppValues, true, L"kPieChartAppConst", L"kPieChartApp"},
    {kPolarChartAppConst, kNumOfPolarChartAppConst, kPolarChartAppNames, kPolarChartAppValues, true, L"kPolarChartAppConst", L"kPolarChartApp"},
    {kRadarChartAppConst, kNumOfRadarChartAppConst, kRadarChartAppNames, kRadarChartAppValues, true, L"kRadarChartAppConst", L"kRadarChartApp"},
    {kBubbleChart1DAppConst, kNumOfBubbleChart1DAppConst, kBubbleChart1DAppNames, kBubbleChart1DAppValues, true, L"kBubbleChart1DAppConst", L"kBubbleChart1DApp"},
    {kBubbleChart2DAppConst, kNumOfBubbleChart2DAppConst, kBubbleChart2DAppNames, kBubbleChart2DAppValues, true, L"kBubbleChart2DAppConst", L"kBubbleChart2DApp"},
    {kHighLowChart1DAppConst, kNumOfHighLowChart1DAppConst, kHighLowChart1DAppNames, kHighLowChart1DAppValues, true, L"kHighLowChart1DAppConst", L"kHighLowChart1DApp"},
    {kHighLowChart2DAppConst, kNumOfHighLowChart2DAppConst, kHighLowChart2DAppNames, kHighLowChart2DAppValues, true, L"kHighLowChart2DAppConst", L"kHighLowChart2DApp"},
    {kCandlestickChart1DAppConst, kNumOfCandlestickChart1DAppConst, kCandlestickChart1DAppNames, kCandlestickChart1DAppValues, true, L"kCandlestickChart1DAppConst", L"kCandlestickChart1DApp"},
    {kCandlestickChart2DAppConst, kNumOfCandlestickChart2DAppConst, kCandlestickChart2DAppNames, kCandlestickChart2DAppValues, true, L"kCandlestickChart2DAppConst", L"kCandlestickChart2DApp"},
    {kHistogramAppConst, kNumOfHistogramAppConst, kHistogramAppNames, kHistogramAppValues, true, L"kHistogramAppConst", L"kHistogramApp"},
    {kBoxPlotAppConst, kNumOfBoxPlotAppConst, kBoxPlotAppNames, kBoxPlotAppValues, true, L"kBoxPlotAppConst", L"kBoxPlotApp"},
    {kContourPlotAppConst, kNumOfContourPlotAppConst, kContourPlotAppNames, kContourPlotAppValues, true, L"kContourPlotAppConst", L"kContourPlotApp"},
    {kVectorPlot1DAppConst, kNumOfVectorPlot1DAppConst, kVectorPlot1DAppNames, kVectorPlot1DAppValues, true, L"kVectorPlot1DAppConst", L"kVectorPlot1DApp"},
    {kVectorPlot2DAppConst, kNumOfVectorPlot2DAppConst, kVectorPlot2DAppNames, kVectorPlot2DAppValues, true, L"kVectorPlot2DAppConst", L"kVectorPlot2DApp"},
    {kSeriesIndexConst, kNumOfSeriesIndexConst, kSeriesIndexNames, kSeriesIndexValues, false, L"kSeriesIndexConst", L"kSeriesIndex"},
    {kSeriesFlagConst, kNumOfSeriesFlagConst, kSeriesFlagNames, kSeriesFlagValues, true, L"kSeriesFlagConst", L"kSeriesFlag"},
    {kScanConst, kNumOfScanConst, kScanNames, kScanValues, false, L"kScanConst", L"kScan"},
    {kDateOrderConst, kNumOfDateOrderConst, kDateOrderNames, kDateOrderValues, false, L"kDateOrderConst", L"kDateOrder"},
    {kAxisIndexConst, kNumOfAxisIndexConst, kAxisIndexNames, kAxisIndexValues, false, L"kAxisIndexConst", L"kAxisIndex"},
    {kAxisLocationConst, kNumOfAxisLocationConst, kAxisLocationNames, kAxisLocationValues, false, L"kAxisLocationConst", L"kAxisLocation"},
    {kTickMarkLocationConst, kNumOfTickMarkLocationConst, kTickMarkLocationNames, kTickMarkLocationValues, false, L"kTickMarkLocationConst", L"kTickMarkLocation"},
    {kScalingTypeConst, kNumOfScalingTypeConst, kScalingTypeNames, kScalingTypeValues, false, L"kScalingTypeConst", L"kScalingType"},
    {kDateTimeScalingConst, kNumOfDateTimeScalingConst, kDateTimeScalingNames, kDateTimeScalingValues, false, L"kDateTimeScalingConst", L"kDateTimeScaling"},
    {kGridShapeConst, kNumOfGridShapeConst, kGridShapeNames, kGridShapeValues, false, L"kGridShapeConst", L"kGridShape"},
    {kGridLocationConst, kNumOfGridLocationConst, kGridLocationNames, kGridLocationValues, false, L"kGridLocationConst", L"kGridLocation"},
    {kLegendMarkerConst, kNumOfLegendMarkerConst, kLegendMarkerNames, kLegendMarkerValues, true, L"kLegendMarkerConst", L"kLegendMarker"},
    {kPictAdjustmentConst, kNumOfPictAdjustmentConst, kPictAdjustmentNames, kPictAdjustmentValues, false, L"kPictAdjustmentConst", L"kPictAdjustment"},
    {kPictSourceTypeConst, kNumOfPictSourceTypeConst, kPictSourceTypeNames, kPictSourceTypeValues, false, L"kPictSourceTypeConst", L"kPictSourceType"},
    {kJPEGCompressionConst, kNumOfJPEGCompressionConst, kJPEGCompressionNames, kJPEGCompressionValues, false, L"kJPEGCompressionConst", L"kJPEGCompression"},
    {kFileFlagConst, kNumOfFileFlagConst, kFileFlagNames, kFileFlagValues, false, L"kFileFlagConst", L"kFileFlag"},
    {kErrorBarTypeConst, kNumOfErrorBarTypeConst, kErrorBarTypeNames, kErrorBarTypeValues, false, L"kErrorBarTypeConst", L"kErrorBarType"},
    {kErrorBarDirectionConst, kNumOfErrorBarDirectionConst, kErrorBarDirectionNames, kErrorBarDirectionValues, false, L"kErrorBarDirectionConst", L"kErrorBarDirection"},
    {kErrorBarShapeConst, kNumOfErrorBarShapeConst, kErrorBarShapeNames, kErrorBarShapeValues, false, L"kErrorBarShapeConst", L"kErrorBarShape"},
    {kMACalculationConst, kNumOfMACalculationConst, kMACalculationNames, kMACalculationValues, false, L"kMACalculationConst", L"kMACalculation"},
    {kMADirectionConst, kNumOfMADirectionConst, kMADirectionNames, kMADirectionValues, false, L"kMADirectionConst", L"kMADirection"},
    {kCurveFittingConst, kNumOfCurveFittingConst, kCurveFittingNames, kCurveFittingValues, false, L"kCurveFittingConst", L"kCurveFitting"},
    {kArrowheadConst, kNumOfArrowheadConst, kArrowheadNames, kArrowheadValues, false, L"kArrowheadConst", L"kArrowhead"},
    {kArrowAnchorConst, kNumOfArrowAnchorConst, kArrowAnchorNames, kArrowAnchorValues, false, L"kArrowAnchorConst", L"kArrowAnchor"},
    {kClippingConst, kNumOfClippingConst, kClippingNames, kClippingValues, false, L"kClippingConst", L"kClipping"},
    };
    return kTables;
}

zkConstants::Table const* zkConstants::findTable(short id)
{
    Table const* begin = getTables();
    Table const* end = begin + kNumOfTables;
    // lower_bound gives the first row whose ID is not below the one sought. Rows out of order
    // would make it miss tables that exist.
    Table const* found =
        std::lower_bound(begin, end, id, [](Table const& t, short key) { return t.id < key; });
    // The row found may belong to a larger ID when the one sought is absent, and it is the end
    // when all IDs are smaller, so both cases are excluded. The end test comes first because that
    // row must not be read.
    return found != end && found->id == id ? found : nullptr;
}

bool zkConstants::isCombinable(short id)
{
    Table const* table = findTable(id);
    // An unknown table counts as not combinable, so callers need not check the ID beforehand.
    return table != nullptr && table->combinable;
}

short zkConstants::getNumOfConstants(short id)
{
    Table const* table = findTable(id);
    return table != nullptr ? table->count : 0;
}

std::wstring zkConstants::getName(short id, short index)
{
    Table const* table = findTable(id);
    // The three tests run in this order so that count is read only from a table that exists. With
    // 3 entries, the positions 0, 1 and 2 pass and both -1 and 3 give an empty text.
    if (table == nullptr || index < 0 || index >= table->count)
        return std::wstring();
    return table->names[index];
}

std::wstring zkConstants::getValue(short id, short index)
{
    Table const* table = findTable(id);
    if (table == nullptr || index < 0 || index >= table->count)
        return std::wstring();
    // Values are held as text like the names, so a caller that needs a number has to convert it.
    return table->values[index];
}

short zkConstants::getIndex(short id, wchar_t const* text)
{
    Table const* table = findTable(id);
    // Both a missing table and a null text are answered before the text is read.
    if (table == nullptr || text == nullptr)
        return kUnknown;
    // A bounded copy: a longer text is cut, never read past kMaxLength characters.
    wchar_t buffer[kMaxLength + 1];
    short length = 0;
    // The length is tested before the character, so at most kMaxLength characters are looked at
    // and one cell remains for the terminator.
    while (length < kMaxLength && text[length] != 0) {
        buffer[length] = text[length];
        ++length;
    }
    buffer[length] = 0;
    // Lowering the copy makes the search independent of case and leaves the caller's text as it
    // was.
    zkString_OLD::toLowercase(buffer);

    // Colour names are searched by halves, which requires them to be sorted and in lower case, as
    // the predefined colours must supply them. This search compares the names as they stand and
    // does not go through equalsKeyword.
    if (id == kColorConst)
        return static_cast<short>(zkString_OLD::binarySearch(
            table->count, const_cast<wchar_t const**>(table->names), buffer));
    // The other tables may hold capitals and need no sorting, so they are scanned in order. If a
    // keyword occurred twice, the first position would be returned.
    for (short i = 0; i < table->count; ++i) {
        if (equalsKeyword(buffer, table->names[i]))
            return i;
    }
    return kUnknown;
}

short zkConstants::getIndex(short id, std::wstring const& text)
{
    // The shortened copy is a temporary that lives until the call has returned, so its c_str
    // pointer is valid throughout. The other overload does the lowering and the search, and it
    // stops at an embedded zero character.
    return getIndex(id, text.substr(0, kMaxLength).c_str());
}

short zkConstants::getConstantID(zkGRAPH::zkString_v3 const& name)
{
    // The name is taken out as a wide string of its own, so lowering it does not affect the
    // argument.
    std::wstring lowered = name.getWStringSTL();
    zkString_OLD::toLowercase(lowered);
    for (CategoryName const& category : kCategoryNames) {
        // The whole word must match, apart from case: "Colors" gives kColorConst, while "color"
        // without the s matches no entry and ends in kUnknown.
        if (lowered == zkGRAPH::zkString_v3(category.name).getWStringSTL())
            return category.id;
    }
    return kUnknown;
}

zkGRAPH::zkString_v3 zkConstants::getNameList(long id)
{
    // The ID arrives as a long but tables are numbered with a short. Without this test the cast
    // below could wrap into a valid ID, as 65537 would become 1, and list the wrong table.
    if (id < -32768 || id > 32767)
        return zkGRAPH::zkString_v3();
    Table const* table = findTable(static_cast<short>(id));
    if (table == nullptr)
        return zkGRAPH::zkString_v3();
    zkGRAPH::zkStreamStringOut stream;
    // Names are written in table order with a line end after each, the last one included, so the
    // line number counted from 0 is the keyword's index. A table without entries yields no lines.
    for (short i = 0; i < table->count; ++i)
        stream << zkGRAPH::zkString_v3(table->names[i], zkGRAPH::zkString_v3::kEncodingUndefined)
               << std::endl;
    return stream.getString();
}

void zkConstants::dump()
{
    zkLogFile::writeClassHeader(kClassName, std::wstring());
    zkLogFile::increaseIndent();
    // Takes the text by value, so it can add the colon and the padding without touching the label
    // in the directory.
    auto label = [](std::wstring text) {
        text += L':';
        // Pads to 29 characters so the numbers line up in a column: "kUnknown:" has 9 and gets 20
        // spaces. A longer text such as "kNumOfColorSchemeVariantConst:" has 30 and stays as it
        // is; the test also keeps the unsigned subtraction from wrapping.
        if (text.size() < 29)
            text.append(29 - text.size(), L' ');
        return zkGRAPH::zkString_v3(text);
    };
    zkLogFile::write(label(L"kUnknown"), kUnknown);
    zkLogFile::write(label(L"kNoConst"), kNoConst);
    Table const* tables = getTables();
    // All IDs are written in a first pass and the contents in a second, so the log opens with a
    // compact list of the tables.
    for (short i = 0; i < kNumOfTables; ++i)
        zkLogFile::write(label(tables[i].idLabel), tables[i].id);
    for (short i = 0; i < kNumOfTables; ++i) {
        Table const& table = tables[i];
        std::wstring const list = table.listLabel;
        // Dropping the leading k lets the stem follow the new prefix: "kFlag" becomes "Flag" and
        // the label reads "kNumOfFlagConst".
        zkLogFile::write(label(L"kNumOf" + list.substr(1) + L"Const"), table.count);
        zkLogFile::write(zkGRAPH::zkString_v3(list + L"Names"), long(table.count),
                         const_cast<wchar_t const**>(table.names));
        zkLogFile::write(zkGRAPH::zkString_v3(list + L"Values"), long(table.count),
                         const_cast<wchar_t const**>(table.values));
    }
    // Balances the increase at the start; without it, everything logged later would stay indented.
    zkLogFile::decreaseIndent();
}
