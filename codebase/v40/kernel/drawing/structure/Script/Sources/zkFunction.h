/*
 * Declares the numbering of the chart-script commands and the class that holds the argument
 * definitions of one of them. A caller turns a script name into a number with getFunctionIndex,
 * the number into a group with getGroupIndex, and passes both to the constructor, which builds the
 * definitions once. After that the object is read by argument position, either strictly through
 * getNthArgument or leniently through the getArg methods. The command numbers, the group numbers
 * and the two static tables describe one and the same order, so they have to be changed together.
 */
#ifndef ZKFUNCTION_H
#define ZKFUNCTION_H

#include <string>
#include <vector>

// A forward declaration is enough here because the class holds pointers and returns references
// only. Source files that create, delete or read a definition need the full type from
// zkArgument.h.
class zkArgument;

// The definition of one chart-script command: its argument definitions in argument order.
// The command's name, index and group come from the static command index below; an
// interpreter keeps the definition of command i at position i of its list.
class zkFunction {
public:
    static constexpr wchar_t kClassName[] = L"zkFunction";
    // Sizes both static tables. A table with more entries than this does not compile, but one with
    // fewer does: its tail would be filled with null names or with group 0. Raise it by one for
    // each command added.
    static constexpr long kNumOfFunctions = 204;
    // Lies outside both the command numbers and the group numbers, as both start at 0, so it
    // cannot be mistaken for a result.
    static constexpr long kUnknown = -1;

    // Group numbers are positions in the constructor's table of build routines, so they must stay
    // dense from 0 to 21. Renumbering one means changing that table and the entries of
    // kGroupIndices as well.
    static constexpr long kGroupGlobals = 0;
    static constexpr long kGroupLayout = 1;
    static constexpr long kGroupPrimitives = 2;
    static constexpr long kGroupBackground = 3;
    static constexpr long kGroupOutput = 4;
    static constexpr long kGroupMisc = 5;
    static constexpr long kGroupCharts = 6;
    static constexpr long kGroupChartOptions = 7;
    static constexpr long kGroupChartLayers = 8;
    static constexpr long kGroupStyles = 9;
    static constexpr long kGroupData = 10;
    static constexpr long kGroupAxes = 11;
    static constexpr long kGroupGrids = 12;
    static constexpr long kGroupDropLines = 13;
    static constexpr long kGroupErrorBars = 14;
    static constexpr long kGroupCurveFittings = 15;
    static constexpr long kGroupMovingAverages = 16;
    static constexpr long kGroupLegend = 17;
    static constexpr long kGroupTitle = 18;
    static constexpr long kGroupChartBackground = 19;
    static constexpr long kGroupTables = 20;
    static constexpr long kGroupCalendars = 21;

