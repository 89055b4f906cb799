/*
 * Gives the script commands fixed numbers that the rest of the program can compare, switch on or
 * store. The names stand in alphabetical order and their values rise with them, but with gaps, so
 * the position of a name in the list is not its value. As compile-time constants they can serve as
 * case labels, where two equal values in one switch would not compile.
 */
#ifndef ZKFUNCTION_H
#define ZKFUNCTION_H

// Command indices of the chart script, as statement receivers compare them with
// zkAssign::getFnIndex().
class zkFunction {
public:
    // Lies below the commands because 0 is already one of them, kAddArc. Code must compare with
    // this constant; testing an index as a boolean would take kAddArc for nothing and kUnknown for
    // a command.
    static constexpr long kUnknown = -1;
    static constexpr long kAddArc = 0;
    static constexpr long kAddArrow = 1;
    // The clip commands fill 2 to 9 without a gap. kAddClipReset, with 6, sits inside that range,
    // so a range test for clip shapes would catch it too.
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
    // The last of the kAdd commands, which run from 0 to 25 without a gap; the next named value is
    // 29.
    static constexpr long kAddText = 25;
    static constexpr long kArrowColorScheme = 29;
    static constexpr long kArrowStyle = 30;
    static constexpr long kAxisLabelStyle = 34;
    static constexpr long kAxisLine = 36;
    static constexpr long kAxisMajorTickLabelStyle = 40;
    static constexpr long kAxisMinorTickLabelStyle = 46;
    static constexpr long kBackground = 50;
    static constexpr long kBackgroundPict = 52;
    static constexpr long kBarStyle = 58;
    static constexpr long kBorderColorScheme = 59;
    static constexpr long kBorderStyle = 60;
    static constexpr long kChartBackground = 69;
    static constexpr long kChartBackgroundPict = 71;
    // The chart data commands run from 72 to 78 without a gap.
    static constexpr long kChartData = 72;
    static constexpr long kChartDataLowerLimits = 73;
    static constexpr long kChartDataOptions = 74;
    static constexpr long kChartDataRead = 75;
    static constexpr long kChartDataTypes = 76;
    static constexpr long kChartDataUpperLimits = 77;
    static constexpr long kChartDataWrite = 78;
    static constexpr long kCurveFittingLineStyle = 87;
    static constexpr long kDropLineStyle = 94;
    static constexpr long kErrorBarStyle = 97;
    static constexpr long kFillColorScheme = 99;
    static constexpr long kFillStyle = 100;
    // The label commands take 111 to 115 and the legend commands follow directly at 116, so a
    // range test for labels has to stop at kLabelTexts.
    static constexpr long kLabelBackground = 111;
    static constexpr long kLabelBackgroundOptions = 112;
    static constexpr long kLabelOptions = 113;
    static constexpr long kLabelStyle = 114;
    static constexpr long kLabelTexts = 115;
    static constexpr long kLegendBackground = 116;
    static constexpr long kLegendStyle = 119;
    static constexpr long kLineColorScheme = 124;
    static constexpr long kLineStyle = 125;
    static constexpr long kMajorGridLineColors = 126;
    static constexpr long kMajorGridStripeColors = 129;
    static constexpr long kMinorGridLineColors = 131;
    static constexpr long kMinorGridStripeColors = 134;
    static constexpr long kMovingAverageLineStyle = 137;
    static constexpr long kPictureStyle = 146;
    static constexpr long kPieChartCenterLabelStyle = 153;
    static constexpr long kPieChartInnerLabelStyle = 160;
    static constexpr long kShadowStyle = 190;
    static constexpr long kSymbolColorScheme = 191;
    static constexpr long kSymbolStyle = 192;
    static constexpr long kTitleBackground = 195;
    // The highest value named here: a table indexed directly by these constants needs 199 entries,
    // 0 to 198, many of which have no name in this class.
    static constexpr long kTitleStyle = 198;
};

#endif
