// The contents of the keyword tables; lookups and dumps are in zkConstants.cpp.

#include "zkConstants.h"

wchar_t const* const zkConstants::kFlagNames[2] = {L"off", L"on"};
wchar_t const* const zkConstants::kFlagValues[2] = {L"0", L"1"};
wchar_t const* const zkConstants::kAbsRelNames[2] = {L"absolute", L"relative"};
wchar_t const* const zkConstants::kAbsRelValues[2] = {L"1", L"2"};
wchar_t const* const zkConstants::kAngleUnitNames[3] = {L"rad", L"deg", L"grad"};
wchar_t const* const zkConstants::kAngleUnitValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kMathNames[2] = {L"e", L"pi"};
wchar_t const* const zkConstants::kMathValues[2] = {L"2.7182818284590452", L"3.1415926535897932"};
wchar_t const* const zkConstants::kBarCapNames[11] = {L"straight", L"pike", L"skewup", L"skewdown", L"notch", L"round", L"roundup", L"rounddown", L"beakup", L"beakdown", L"roundnotch"};
wchar_t const* const zkConstants::kBarCapValues[11] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"};
wchar_t const* const zkConstants::kBarProfileNames[7] = {L"rect", L"oval", L"plate", L"triangle", L"diamond", L"pentagon", L"hexagon"};
wchar_t const* const zkConstants::kBarProfileValues[7] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6"};
wchar_t const* const zkConstants::kColorNames[144] = {
    L"aliceblue", L"antiquewhite", L"aqua", L"aquamarine",
    L"azure", L"beige", L"bisque", L"black",
    L"blanchedalmond", L"blue", L"blueviolet", L"brown",
    L"burlywood", L"cadetblue", L"chartreuse", L"chocolate",
    L"coral", L"cornflowerblue", L"cornsilk", L"crimson",
    L"cyan", L"darkblue", L"darkcyan", L"darkgoldenrod",
    L"darkgray", L"darkgreen", L"darkkhaki", L"darkmagenta",
    L"darkolivegreen", L"darkorange", L"darkorchid", L"darkpurple",
    L"darkred", L"darksalmon", L"darkseagreen", L"darkslateblue",
    L"darkslategray", L"darkturquoise", L"darkviolet", L"darkyellow",
    L"deeppink", L"deepskyblue", L"dimgray", L"dodgerblue",
    L"firebrick", L"floralwhite", L"forestgreen", L"fuchsia",
    L"gainsboro", L"ghostwhite", L"gold", L"goldenrod",
    L"gray", L"green", L"greenyellow", L"honeydew",
    L"hotpink", L"indianred", L"indigo", L"ivory",
    L"khaki", L"lavender", L"lavenderblush", L"lawngreen",
    L"lemonchiffon", L"lightblue", L"lightcoral", L"lightcyan",
    L"lightgoldenrodyellow", L"lightgray", L"lightgreen", L"lightpink",
    L"lightpurple", L"lightred", L"lightsalmon", L"lightseagreen",
    L"lightskyblue", L"lightslategray", L"lightsteelblue", L"lightyellow",
    L"lime", L"limegreen", L"linen", L"magenta",
    L"maroon", L"mediumaquamarine", L"mediumblue", L"mediumorchid",
    L"mediumpurple", L"mediumseagreen", L"mediumslateblue", L"mediumspringgreen",
    L"mediumturquoise", L"mediumvioletred", L"midnightblue", L"mintcream",
    L"mistyrose", L"moccasin", L"navajowhite", L"navy",
    L"oldlace", L"olive", L"olivedrab", L"orange",
    L"orangered", L"orchid", L"palegoldenrod", L"palegreen",
    L"paleturquoise", L"palevioletred", L"papayawhip", L"peachpuff",
    L"peru", L"pink", L"plum", L"powderblue",
    L"purple", L"red", L"rosybrown", L"royalblue",
    L"saddlebrown", L"salmon", L"sandybrown", L"seagreen",
    L"seashell", L"sienna", L"silver", L"skyblue",
    L"slateblue", L"slategray", L"snow", L"springgreen",
    L"steelblue", L"tan", L"teal", L"thistle",
    L"tomato", L"turquoise", L"violet", L"wheat",
    L"white", L"whitesmoke", L"yellow", L"yellowgreen",
};
wchar_t const* const zkConstants::kColorValues[144] = {
    L"240 248 255", L"250 235 215", L"  0 255 255", L"127 255 212",
    L"240 255 255", L"245 245 220", L"255 228 196", L"  0   0   0",
    L"255 235 205", L"  0   0 221", L"138  43 226", L"165  42  42",
    L"222 184 135", L" 95 158 160", L"127 255   0", L"210 105  30",
    L"255 127  80", L"100 149 237", L"255 248 220", L"220  20  60",
    L"  0 255 255", L"  0   0 119", L"  0 139 139", L"184 134  11",
    L"102 102 102", L"  0 102   0", L"189 183 107", L"139   0 139",
    L" 85 107  47", L"255 140   0", L"153  50 204", L"204   0 153",
    L"204  51   0", L"233 150 122", L"143 188 143", L" 72  61 139",
    L" 47  79  79", L"  0 206 209", L"148   0 211", L"255 204   0",
    L"255  20 147", L"  0 191 255", L"105 105 105", L" 30 144 255",
    L"178  34  34", L"255 250 240", L" 34 139  34", L"255   0 255",
    L"220 220 220", L"248 248 255", L"255 215   0", L"218 165  32",
    L"136 136 136", L"  0 136   0", L"173 255  47", L"240 255 240",
    L"255 105 180", L"205  92  92", L" 75   0 130", L"255 255 240",
    L"240 230 140", L"230 230 250", L"255 240 245", L"124 252   0",
    L"255 250 205", L"153 204 255", L"240 128 128", L"224 255 255",
    L"250 250 210", L"221 221 221", L"153 255 153", L"255 182 193",
    L"255 153 255", L"255 153 153", L"255 160 122", L" 32 178 170",
    L"135 206 250", L"119 136 153", L"176 196 222", L"255 255 153",
    L"  0 255   0", L" 50 205  50", L"250 240 230", L"255   0 255",
    L"128   0   0", L"102 205 170", L"  0   0 205", L"186  85 211",
    L"147 112 219", L" 60 179 113", L"123 104 238", L"  0 250 154",
    L" 72 209 204", L"199  21 133", L" 25  25 112", L"245 255 250",
    L"255 228 225", L"255 228 181", L"255 222 173", L"  0   0 128",
    L"253 245 230", L"128 128   0", L"107 142  35", L"255 165   0",
    L"255  69   0", L"218 112 214", L"238 232 170", L"152 251 152",
    L"175 238 238", L"219 112 147", L"255 239 213", L"255 218 185",
    L"205 133  63", L"255 192 203", L"221 160 221", L"176 224 230",
    L"255   0 153", L"255  51   0", L"188 143 143", L" 65 105 225",
    L"139  69  19", L"250 128 114", L"244 164  96", L" 46 139  87",
    L"255 245 238", L"160  82  45", L"192 192 192", L"135 206 235",
    L"106  90 205", L"112 128 144", L"255 250 250", L"  0 255 127",
    L" 70 130 180", L"210 180 140", L"  0 128 128", L"216 191 216",
    L"255  99  71", L" 64 224 208", L"238 130 238", L"245 222 179",
    L"255 255 255", L"245 245 245", L"255 255   0", L"154 205  50",
};
wchar_t const* const zkConstants::kPatternNames[5] = {L"transparent", L"black", L"darkgray", L"gray", L"lightgray"};
wchar_t const* const zkConstants::kPatternValues[5] = {L"1", L"2", L"6", L"7", L"8"};
wchar_t const* const zkConstants::kSymbolNames[19] = {L"none", L"cross", L"bullet", L"square", L"diamond", L"downtriangle", L"uptriangle", L"plus", L"circle", L"hollowsquare", L"hollowdiamond", L"hollowdowntriangle", L"hollowuptriangle", L"hbar", L"vbar", L"leftbar", L"rightbar", L"topbar", L"bottombar"};
wchar_t const* const zkConstants::kSymbolValues[19] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11", L"12", L"13", L"14", L"15", L"16", L"17", L"18"};
wchar_t const* const zkConstants::kStyleNames[4] = {L"plain", L"bold", L"italic", L"underline"};
wchar_t const* const zkConstants::kStyleValues[4] = {L"0", L"1", L"2", L"4"};
wchar_t const* const zkConstants::kLineShapeNames[5] = {L"none", L"jump", L"step", L"poly", L"smooth"};
wchar_t const* const zkConstants::kLineShapeValues[5] = {L"0", L"1", L"2", L"3", L"4"};
wchar_t const* const zkConstants::kArrowHeadLocationNames[3] = {L"none", L"begin", L"end"};
wchar_t const* const zkConstants::kArrowHeadLocationValues[3] = {L"0", L"1", L"2"};
wchar_t const* const zkConstants::kColorSchemeNames[21] = {L"none", L"beige", L"saturated", L"primarybasics", L"earth", L"jewels", L"pastels", L"desert", L"gray", L"brown", L"red", L"orange", L"purple", L"blue", L"green", L"rainbow", L"rainbow2", L"purpleblue", L"plumtree", L"copper", L"seaglass"};
wchar_t const* const zkConstants::kColorSchemeValues[21] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11", L"12", L"13", L"14", L"15", L"16", L"17", L"18", L"19", L"20"};
wchar_t const* const zkConstants::kColorSchemeVariantNames[2] = {L"solid", L"shaded"};
wchar_t const* const zkConstants::kColorSchemeVariantValues[2] = {L"1", L"2"};
wchar_t const* const zkConstants::kHAlignmentNames[3] = {L"left", L"center", L"right"};
wchar_t const* const zkConstants::kHAlignmentValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kVAlignmentNames[3] = {L"top", L"center", L"bottom"};
wchar_t const* const zkConstants::kVAlignmentValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kVTextAlignmentNames[4] = {L"top", L"center", L"bottom", L"baseline"};
wchar_t const* const zkConstants::kVTextAlignmentValues[4] = {L"1", L"2", L"3", L"4"};
wchar_t const* const zkConstants::kLocationNames[10] = {L"automatic", L"topleft", L"topcenter", L"topright", L"centerleft", L"centercenter", L"centerright", L"bottomleft", L"bottomcenter", L"bottomright"};
wchar_t const* const zkConstants::kLocationValues[10] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"};
wchar_t const* const zkConstants::kLabelLocationNames[23] = {L"automatic", L"topleft", L"topcenter", L"topright", L"centerleft", L"centercenter", L"centerright", L"bottomleft", L"bottomcenter", L"bottomright", L"smartbegin", L"smartcenter", L"smartend", L"begin", L"center", L"end", L"edge", L"smartout", L"out", L"totalsout", L"totalsedge", L"runningtotalsout", L"runningtotalsedge"};
wchar_t const* const zkConstants::kLabelLocationValues[23] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"1", L"2", L"3", L"4"};
wchar_t const* const zkConstants::kTextWidthNames[1] = {L"none"};
wchar_t const* const zkConstants::kTextWidthValues[1] = {L"-1.0"};
wchar_t const* const zkConstants::kTextHeightNames[1] = {L"none"};
wchar_t const* const zkConstants::kTextHeightValues[1] = {L"-1.0"};
wchar_t const* const zkConstants::kTextEllipsisNames[5] = {L"none", L"begin", L"center", L"end", L"beginandend"};
wchar_t const* const zkConstants::kTextEllipsisValues[5] = {L"0", L"1", L"2", L"3", L"4"};
wchar_t const* const zkConstants::kPlaneIndexNames[4] = {L"all", L"xy", L"xz", L"yz"};
wchar_t const* const zkConstants::kPlaneIndexValues[4] = {L"0", L"1", L"2", L"3"};
wchar_t const* const zkConstants::kExplodeNames[4] = {L"none", L"all", L"max", L"min"};
wchar_t const* const zkConstants::kExplodeValues[4] = {L"0", L"-1", L"-2", L"-3"};
wchar_t const* const zkConstants::kBubbleTypeNames[2] = {L"areaprop", L"diameterprop"};
wchar_t const* const zkConstants::kBubbleTypeValues[2] = {L"1", L"2"};
wchar_t const* const zkConstants::kHighLowTypeNames[3] = {L"highlow", L"highlowclose", L"highlowcloseopen"};
wchar_t const* const zkConstants::kHighLowTypeValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kFrequencyLineNames[4] = {L"none", L"frequency", L"ogive", L"reverseogive"};
wchar_t const* const zkConstants::kFrequencyLineValues[4] = {L"0", L"1", L"2", L"3"};
wchar_t const* const zkConstants::kBarChart1DAppNames[7] = {L"default", L"shadow", L"label", L"symbol", L"horizontal", L"stacked", L"proportional"};
wchar_t const* const zkConstants::kBarChart1DAppValues[7] = {L"0", L"1", L"2", L"4", L"8", L"16", L"32"};
wchar_t const* const zkConstants::kBarChart2DAppNames[7] = {L"default", L"shadow", L"label", L"symbol", L"horizontal", L"stacked", L"proportional"};
wchar_t const* const zkConstants::kBarChart2DAppValues[7] = {L"0", L"1", L"2", L"4", L"8", L"16", L"32"};
wchar_t const* const zkConstants::kGanttChartAppNames[4] = {L"default", L"shadow", L"label", L"horizontal"};
wchar_t const* const zkConstants::kGanttChartAppValues[4] = {L"0", L"1", L"2", L"8"};
wchar_t const* const zkConstants::kLineChart1DAppNames[7] = {L"default", L"shadow", L"label", L"symbol", L"horizontal", L"stacked", L"proportional"};
wchar_t const* const zkConstants::kLineChart1DAppValues[7] = {L"0", L"1", L"2", L"4", L"8", L"16", L"32"};
wchar_t const* const zkConstants::kLineChart2DAppNames[4] = {L"default", L"shadow", L"label", L"symbol"};
wchar_t const* const zkConstants::kLineChart2DAppValues[4] = {L"0", L"1", L"2", L"4"};
wchar_t const* const zkConstants::kScatterChart1DAppNames[6] = {L"default", L"shadow", L"label", L"horizontal", L"stacked", L"proportional"};
wchar_t const* const zkConstants::kScatterChart1DAppValues[6] = {L"0", L"1", L"2", L"8", L"16", L"32"};
wchar_t const* const zkConstants::kScatterChart2DAppNames[3] = {L"default", L"shadow", L"label"};
wchar_t const* const zkConstants::kScatterChart2DAppValues[3] = {L"0", L"1", L"2"};
wchar_t const* const zkConstants::kAreaChart1DAppNames[7] = {L"default", L"shadow", L"label", L"symbol", L"horizontal", L"stacked", L"proportional"};
wchar_t const* const zkConstants::kAreaChart1DAppValues[7] = {L"0", L"1", L"2", L"4", L"8", L"16", L"32"};
wchar_t const* const zkConstants::kAreaChart2DAppNames[4] = {L"default", L"shadow", L"label", L"symbol"};
wchar_t const* const zkConstants::kAreaChart2DAppValues[4] = {L"0", L"1", L"2", L"4"};
wchar_t const* const zkConstants::kPieChartAppNames[4] = {L"default", L"shadow", L"label", L"oval"};
wchar_t const* const zkConstants::kPieChartAppValues[4] = {L"0", L"1", L"2", L"64"};
wchar_t const* const zkConstants::kPolarChartAppNames[5] = {L"default", L"shadow", L"label", L"symbol", L"oval"};
wchar_t const* const zkConstants::kPolarChartAppValues[5] = {L"0", L"1", L"2", L"4", L"64"};
wchar_t const* const zkConstants::kRadarChartAppNames[5] = {L"default", L"shadow", L"label", L"symbol", L"oval"};
wchar_t const* const zkConstants::kRadarChartAppValues[5] = {L"0", L"1", L"2", L"4", L"64"};
wchar_t const* const zkConstants::kBubbleChart1DAppNames[7] = {L"default", L"shadow", L"label", L"symbol", L"horizontal", L"stacked", L"proportional"};
wchar_t const* const zkConstants::kBubbleChart1DAppValues[7] = {L"0", L"1", L"2", L"4", L"8", L"16", L"32"};
wchar_t const* const zkConstants::kBubbleChart2DAppNames[4] = {L"default", L"shadow", L"label", L"symbol"};
wchar_t const* const zkConstants::kBubbleChart2DAppValues[4] = {L"0", L"1", L"2", L"4"};
wchar_t const* const zkConstants::kHighLowChart1DAppNames[5] = {L"default", L"shadow", L"label", L"symbol", L"horizontal"};
wchar_t const* const zkConstants::kHighLowChart1DAppValues[5] = {L"0", L"1", L"2", L"4", L"8"};
wchar_t const* const zkConstants::kHighLowChart2DAppNames[5] = {L"default", L"shadow", L"label", L"symbol", L"horizontal"};
wchar_t const* const zkConstants::kHighLowChart2DAppValues[5] = {L"0", L"1", L"2", L"4", L"8"};
wchar_t const* const zkConstants::kCandlestickChart1DAppNames[3] = {L"default", L"shadow", L"horizontal"};
wchar_t const* const zkConstants::kCandlestickChart1DAppValues[3] = {L"0", L"1", L"8"};
wchar_t const* const zkConstants::kCandlestickChart2DAppNames[3] = {L"default", L"shadow", L"horizontal"};
wchar_t const* const zkConstants::kCandlestickChart2DAppValues[3] = {L"0", L"1", L"8"};
wchar_t const* const zkConstants::kHistogramAppNames[6] = {L"default", L"shadow", L"label", L"symbol", L"horizontal", L"stacked"};
wchar_t const* const zkConstants::kHistogramAppValues[6] = {L"0", L"1", L"2", L"4", L"8", L"16"};
wchar_t const* const zkConstants::kBoxPlotAppNames[4] = {L"default", L"shadow", L"symbol", L"horizontal"};
wchar_t const* const zkConstants::kBoxPlotAppValues[4] = {L"0", L"1", L"4", L"8"};
wchar_t const* const zkConstants::kContourPlotAppNames[4] = {L"default", L"shadow", L"label", L"symbol"};
wchar_t const* const zkConstants::kContourPlotAppValues[4] = {L"0", L"1", L"2", L"4"};
wchar_t const* const zkConstants::kVectorPlot1DAppNames[5] = {L"default", L"shadow", L"label", L"symbol", L"horizontal"};
wchar_t const* const zkConstants::kVectorPlot1DAppValues[5] = {L"0", L"1", L"2", L"4", L"8"};
wchar_t const* const zkConstants::kVectorPlot2DAppNames[4] = {L"default", L"shadow", L"label", L"symbol"};
wchar_t const* const zkConstants::kVectorPlot2DAppValues[4] = {L"0", L"1", L"2", L"4"};
wchar_t const* const zkConstants::kSeriesIndexNames[2] = {L"stacked", L"all"};
wchar_t const* const zkConstants::kSeriesIndexValues[2] = {L"-1", L"0"};
wchar_t const* const zkConstants::kSeriesFlagNames[4] = {L"raw", L"reverse", L"sort", L"unique"};
wchar_t const* const zkConstants::kSeriesFlagValues[4] = {L"0", L"1", L"2", L"4"};
wchar_t const* const zkConstants::kScanNames[2] = {L"xxyy", L"xyxy"};
wchar_t const* const zkConstants::kScanValues[2] = {L"1", L"2"};
wchar_t const* const zkConstants::kDateOrderNames[3] = {L"ymd", L"mdy", L"dmy"};
wchar_t const* const zkConstants::kDateOrderValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kAxisIndexNames[4] = {L"all", L"x", L"y", L"z"};
wchar_t const* const zkConstants::kAxisIndexValues[4] = {L"0", L"1", L"2", L"3"};
wchar_t const* const zkConstants::kAxisLocationNames[3] = {L"none", L"back", L"front"};
wchar_t const* const zkConstants::kAxisLocationValues[3] = {L"0", L"1", L"2"};
wchar_t const* const zkConstants::kTickMarkLocationNames[3] = {L"in", L"center", L"out"};
wchar_t const* const zkConstants::kTickMarkLocationValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kScalingTypeNames[6] = {L"linear", L"percent", L"log", L"power", L"prob", L"1/x"};
wchar_t const* const zkConstants::kScalingTypeValues[6] = {L"1", L"2", L"3", L"4", L"5", L"6"};
wchar_t const* const zkConstants::kDateTimeScalingNames[18] = {L"year", L"quarter", L"month", L"week", L"day", L"hour", L"minute30", L"minute20", L"minute15", L"minute10", L"minute5", L"minute", L"second30", L"second20", L"second15", L"second10", L"second5", L"second"};
wchar_t const* const zkConstants::kDateTimeScalingValues[18] = {L"-1", L"-2", L"-3", L"-4", L"-5", L"-6", L"-7", L"-8", L"-9", L"-10", L"-11", L"-12", L"-13", L"-14", L"-15", L"-16", L"-17", L"-18"};
wchar_t const* const zkConstants::kGridShapeNames[4] = {L"none", L"rect", L"poly", L"oval"};
wchar_t const* const zkConstants::kGridShapeValues[4] = {L"0", L"1", L"2", L"3"};
wchar_t const* const zkConstants::kGridLocationNames[4] = {L"none", L"back", L"front", L"partial"};
wchar_t const* const zkConstants::kGridLocationValues[4] = {L"0", L"1", L"2", L"3"};
wchar_t const* const zkConstants::kLegendMarkerNames[6] = {L"automatic", L"rect", L"symbol", L"line", L"oval", L"diamond"};
wchar_t const* const zkConstants::kLegendMarkerValues[6] = {L"0", L"1", L"2", L"4", L"8", L"16"};
wchar_t const* const zkConstants::kPictAdjustmentNames[5] = {L"crop", L"reduce", L"enlarge", L"reduceorenlarge", L"tile"};
wchar_t const* const zkConstants::kPictAdjustmentValues[5] = {L"1", L"2", L"3", L"4", L"5"};
wchar_t const* const zkConstants::kPictSourceTypeNames[3] = {L"clipboard", L"resource", L"file"};
wchar_t const* const zkConstants::kPictSourceTypeValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kJPEGCompressionNames[5] = {L"min", L"low", L"normal", L"high", L"max"};
wchar_t const* const zkConstants::kJPEGCompressionValues[5] = {L"1", L"2", L"3", L"4", L"5"};
wchar_t const* const zkConstants::kFileFlagNames[3] = {L"addcounter", L"replace", L"throwerror"};
wchar_t const* const zkConstants::kFileFlagValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kErrorBarTypeNames[6] = {L"none", L"stderror", L"stddev", L"percent", L"constant", L"valuelist"};
wchar_t const* const zkConstants::kErrorBarTypeValues[6] = {L"0", L"1", L"2", L"3", L"4", L"5"};
wchar_t const* const zkConstants::kErrorBarDirectionNames[4] = {L"none", L"plus", L"minus", L"both"};
wchar_t const* const zkConstants::kErrorBarDirectionValues[4] = {L"0", L"1", L"2", L"3"};
wchar_t const* const zkConstants::kErrorBarShapeNames[3] = {L"none", L"rect", L"oval"};
wchar_t const* const zkConstants::kErrorBarShapeValues[3] = {L"0", L"1", L"2"};
wchar_t const* const zkConstants::kMACalculationNames[4] = {L"none", L"average", L"median", L"exponential"};
wchar_t const* const zkConstants::kMACalculationValues[4] = {L"0", L"1", L"2", L"3"};
wchar_t const* const zkConstants::kMADirectionNames[4] = {L"backward", L"forward", L"centeredbackward", L"centeredforward"};
wchar_t const* const zkConstants::kMADirectionValues[4] = {L"1", L"2", L"3", L"4"};
wchar_t const* const zkConstants::kCurveFittingNames[6] = {L"pspline", L"log", L"exp", L"pow", L"none", L"linear"};
wchar_t const* const zkConstants::kCurveFittingValues[6] = {L"-5", L"-4", L"-3", L"-2", L"0", L"1"};
wchar_t const* const zkConstants::kArrowheadNames[6] = {L"none", L"square", L"bullet", L"plain", L"filled", L"filledWithInset"};
wchar_t const* const zkConstants::kArrowheadValues[6] = {L"0", L"1", L"2", L"3", L"4", L"5"};
wchar_t const* const zkConstants::kArrowAnchorNames[3] = {L"tail", L"mid", L"head"};
wchar_t const* const zkConstants::kArrowAnchorValues[3] = {L"1", L"2", L"3"};
wchar_t const* const zkConstants::kClippingNames[3] = {L"sect", L"diff", L"union"};
wchar_t const* const zkConstants::kClippingValues[3] = {L"1", L"2", L"3"};