    // Command numbers follow the alphabetical order of the script names, not the groups. The
    // numbers of one group can therefore lie far apart: kCloseChart is 80 and kOpenChart is 142,
    // both in kGroupLayout.
    static constexpr long kAddArc = 0;
    static constexpr long kAddArrow = 1;
    static constexpr long kAddClipOval = 2;
    static constexpr long kAddClipPath = 3;
    static constexpr long kAddClipPolygon = 4;
    static constexpr long kAddClipRect = 5;
    static constexpr long kAddClipReset = 6;
    static constexpr long kAddClipRoundRect = 7;
    static constexpr long kAddClipSlice = 8;
    static constexpr long kAddClipSmoothPolygon = 9;
    static constexpr long kAddEllipse = 10;
    static constexpr long kAddFrame = 11;
    static constexpr long kAddLine = 12;
    static constexpr long kAddOval = 13;
    static constexpr long kAddPath = 14;
    static constexpr long kAddPicture = 15;
    static constexpr long kAddPolygon = 16;
    static constexpr long kAddPolyline = 17;
    static constexpr long kAddRect = 18;
    static constexpr long kAddRoundFrame = 19;
    static constexpr long kAddRoundRect = 20;
    static constexpr long kAddSlice = 21;
    static constexpr long kAddSmoothPolygon = 22;
    static constexpr long kAddSmoothPolyline = 23;
    static constexpr long kAddSymbol = 24;
    static constexpr long kAddText = 25;
    // The 1D suffix is not part of the script name. Command 26 is written areachart in a script
    // and command 27 areachart2d; the bar, bubble, candlestick, line, scatter and vector commands
    // follow the same pattern.
    static constexpr long kAreaChart1D = 26;
    static constexpr long kAreaChart2D = 27;
    static constexpr long kAreaChartOptions = 28;
    static constexpr long kArrowColorScheme = 29;
    static constexpr long kArrowStyle = 30;
    static constexpr long kAxisLabelBackground = 31;
    static constexpr long kAxisLabelBackgroundOptions = 32;
    static constexpr long kAxisLabelOptions = 33;
    static constexpr long kAxisLabelStyle = 34;
    static constexpr long kAxisLabelText = 35;
    static constexpr long kAxisLine = 36;
    static constexpr long kAxisMajorTickLabelBackground = 37;
    static constexpr long kAxisMajorTickLabelBackgroundOptions = 38;
    static constexpr long kAxisMajorTickLabelOptions = 39;
    static constexpr long kAxisMajorTickLabelStyle = 40;
    static constexpr long kAxisMajorTickLabelTexts = 41;
    static constexpr long kAxisMajorTicks = 42;
    static constexpr long kAxisMinorTickLabelBackground = 43;
    static constexpr long kAxisMinorTickLabelBackgroundOptions = 44;
    static constexpr long kAxisMinorTickLabelOptions = 45;
    static constexpr long kAxisMinorTickLabelStyle = 46;
    static constexpr long kAxisMinorTickLabelTexts = 47;
    static constexpr long kAxisMinorTicks = 48;
    static constexpr long kAxisOptions = 49;
    static constexpr long kBackground = 50;
    static constexpr long kBackgroundOptions = 51;
    static constexpr long kBackgroundPict = 52;
    static constexpr long kBarChart1D = 53;
    static constexpr long kBarChart2D = 54;
    static constexpr long kBarChartOptions = 55;
    static constexpr long kBarcode1D = 56;
    static constexpr long kBarcode2D = 57;
    static constexpr long kBarStyle = 58;
    static constexpr long kBorderColorScheme = 59;
    static constexpr long kBorderStyle = 60;
    static constexpr long kBoxPlot = 61;
    static constexpr long kBoxPlotOptions = 62;
    static constexpr long kBubbleChart1D = 63;
    static constexpr long kBubbleChart2D = 64;
    static constexpr long kBubbleChartOptions = 65;
    static constexpr long kCandlestickChart1D = 66;
    static constexpr long kCandlestickChart2D = 67;
    static constexpr long kCandlestickChartOptions = 68;
    static constexpr long kChartBackground = 69;
    static constexpr long kChartBackgroundOptions = 70;
    static constexpr long kChartBackgroundPict = 71;
    static constexpr long kChartData = 72;
    static constexpr long kChartDataLowerLimits = 73;
    static constexpr long kChartDataOptions = 74;
    static constexpr long kChartDataRead = 75;
    static constexpr long kChartDataTypes = 76;
    static constexpr long kChartDataUpperLimits = 77;
    static constexpr long kChartDataWrite = 78;
    // The script name at this number is closecalendarbeta, and commands 82, 141 and 144 carry the
    // same ending. The constant's spelling therefore does not tell what a script has to write.
    static constexpr long kCloseCalendar = 79;
    static constexpr long kCloseChart = 80;
    static constexpr long kCloseDrawing = 81;
    static constexpr long kCloseTable = 82;
    static constexpr long kCloseView = 83;
    static constexpr long kContourPlot = 84;
    static constexpr long kContourPlotOptions = 85;
    static constexpr long kCurveFitting = 86;
    static constexpr long kCurveFittingLineStyle = 87;
    static constexpr long kCurveFittingOptions = 88;
    static constexpr long kCurveFittingSymbolStyle = 89;
    static constexpr long kDateTimeOptions = 90;
    static constexpr long kDropLineReferenceLine = 91;
    static constexpr long kDropLineReferencePoint = 92;
    static constexpr long kDropLineReferenceSeries = 93;
    static constexpr long kDropLineStyle = 94;
    static constexpr long kErrorBarData = 95;
    static constexpr long kErrorBars = 96;
    static constexpr long kErrorBarStyle = 97;
    static constexpr long kErrorBarStyle2D = 98;
    static constexpr long kFillColorScheme = 99;
    static constexpr long kFillStyle = 100;
    static constexpr long kGanttChart = 101;
    static constexpr long kGanttChartOptions = 102;
    static constexpr long kGridFrame = 103;
    static constexpr long kGridLocation = 104;
    static constexpr long kHighLowChart1D = 105;
    static constexpr long kHighLowChart2D = 106;
    static constexpr long kHighLowChartOptions = 107;
    static constexpr long kHistogram = 108;
    static constexpr long kHistogramOptions = 109;
    static constexpr long kHistogramRange = 110;
    static constexpr long kLabelBackground = 111;
    static constexpr long kLabelBackgroundOptions = 112;
    static constexpr long kLabelOptions = 113;
    static constexpr long kLabelStyle = 114;
    static constexpr long kLabelTexts = 115;
    static constexpr long kLegendBackground = 116;
    static constexpr long kLegendBackgroundOptions = 117;
    static constexpr long kLegendOptions = 118;
    static constexpr long kLegendStyle = 119;
    static constexpr long kLegendTexts = 120;
    static constexpr long kLineChart1D = 121;
    static constexpr long kLineChart2D = 122;
    static constexpr long kLineChartOptions = 123;
    static constexpr long kLineColorScheme = 124;
    static constexpr long kLineStyle = 125;
    static constexpr long kMajorGridLineColors = 126;
    static constexpr long kMajorGridLinePatterns = 127;
    static constexpr long kMajorGridLineWidths = 128;
    static constexpr long kMajorGridStripeColors = 129;
    static constexpr long kMajorGridStripePatterns = 130;
    static constexpr long kMinorGridLineColors = 131;
    static constexpr long kMinorGridLinePatterns = 132;
    static constexpr long kMinorGridLineWidths = 133;
    static constexpr long kMinorGridStripeColors = 134;
    static constexpr long kMinorGridStripePatterns = 135;
    static constexpr long kMovingAverage = 136;
    static constexpr long kMovingAverageLineStyle = 137;
    static constexpr long kMovingAverageOptions = 138;
    static constexpr long kMovingAverageSymbolStyle = 139;
    static constexpr long kNumberOptions = 140;
    static constexpr long kOpenCalendar = 141;
    static constexpr long kOpenChart = 142;
    static constexpr long kOpenDrawing = 143;
    static constexpr long kOpenTable = 144;
    static constexpr long kOpenView = 145;
    static constexpr long kPictureStyle = 146;
    static constexpr long kPieChart = 147;
    static constexpr long kPieChartAddOn = 148;
    static constexpr long kPieChartAuxLines = 149;
    static constexpr long kPieChartCenterLabelBackground = 150;
    static constexpr long kPieChartCenterLabelBackgroundOptions = 151;
    static constexpr long kPieChartCenterLabelOptions = 152;
    static constexpr long kPieChartCenterLabelStyle = 153;
    static constexpr long kPieChartCenterLabelText = 154;
    // Matches the script name piechartexplodes. The sort order uses that spelling, which is why it
    // follows piechartexplodedepths: after the common part, d comes before s.
    static constexpr long kPieChartExplodeDepths = 155;
    static constexpr long kPieChartExplodeRadials = 156;
    static constexpr long kPieChartInnerLabelBackground = 157;
    static constexpr long kPieChartInnerLabelBackgroundOptions = 158;
    static constexpr long kPieChartInnerLabelOptions = 159;
    static constexpr long kPieChartInnerLabelStyle = 160;
    static constexpr long kPieChartInnerLabelTexts = 161;
    static constexpr long kPieChartLabelOptions = 162;
    static constexpr long kPieChartOptions = 163;
    static constexpr long kPolarChart = 164;
    static constexpr long kPolarChartOptions = 165;
    static constexpr long kRadarChart = 166;
    static constexpr long kRadarChartOptions = 167;
    static constexpr long kSaveAsBMPFile = 168;
    static constexpr long kSaveAsEMFFile = 169;
    static constexpr long kSaveAsGIFFile = 170;
    static constexpr long kSaveAsHTMLFile = 171;
    static constexpr long kSaveAsJPGFile = 172;
    static constexpr long kSaveAsPDFFile = 173;
    // Its script name is saveaspictfile, so it sorts between the pdf and png commands although PCT
    // would suggest another place.
    static constexpr long kSaveAsPCTFile = 174;
    static constexpr long kSaveAsPNGFile = 175;
    static constexpr long kSaveAsSVGFile = 176;
    static constexpr long kSaveAsSWFFile = 177;
    static constexpr long kSaveAsTIFFile = 178;
    static constexpr long kSaveAsXAMLFile = 179;
    static constexpr long kScaling = 180;
    static constexpr long kScalingOptions = 181;
    static constexpr long kScatterChart1D = 182;
    static constexpr long kScatterChart2D = 183;
    static constexpr long kScatterChartOptions = 184;
    static constexpr long kSendToClipboard = 185;
    static constexpr long kSetDateFormat = 186;
    static constexpr long kSetDecimalPoint = 187;
    static constexpr long kSetThousandsSep = 188;
    static constexpr long kSetTimeFormat = 189;
    static constexpr long kShadowStyle = 190;
    static constexpr long kSymbolColorScheme = 191;
    static constexpr long kSymbolStyle = 192;
    static constexpr long kTagCloud = 193;
    static constexpr long kTagCloudOptions = 194;
    static constexpr long kTitleBackground = 195;
    static constexpr long kTitleBackgroundOptions = 196;
    static constexpr long kTitleOptions = 197;
    static constexpr long kTitleStyle = 198;
    static constexpr long kTitleSubStyle = 199;
    static constexpr long kTitleText = 200;
    static constexpr long kVectorPlot1D = 201;
    static constexpr long kVectorPlot2D = 202;
    // The last command, equal to kNumOfFunctions minus 1; a command sorted after it changes both
    // numbers.
    static constexpr long kVectorPlotOptions = 203;

    // Entry i is the lower-case name of command i, in ascending order of character codes.
    static wchar_t const* const kFunctionNames[kNumOfFunctions];
    // Entry i is the group of command i, given as one of the kGroup constants.
    static long const kGroupIndices[kNumOfFunctions];

    // Builds the argument definitions of command index through its group's routine;
    // groups without a routine (and numbers outside the group table) give none.
    zkFunction(long group, long index);
    // Copying is ruled out because the list holds owning raw pointers: two copies would delete the
    // same definitions.
    zkFunction(zkFunction const&) = delete;
    zkFunction& operator=(zkFunction const&) = delete;
    // Frees the definitions. It is virtual so that deleting a derived object through a zkFunction
    // pointer runs the derived destructor too.
    virtual ~zkFunction();

    virtual void dump(short level, std::wstring const& parentPath) const;

    long getNumOfArguments() const;
    // Null for a position outside the list.
    zkArgument const* getNthArgument(long i) const;
    // Position i at or past the end (or negative) reads the last definition; a command
    // without definitions answers the values of a default definition.
    short getArgType(long i) const;
    double getArgMinValue(long i) const;
    double getArgMaxValue(long i) const;
    // How many values the definition at this position admits. For a position past the end it is
    // the count of the last definition, so the answer does not show that the position itself has a
    // definition.
    long getArgMaxRepeat(long i) const;
    // Past the end this repeats the flag of the last definition. OpenView has four required
    // definitions, so position 4 answers true as well; a loop over required arguments must stop at
    // getNumOfArguments.
    bool getArgIsRequired(long i) const;
    short getArgConstantType(long i) const;
    // Makes every pointer obtained from getNthArgument invalid. Afterwards the object counts as a
    // command without definitions, so the getArg methods answer from the default definition.
    void deleteArguments();

    // kUnknown for a name that is no command, also for one longer than 39 characters.
    static long getFunctionIndex(std::wstring const& name);
    // Does the actual search, without regard to case. A null pointer gives kUnknown.
    static long getFunctionIndex(wchar_t const* name);
    // Empty for an index outside 0 to 203.
    static std::wstring getFunctionName(long index);
    // kUnknown for an index outside 0 to 203.
    static long getGroupIndex(long index);

    // One argument definition of a command, as the group tables hold them.
    struct Row;

private:
    // Shared by the group routines that have a table: appends a definition for each of the count
    // rows whose command number equals index, in table order. The rows pointer must cover count
    // entries.
    void appendRows(Row const* rows, long count, long index);
    // The lenient lookup behind the getArg methods. The reference it returns belongs to this
    // object or to the shared default, so it must not outlive a call of deleteArguments.
    zkArgument const& getArgument(long i) const;

    // The routines share one signature so that the constructor can keep them in a single table of
    // member pointers. Each expects a command number of its own group; any other number leaves the
    // list as it was.
    void initGlobalFunctions(long index);
    void initLayoutFunctions(long index);
    void initPrimitiveFunctions(long index);
    void initBackgroundFunctions(long index);
    void initOutputFunctions(long index);
    void initMiscFunctions(long index);
    void initChartFunctions(long index);
    void initChartOptionFunctions(long index);
    void initChartLayerFunctions(long index);
    void initStyleFunctions(long index);
    void initDataFunctions(long index);
    void initAxisFunctions(long index);
    void initGridFunctions(long index);
    void initDropLineFunctions(long index);
    void initErrorBarFunctions(long index);
    void initCurveFittingFunctions(long index);
    void initMovingAveragesFunctions(long index);
    void initLegendFunctions(long index);
    void initTitleFunctions(long index);
    void initChartBackgroundFunctions(long index);
    void initTableFunctions(long index);
    void initCalendarFunctions(long index);

    // Filled from kClassName by the constructor.
    std::wstring mClassName;
    // Owns the definitions, one heap object per argument, and position in the list is argument
    // position. It is filled only during construction and is afterwards either whole or, after
    // deleteArguments, empty.
    std::vector<zkArgument*> mArguments;
};

#endif
