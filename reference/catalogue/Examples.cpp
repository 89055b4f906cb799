/*
 * Stores the script examples for the documented functions, once for the English and once for the
 * German edition. An edition has a flat array of lines and a table in which an entry names a
 * function and marks its slice of that array by start and count. Lookup goes through the table,
 * and the lines of the slice are then joined for display. The slices follow one another without
 * gaps or overlaps, so array and table must be edited together. Inside the literals, // begins a
 * comment of the script and \\n is a backslash and an n, not a line break.
 */
#include "Examples.h"

namespace catalogue {

namespace {

// English lines, in the order of the table below.
const char* const kEnglishLines[] = {
    // OpenDrawing
    "OpenDrawing(300;200)",
    "OpenDrawing(400;300;1;2)",
    // CloseDrawing
    "CloseDrawing()",
    // OpenView
    "OpenView(20;20;360;260)",
    "OpenView(-10;-10;200;150)",
    // CloseView
    "CloseView()",
    // OpenChart
    "OpenChart(40;40;320;220)",
    "OpenChart(40;40;320;220;on)",
    // CloseChart
    "CloseChart()",
    // ChartData
    "ChartData(12 56 -34 67 22)",
    "ChartData(2 3 1.32 9; -0.2 5 0 3 8; 1 4 .2)",
    "ChartData(2011-12-31 2012-01-22; 2012-12-12)",
    "ChartData(12/31/2011&14:00 12/31/2011&18:15 1/1/2012&7:53)",
    // ChartDataOptions
    "ChartDataOptions(xyxy)",
    "ChartData(23 45;34 67;11 76;12 56;44 21)",
    // ChartDataUpperLimits
    "ChartDataUpperLimits(100)",
    "ChartDataUpperLimits(80;;120)",
    // ChartDataLowerLimits
    "ChartDataLowerLimits(0)",
    "ChartDataLowerLimits(-50;;10)",
    // ChartDataRead
    "ChartDataRead(\"plotdata.txt\")",
    "ChartDataRead(\"Data/plotdata.txt\";on)",
    "ChartDataRead(\"C:/Programs/Data/plotdata.txt\";;\";\";\" \")",
    // ChartDataWrite
    "ChartDataWrite(\"chartdata.txt\")",
    "ChartDataWrite(\"Data/chartdata.txt\";replace;;on)",
    "ChartDataWrite(\"chartdata.txt\";replace;;;\";\";\",\";\"|2f1|\")",
    // ScatterChart
    "ScatterChart()",
    "ScatterChart(shadow+label;on)",
    // ScatterChart2D
    "ScatterChart2D(label)",
    "ScatterChart2D(shadow+label)",
    // LineChart
    "LineChart()",
    "LineChart(shadow+symbol;on)",
    // LineChart2D
    "LineChart2D(symbol)",
    "LineChart2D(shadow+label)",
    // AreaChart
    "AreaChart()",
    "AreaChart(stacked;on)",
    // AreaChart2D
    "AreaChart2D(shadow)",
    "AreaChart2D(shadow+label;1)",
    // AreaChartOptions
    "AreaChartOptions(on)",
    "AreaChartOptions(;25;on)",
    // BarChart
    "BarChart()",
    "BarChart(stacked;25)",
    "BarChart(shadow+proportional;0;0;50)",
    "BarChart(shadow+horizontal+label;;-50)",
    // BarChart2D
    "BarChart2D()",
    "BarChart2D(stacked;25)",
    "BarChart2D(shadow+proportional;0;0;50)",
    "BarChart2D(shadow+horizontal+label;;-50)",
    // BarChartOptions
    "BarChartOptions(on)",
    "BarChartOptions(;50;on)",
    // GanttChart
    "GanttChart(horizontal)",
    "GanttChart(shadow+label;50)",
    // BubbleChart
    "BubbleChart()",
    "BubbleChart(shadow+label;on)",
    // BubbleChartOptions
    "BubbleChartOptions(40)",
    "BubbleChartOptions(;diameterProp)",
    // BubbleChart2D
    "BubbleChart2D(label)",
    "BubbleChart2D(shadow+label)",
    // PieChart
    "PieChart()",
    "PieChart(shadow+label;20;;90;270)",
    // PieChartExplodeDepths
    "PieChartExplodeDepths(30;1)",
    "PieChartExplodeDepths(50;2;4)",
    "PieChartExplodeDepths(25;max)",
    // PieChartExplodes
    "PieChartExplodes(20;1)",
    "PieChartExplodes(15;1;3)",
    "PieChartExplodes(10;all)",
    // PieChartAuxLines
    "PieChartAuxLines(20)",
    "PieChartAuxLines(;;bottom;;black)",
    // PieChartLabelOptions
    "PieChartLabelOptions(on)",
    "PieChartLabelOptions(;10;-20)",
    // PieChartInnerLabelTexts
    "PieChartInnerLabelTexts(\"|u|\")",
    "PieChartInnerLabelTexts(\"|u|\\n(|f1|%)\")// show abs. & percent values",
    // PieChartInnerLabelStyle
    "PieChartInnerLabelStyle(;9;bold)",
    "PieChartInnerLabelStyle(\"Helvetica\";10;plain;white)",
    // PieChartInnerLabelBackground
    "PieChartInnerLabelBackground(lightYellow)",
    "PieChartInnerLabelBackground(white;;1;gray)",
    // PieChartCenterLabelText
    "PieChartCenterLabelText(\"Sales\")",
    "PieChartCenterLabelText(\"Total\\n|u|\") // with the sum",
    // PieChartCenterLabelStyle
    "PieChartCenterLabelStyle(;12;bold)",
    "PieChartCenterLabelStyle(\"Times\";14;italic;darkBlue)",
    // PieChartCenterLabelBackground
    "PieChartCenterLabelBackground(white)",
    "PieChartCenterLabelBackground(lightGray;;0;;;2)",
    // PolarChart
    "PolarChart()",
    "PolarChart(symbol+label;90;180)",
    // PolarChartOptions
    "PolarChartOptions(1;poly)",
    "PolarChartOptions(;;;;36)",
    "PolarChartOptions(2;oval;;;20;25;0)",
    // RadarChart
    "RadarChart()",
    "RadarChart(shadow+symbol;;;on)",
    // RadarChartOptions
    "RadarChartOptions(4;poly)",
    "RadarChartOptions(0;oval;on)",
    "RadarChartOptions(1;poly;;;25;0)",
    // HighLowChart
    "HighLowChart()",
    "HighLowChart(shadow;;highLowClose;;;;;8;right)",
    // HighLowChart2D
    "HighLowChart2D(symbol+label)",
    "HighLowChart2D(;highLowCloseOpen;;;;;6;right;6;left)",
    // CandlestickChart
    "CandlestickChart(shadow+horizontal)",
    "CandlestickChart(;50;20;;20)",
    // CandlestickChart2D
    "CandlestickChart2D(horizontal)",
    "CandlestickChart2D(;75;25)",
    // Histogram
    "Histogram()",
    "Histogram(shadow+label;10)",
    // HistogramRange
    "HistogramRange(0;100)",
    "HistogramRange(-50;50;20)",
    // HistogramOptions
    "HistogramOptions(on)                 // count the data",
    "HistogramOptions(;off;off;frequency) // with a frequency line",
    "HistogramOptions(;;;;-1)",
    // BoxPlot
    "BoxPlot()",
    "BoxPlot(shadow+horizontal;80;20)",
    // BoxPlotOptions
    "BoxPlotOptions(50)",
    "BoxPlotOptions(;on;on;on)",
    "BoxPlotOptions(;;;;;;on;50;95)",
    // FillColorScheme
    "FillColorScheme(1)",
    "FillColorScheme(earth)",
    // LineColorScheme
    "LineColorScheme(1)",
    "LineColorScheme(beige)",
    // SymbolColorScheme
    "SymbolColorScheme(1)",
    "SymbolColorScheme(rainbow)",
    // BorderColorScheme
    "BorderColorScheme(1)",
    "BorderColorScheme(seaglass)",
    // FillStyle
    "FillStyle(1;red)",
    "FillStyle(2;0 128 255;gray)",
    // PictureStyle
    "PictureStyle(1;clipboard)",
    "PictureStyle(2;resource;\"17\")",
    "PictureStyle(1;file;\"Pictures/Pict_01.png\")",
    "PictureStyle(1;file;\"C:/Pictures/Pict_01.png\";10)",
    "PictureStyle(1;file;\"Macintosh HD/Picts/Pict_01.png\";10)",
    // BorderStyle
    "BorderStyle(all;poly;2)",
    "BorderStyle(1;smooth;1;darkRed)",
    "BorderStyle(2;step;1 2 2;blue;gray)",
    // LineStyle
    "LineStyle(1;poly;2)",
    "LineStyle(all;smooth;1;darkBlue)",
    "LineStyle(2;jump;1 5 5;red)",
    // SymbolStyle
    "SymbolStyle(1;bullet)",
    "SymbolStyle(all;diamond;10;;orange)",
    // ShadowStyle
    "ShadowStyle(all;3)",
    "ShadowStyle(1;5;;gray)",
    // ArrowStyle
    "ArrowStyle(1;2)",
    "ArrowStyle(all;1;red;;begin+end;12;6)",
    // LabelTexts
    "LabelTexts(all;\"|2f1|%\")",
    "LabelTexts(1;\"A\";\"B\";\"C\";\"D\";\"E\")",
    // LabelStyle
    "LabelStyle(all;;9;bold)",
    "LabelStyle(1;\"Helvetica\";10;italic;darkGray;left;45)",
    // LabelBackground
    "LabelBackground(all;lightYellow)",
    "LabelBackground(1;white;;1;gray;;2)",
    // LabelOptions
    "LabelOptions(all;topCenter)",
    "LabelOptions(1;centerRight;5;;0;100)",
    // Background
    "Background(lightGray)",
    "Background(white;;2;darkBlue;;4)",
    // BackgroundPict
    "BackgroundPict() // use the picture in the clipboard as background",
    "BackgroundPict(resource;\"12\")",
    "BackgroundPict(file;\"Pictures/Pict_01.png\")",
    "BackgroundPict(file;\"C:/Pictures/Pict_01.png\";;tile)",
    "BackgroundPict(file;\"Macintosh HD/Picts/Pict_01.pdf\";topLeft;;on)",
    // ChartBackground
    "ChartBackground(all;white)",
    "ChartBackground(xy;lightYellow;;1;gray)",
    // ChartBackgroundPict
    "ChartBackgroundPict(all;clipboard)",
    "ChartBackgroundPict(xy;resource;\"5\")",
    "ChartBackgroundPict(all;file;\"Pictures/Pict_02.png\")",
    "ChartBackgroundPict(all;file;\"C:/Pictures/Pict_02.png\";;crop)",
    "ChartBackgroundPict(xy;file;\"Macintosh HD/Picts/Pict_02.png\";;;on)",
    // MajorGridLineWidths
    "MajorGridLineWidths(x;y;1;2)   // horizontal grid lines",
    "MajorGridLineWidths(y;x;0)     // hide vertical grid lines",
    "MajorGridLineWidths(y;x;1 2 2) // dotted grid lines",
    // MajorGridLineColors
    "MajorGridLineColors(x;y;gray)",
    "MajorGridLineColors(y;x;red;blue)",
    // MajorGridLinePatterns
    "MajorGridLinePatterns(x;y;gray)",
    "MajorGridLinePatterns(y;x;black;lightGray)",
    // MinorGridLineWidths
    "MinorGridLineWidths(x;y;1)",
    "MinorGridLineWidths(y;x;0.5;1 3 3)",
    // MinorGridLineColors
    "MinorGridLineColors(x;y;lightGray)",
    "MinorGridLineColors(y;x;gray;darkGray)",
    // MinorGridLinePatterns
    "MinorGridLinePatterns(x;y;lightGray)",
    "MinorGridLinePatterns(y;x;black;darkGray;gray;lightGray)",
    // MajorGridStripeColors
    "MajorGridStripeColors(x;y;lightYellow)",
    "MajorGridStripeColors(y;x;white;lightGray)",
    // MajorGridStripePatterns
    "MajorGridStripePatterns(x;y;lightGray)",
    "MajorGridStripePatterns(y;x;transparent;gray)",
    // MinorGridStripeColors
    "MinorGridStripeColors(x;y;white)",
    "MinorGridStripeColors(y;x;white;lightYellow)",
    // MinorGridStripePatterns
    "MinorGridStripePatterns(x;y;gray)",
    "MinorGridStripePatterns(y;x;transparent;lightGray)",
    // GridFrame
    "GridFrame(all;1)",
    "GridFrame(xy;2;;gray)",
    // GridLocation
    "GridLocation(all;front) // grid in front of the chart",
    "GridLocation(xy;none)",
    // Scaling
    "Scaling(y;linear;0;100)",
    "Scaling(x;;-50;50;10;2)",
    "Scaling(y;percent)",
    "Scaling(y;log;;;;;2;on)",
    // ScalingOptions
    "ScalingOptions(y;on)",
    "ScalingOptions(x;;on;on)",
    // AxisLine
    "AxisLine(all;2) // thicker axis lines",
    "AxisLine(x;1;red;gray)",
    // AxisMajorTicks
    "AxisMajorTicks(all;6)",
    "AxisMajorTicks(y;4;1;blue;;in) // inside the chart",
    // AxisMinorTicks
    "AxisMinorTicks(all;2)",
    "AxisMinorTicks(y;3;0.5;gray;;center)",
    // AxisOptions
    "AxisOptions(x;front)",
    "AxisOptions(y;back;on)",
    "AxisOptions(all;none)",
    // AxisLabelText
    "AxisLabelText(x;\"Months\")      // x axis",
    "AxisLabelText(y;\"Sales\\nin $\") // y axis, two lines",
    // AxisLabelStyle
    "AxisLabelStyle(all;;10;bold+italic)",
    "AxisLabelStyle(y;\"Helvetica\";12;italic;darkBlue;;90)",
    // AxisLabelBackground
    "AxisLabelBackground(all;;transparent)",
    "AxisLabelBackground(x;yellow;;0;;;2)",
    // AxisLabelOptions
    "AxisLabelOptions(x;bottomCenter)",
    "AxisLabelOptions(y;centerLeft;-5;10)",
    // AxisMajorTickLabelTexts
    "AxisMajorTickLabelTexts(x;\"Q1\";\"Q2\";\"Q3\";\"Q4\")",
    "AxisMajorTickLabelTexts(y;\"|2f1|%\")",
    // AxisMajorTickLabelStyle
    "AxisMajorTickLabelStyle(all;;9)",
    "AxisMajorTickLabelStyle(x;\"Helvetica\";10;bold;blue;;45)",
    // AxisMajorTickLabelBackground
    "AxisMajorTickLabelBackground(all;white)",
    "AxisMajorTickLabelBackground(x;lightGray;;1) // with frames",
    // AxisMajorTickLabelOptions
    "AxisMajorTickLabelOptions(x;in)",
    "AxisMajorTickLabelOptions(x;;;;2;1)",
    // AxisMinorTickLabelTexts
    "AxisMinorTickLabelTexts(x;\"a\";\"b\")",
    "AxisMinorTickLabelTexts(y;\"|1f0|\")",
    // AxisMinorTickLabelStyle
    "AxisMinorTickLabelStyle(all;;7)",
    "AxisMinorTickLabelStyle(y;\"Helvetica\";8;italic;gray)",
    // AxisMinorTickLabelBackground
    "AxisMinorTickLabelBackground(all;white)",
    "AxisMinorTickLabelBackground(y;lightYellow;;1)",
    // AxisMinorTickLabelOptions
    "AxisMinorTickLabelOptions(x;center)",
    "AxisMinorTickLabelOptions(x;;;;2;1;off)",
    // LegendTexts
    "LegendTexts(\"Turnover\\nDepartment A\";\"Turnover\\nDepartment B\")",
    // LegendStyle
    "LegendStyle(\"Geneva\";10)",
    "LegendStyle(\"Helvetica\";12;bold+italic)",
    "LegendStyle(;;italic;darkBlue;center)",
    // LegendBackground
    "LegendBackground(white)",
    "LegendBackground(lightYellow;;1;gray;;3)",
    // LegendOptions
    "LegendOptions(bottomRight;on;;;1;15;15)",
    "LegendOptions(;;;; 2)        // 2 rows (variable number of columns)",
    "LegendOptions(;;;; 2 -1)     // 2 rows (same as above)",
    "LegendOptions(;;;;-1  2)     // 2 columns (variable number of rows)",
    "LegendOptions(;;;; 3 -1 1)   // 3 rows with layout column by column",
    "LegendOptions(;;;;-1  1 0 1) // 1 column, bottom to top",
    // TitleText
    "TitleText(\"Turnover\")",
    "TitleText(\"Turnover\";\"Department A\")",
    "TitleText(\"Turnover\\nDepartment A\")",
    // TitleStyle
    "TitleStyle(;18)",
    "TitleStyle(\"Times\";24;bold+underline;darkBlue)",
    // TitleSubStyle
    "TitleSubStyle(;12)",
    "TitleSubStyle(\"Helvetica\";10;italic;gray)",
    // TitleBackground
    "TitleBackground(lightYellow)",
    "TitleBackground(255 255 153)",
    "TitleBackground(white;;1;darkGray;;3)",
    // TitleOptions
    "TitleOptions(topLeft;;10)",
    "TitleOptions(bottomCenter;on;;-10)",
    // DropLineStyle
    "DropLineStyle(1)",
    "DropLineStyle(all;y;1 2 2;gray)",
    // DropLineReferencePoint
    "DropLineReferencePoint(1;50;50)",
    "DropLineReferencePoint(all;0;0;circle;8;1;red)",
    // DropLineReferenceLine
    "DropLineReferenceLine(1;0;0;100;100)",
    "DropLineReferenceLine(all;0;50;100;50;1;red)",
    // DropLineReferenceSeries
    "DropLineReferenceSeries(1;2)",
    "DropLineReferenceSeries(3;1;2)",
    // MovingAverage
    "MovingAverage(1;5)",
    "MovingAverage(2;20;;1.1 1.05 1.03 1.025 1.02 1.015 1.013 1.01)",
    // MovingAverageLineStyle
    "MovingAverageLineStyle(1;5)",
    "MovingAverageLineStyle(all;10;median;smooth;2;red)",
    // MovingAverageOptions
    "MovingAverageOptions(1;5;;forward)",
    "MovingAverageOptions(1;5;;;on;10;;on) // extrapolated, shifted",
    // CurveFitting
    "CurveFitting(1;linear)",
    "CurveFitting(2;3)       // cubic curve",
    // CurveFittingLineStyle
    "CurveFittingLineStyle(1;linear;2)",
    "CurveFittingLineStyle(all;exp;1 3 3;darkRed)",
    // CurveFittingOptions
    "CurveFittingOptions(1;linear;on)",
    "CurveFittingOptions(all;pSpline;;;;200)",
    // ErrorBars
    "ErrorBars(1;y;plus;percent;5)",
    "ErrorBars(1;x;both;stdDev;1.5;1.5)",
    // ErrorBarData
    "ErrorBarData(1;;;2 3 2 4 1;2 3 2 4 1) // the same values up and down",
    "ErrorBarData(1;;;2 3 2 4 1;1 1 2 1 1) // other values below",
    // ErrorBarStyle
    "ErrorBarStyle(all;y;on)",
    "ErrorBarStyle(1;y;;30;2;darkRed) // wider caps in red",
    // ErrorBarStyle2D
    "ErrorBarStyle2D(1;rect)",
    "ErrorBarStyle2D(all;oval;lightYellow;;1;gray)",
    // AddArc
    "AddArc(50;50;100;100;0;90)",
    "AddArc(200;50;120;80;45;180;2;red)",
    "AddArc(20;150;80;80;-90;270;1 3 3;blue;gray)",
    // AddArrow
    "AddArrow(20;20;200;120)",
    "AddArrow(50;250;300;250;2;red;;begin+end;20;10)",
    // AddClipOval
    "AddClipOval(;50;50;200;150)",
    "AddClipOval(diff;100;100;80;80)",
    // AddClipPolygon
    "AddClipPolygon(;;0 200 100 0 0 200)",
    "AddClipPolygon(union;xyxy;0 0 200 0 100 200)",
    // AddClipRect
    "AddClipRect(;20;20;250;150)",
    "AddClipRect(diff;100;50;50;50)",
    // AddClipReset
    "AddClipReset()",
    // AddClipRoundRect
    "AddClipRoundRect(;20;20;250;150;20)",
    "AddClipRoundRect(union;50;50;100;100;10;30)",
    // AddClipSlice
    "AddClipSlice(;50;50;200;200;0;90)",
    "AddClipSlice(diff;50;50;200;200;0;360;50)",
    // AddClipSmoothPolygon
    "AddClipSmoothPolygon(;;0 200 100 0 0 200)",
    "AddClipSmoothPolygon(sect;xyxy;0 0 200 0 100 200)",
    // AddEllipse
    "AddEllipse(50;50;200;100)",
    "AddEllipse(100;20;80;160;2;darkBlue)",
    // AddFrame
    "AddFrame(10;10;380;280)",
    "AddFrame(20;20;200;100;3;red;gray)",
    // AddLine
    "AddLine(10;10;300;10)",
    "AddLine(10;20;300;200;1 4 4;blue)",
    // AddOval
    "AddOval(50;50;100;100)",
    "AddOval(200;50;150;100;yellow)",
    "AddOval(20;150;80;80;red;gray)",
    // AddPath
    "AddPath(2  50  50    // move to 50 50",
    "        3 100  50    // line to 100 50",
    "        3 100 100    // line to 100 100",
    "        1;           // close path",
    "        darkYellow;; // fill",
    "        3;darkRed)   // border",
    // AddPicture
    "AddPicture(100;150;;;clipboard)                 // picture in the clipboard",
    "AddPicture(10;10;;;file;\"Pictures/Pict_01.png\") // relative path",
    "AddPicture(10;10;100;80;file;\"C:/Pictures/Pict_01.png\")",
    "AddPicture(10;10;;;file;\"Macintosh HD/Picts/Pict_01.png\";;crop)",
    // AddPolygon
    "AddPolygon(;0 100 50 0 0 100)",
    "AddPolygon(xyxy;10 10 200 10 100 150;green)",
    // AddPolyline
    "AddPolyline(;0 100 200 50 100 50)",
    "AddPolyline(xyxy;10 10 200 10 100 150;2;red)",
    // AddRect
    "AddRect(50;50;200;100)",
    "AddRect(20;20;100;50;lightYellow)",
    // AddRoundFrame
    "AddRoundFrame(10;10;380;280)",
    "AddRoundFrame(20;20;200;100;20;10;2;blue)",
    // AddRoundRect
    "AddRoundRect(50;50;200;100)",
    "AddRoundRect(20;20;100;50;10;10;lightGray)",
    // AddSlice
    "AddSlice(50;50;200;200;0;90)",
    "AddSlice(50;50;200;200;90;120;50;red)",
    // AddSmoothPolygon
    "AddSmoothPolygon(;0 100 50 0 0 100)",
    "AddSmoothPolygon(xyxy;10 10 200 10 100 150;orange)",
    // AddSmoothPolyline
    "AddSmoothPolyline(;0 100 200 50 100 50)",
    "AddSmoothPolyline(xyxy;10 10 200 10 100 150;2;blue)",
    // AddSymbol
    "AddSymbol(100;150;bullet)",
    "AddSymbol(100;150;bullet;10;1;darkGray)",
    // AddText
    "AddText(282;295;\"Quobe Software\";\"ApplFont\";10;bold;blue)",
    "AddText(205;155;\"Element-2\";\"Times\";16;bold+underline;red)",
    // SendToClipboard
    "SendToClipboard()",
    // SaveAsPICTFile
    "SaveAsPICTFile(\"Chart.pct\";replace;\"8BIM\")",
    "SaveAsPICTFile(\"Graphs/Graph_A.pct\")",
    "SaveAsPICTFile(\"Macintosh HD/Plots/Plot_01.pct\")",
    // SaveAsPDFFile
    "SaveAsPDFFile(\"Chart.pdf\";replace)",
    "SaveAsPDFFile(\"Graphs/Graph_A.pdf\")",
    "SaveAsPDFFile(\"Macintosh HD/Plots/Plot_01.pdf\")",
    // SaveAsGIFFile
    "SaveAsGIFFile(\"Chart.gif\";replace)",
    "SaveAsGIFFile(\"Graphs/Graph_A.gif\")",
    "SaveAsGIFFile(\"C:/Programs/Plots/Plot_01.gif\")",
    // SaveAsJPGFile
    "SaveAsJPGFile(\"Chart.jpg\";replace)",
    "SaveAsJPGFile(\"Graphs/Graph_A.jpg\")",
    "SaveAsJPGFile(\"C:/Programs/Plots/Plot_01.jpg\";replace;;max)",
    "SaveAsJPGFile(\"Macintosh HD/Plots/Plot_01.jpg\")",
    // SaveAsEMFFile
    "SaveAsEMFFile(\"Chart.emf\";replace)",
    "SaveAsEMFFile(\"Graphs/Graph_A.emf\")",
    "SaveAsEMFFile(\"C:/Programs/Plots/Plot_01.emf\")",
    // SaveAsBMPFile
    "SaveAsBMPFile(\"Chart.bmp\";replace)",
    "SaveAsBMPFile(\"Graphs/Graph_A.bmp\")",
    "SaveAsBMPFile(\"C:/Programs/Plots/Plot_01.bmp\")",
    "SaveAsBMPFile(\"Macintosh HD/Plots/Plot_01.bmp\")",
    // SaveAsPNGFile
    "SaveAsPNGFile(\"Chart.png\";replace)",
    "SaveAsPNGFile(\"Graphs/Graph_A.png\")",
    "SaveAsPNGFile(\"C:/Programs/Plots/Plot_01.png\")",
    "SaveAsPNGFile(\"Macintosh HD/Plots/Plot_01.png\")",
    // SaveAsSVGFile
    "SaveAsSVGFile(\"Chart.svg\";replace)",
    "SaveAsSVGFile(\"Graphs/Graph_A.svg\")",
    "SaveAsSVGFile(\"C:/Programs/Plots/Plot_01.svg\")",
    "SaveAsSVGFile(\"Macintosh HD/Plots/Plot_01.svg\")",
    // SaveAsTIFFile
    "SaveAsTIFFile(\"Chart.tif\";replace)",
    "SaveAsTIFFile(\"Graphs/Graph_A.tif\")",
    "SaveAsTIFFile(\"C:/Programs/Plots/Plot_01.tif\")",
    "SaveAsTIFFile(\"Macintosh HD/Plots/Plot_01.tif\")",
    // DateTimeOptions
    "DateTimeOptions(ymd)   // year|month|day",
    "DateTimeOptions(mdy;1) // US date format",
    "DateTimeOptions(;2)    // week begins on Monday (ISO 8601)",
    // SetDecimalPoint
    "SetDecimalPoint(\".\")",
    "SetDecimalPoint(\",\")",
    // SetThousandsSep
    "SetThousandsSep(\"\")  // no thousands separator (default)",
    "SetThousandsSep(\",\") // e.g.: 1234567 -> 1,234,567",
    "SetThousandsSep(\"'\") // e.g.: 1234567 -> 1'234'567",
};

// German lines, in the order of the table below.
const char* const kGermanLines[] = {
    // OpenDrawing
    "OpenDrawing(300;200)",
    "OpenDrawing(400;300;1;2)",
    // CloseDrawing
    "CloseDrawing()",
    // OpenView
    "OpenView(20;20;360;260)",
    "OpenView(-10;-10;200;150)",
    // CloseView
    "CloseView()",
    // OpenChart
    "OpenChart(40;40;320;220)",
    "OpenChart(40;40;320;220;on)",
    // CloseChart
    "CloseChart()",
    // ChartData
    "ChartData(12 56 -34 67 22)",
    "ChartData(2 3 1.32 9; -0,2 5 0 3 8; 1 4 .2)",
    "ChartData(2011-12-31 2012-01-22; 2012-12-12)",
    "ChartData(12/31/2011&14:00 12/31/2011&18:15 1/1/2012&7:53)",
    // ChartDataOptions
    "ChartDataOptions(xyxy)",
    "ChartData(23 45;34 67;11 76;12 56;44 21)",
    // ChartDataUpperLimits
    "ChartDataUpperLimits(100)",
    "ChartDataUpperLimits(80;;120)",
    // ChartDataLowerLimits
    "ChartDataLowerLimits(0)",
    "ChartDataLowerLimits(-50;;10)",
    // ChartDataRead
    "ChartDataRead(\"daten.txt\")",
    "ChartDataRead(\"Daten/daten.txt\";on)",
    "ChartDataRead(\"C:/Programme/Daten/daten.txt\";;\";\";\" \")",
    // ChartDataWrite
    "ChartDataWrite(\"diagrammdaten.txt\")",
    "ChartDataWrite(\"Data/diagrammdaten.txt\";replace;;on)",
    "ChartDataWrite(\"diagrammdaten.txt\";replace;;;\";\";\",\";\"|2f1|\")",
    // ScatterChart
    "ScatterChart()",
    "ScatterChart(shadow+label;on)",
    // ScatterChart2D
    "ScatterChart2D(label)",
    "ScatterChart2D(shadow+label)",
    // LineChart
    "LineChart()",
    "LineChart(shadow+symbol;on)",
    // LineChart2D
    "LineChart2D(symbol)",
    "LineChart2D(shadow+label)",
    // AreaChart
    "AreaChart()",
    "AreaChart(stacked;on)",
    // AreaChart2D
    "AreaChart2D(shadow)",
    "AreaChart2D(shadow+label;1)",
    // AreaChartOptions
    "AreaChartOptions(on)",
    "AreaChartOptions(;50;on)",
    // BarChart
    "BarChart()",
    "BarChart(stacked;25)",
    "BarChart(shadow+proportional;0;0;50)",
    "BarChart(shadow+horizontal+label;;-50)",
    // BarChart2D
    "BarChart2D()",
    "BarChart2D(stacked;25)",
    "BarChart2D(shadow+proportional;0;0;50)",
    "BarChart2D(shadow+horizontal+label;;-50)",
    // BarChartOptions
    "BarChartOptions(on)",
    "BarChartOptions(;50;on)",
    // GanttChart
    "GanttChart(horizontal)",
    "GanttChart(shadow+label;25)",
    // BubbleChart
    "BubbleChart()",
    "BubbleChart(shadow+label;on)",
    // BubbleChartOptions
    "BubbleChartOptions(40)",
    "BubbleChartOptions(;diameterProp)",
    // BubbleChart2D
    "BubbleChart2D(label)",
    "BubbleChart2D(shadow+label)",
    // PieChart
    "PieChart()",
    "PieChart(shadow+label;20;;90;270)",
    // PieChartExplodeDepths
    "PieChartExplodeDepths(30;1)",
    "PieChartExplodeDepths(50;2;4)",
    "PieChartExplodeDepths(25;max)",
    // PieChartExplodes
    "PieChartExplodes(20;1)",
    "PieChartExplodes(15;2;4)",
    "PieChartExplodes(10;all)",
    // PieChartAuxLines
    "PieChartAuxLines(20)",
    "PieChartAuxLines(;;bottom;;black)",
    // PieChartLabelOptions
    "PieChartLabelOptions(on)",
    "PieChartLabelOptions(;10;-20)",
    // PieChartInnerLabelTexts
    "PieChartInnerLabelTexts(\"|u|\")",
    "PieChartInnerLabelTexts(\"|u|\\n(|f1|%)\")// Absolut- und Prozentwerte",
    // PieChartInnerLabelStyle
    "PieChartInnerLabelStyle(;9;bold)",
    "PieChartInnerLabelStyle(\"Helvetica\";10;plain;white)",
    // PieChartInnerLabelBackground
    "PieChartInnerLabelBackground(lightYellow)",
    "PieChartInnerLabelBackground(white;;1;gray)",
    // PieChartCenterLabelText
    "PieChartCenterLabelText(\"Umsatz\")",
    "PieChartCenterLabelText(\"Summe\\n|u|\") // mit der Summe",
    // PieChartCenterLabelStyle
    "PieChartCenterLabelStyle(;12;bold)",
    "PieChartCenterLabelStyle(\"Times\";14;italic;darkBlue)",
    // PieChartCenterLabelBackground
    "PieChartCenterLabelBackground(white)",
    "PieChartCenterLabelBackground(lightGray;;0;;;2)",
    // PolarChart
    "PolarChart()",
    "PolarChart(symbol+label;90;180)",
    // PolarChartOptions
    "PolarChartOptions(1;poly)",
    "PolarChartOptions(;;;;36)",
    "PolarChartOptions(2;oval;;;12;30;0)",
    // RadarChart
    "RadarChart()",
    "RadarChart(shadow+symbol;;;on)",
    // RadarChartOptions
    "RadarChartOptions(4;poly)",
    "RadarChartOptions(0;oval;on)",
    "RadarChartOptions(1;poly;;;30)",
    // HighLowChart
    "HighLowChart()",
    "HighLowChart(shadow;;highLowClose;;;;;8;right)",
    // HighLowChart2D
    "HighLowChart2D(symbol+label)",
    "HighLowChart2D(;highLowCloseOpen;;;;;6;right;6;left)",
    // CandlestickChart
    "CandlestickChart(shadow+horizontal)",
    "CandlestickChart(;50;20;;20)",
    // CandlestickChart2D
    "CandlestickChart2D(horizontal)",
    "CandlestickChart2D(;75;25)",
    // Histogram
    "Histogram()",
    "Histogram(shadow+label;10)",
    // HistogramRange
    "HistogramRange(0;100)",
    "HistogramRange(-50;50;20)",
    // HistogramOptions
    "HistogramOptions(on)                 // Werte zählen",
    "HistogramOptions(;off;off;frequency) // mit Frequenzlinie",
    "HistogramOptions(;;;;-1)",
    // BoxPlot
    "BoxPlot()",
    "BoxPlot(shadow+horizontal;80;20)",
    // BoxPlotOptions
    "BoxPlotOptions(50)",
    "BoxPlotOptions(;on;on;on)",
    "BoxPlotOptions(;;;;;;on;50;95)",
    // FillColorScheme
    "FillColorScheme(1)",
    "FillColorScheme(earth)",
    // LineColorScheme
    "LineColorScheme(1)",
    "LineColorScheme(beige)",
    // SymbolColorScheme
    "SymbolColorScheme(1)",
    "SymbolColorScheme(rainbow)",
    // BorderColorScheme
    "BorderColorScheme(1)",
    "BorderColorScheme(seaglass)",
    // FillStyle
    "FillStyle(1;red)",
    "FillStyle(2;0 128 255;gray)",
    // PictureStyle
    "PictureStyle(1;clipboard)",
    "PictureStyle(2;resource;\"17\")",
    "PictureStyle(1;file;\"Bilder/Bild_01.png\")",
    "PictureStyle(1;file;\"C:/Bilder/Bild_01.png\";10)",
    "PictureStyle(1;file;\"Macintosh HD/Bilder/Bild_01.png\";10)",
    // BorderStyle
    "BorderStyle(all;poly;2)",
    "BorderStyle(1;smooth;1;darkRed)",
    "BorderStyle(2;step;1 2 2;blue;gray)",
    // LineStyle
    "LineStyle(1;poly;2)",
    "LineStyle(all;smooth;1;darkBlue)",
    "LineStyle(2;jump;1 5 5;red)",
    // SymbolStyle
    "SymbolStyle(1;bullet)",
    "SymbolStyle(all;diamond;10;;orange)",
    // ShadowStyle
    "ShadowStyle(all;3)",
    "ShadowStyle(1;5;;gray)",
    // ArrowStyle
    "ArrowStyle(1;2)",
    "ArrowStyle(all;1;red;;begin+end;12;6)",
    // LabelTexts
    "LabelTexts(all;\"|2f1|%\")",
    "LabelTexts(1;\"A\";\"B\";\"C\";\"D\";\"E\")",
    // LabelStyle
    "LabelStyle(all;;9;bold)",
    "LabelStyle(1;\"Helvetica\";9;italic;darkGray;left;30)",
    // LabelBackground
    "LabelBackground(all;lightYellow)",
    "LabelBackground(1;white;;1;gray;;2)",
    // LabelOptions
    "LabelOptions(all;topCenter)",
    "LabelOptions(1;centerRight;5;;0;100)",
    // Background
    "Background(lightGray)",
    "Background(white;;2;darkBlue;;4)",
    // BackgroundPict
    "BackgroundPict() // Bild der Zwischenablage als Hintergrund",
    "BackgroundPict(resource;\"12\")",
    "BackgroundPict(file;\"Bilder/Bild_01.png\")",
    "BackgroundPict(file;\"C:/Bilder/Bild_01.png\";;tile)",
    "BackgroundPict(file;\"Macintosh HD/Bilder/Bild_01.pdf\";topLeft;;on)",
    // ChartBackground
    "ChartBackground(all;white)",
    "ChartBackground(xy;lightYellow;;1;gray)",
    // ChartBackgroundPict
    "ChartBackgroundPict(all;clipboard)",
    "ChartBackgroundPict(xy;resource;\"5\")",
    "ChartBackgroundPict(all;file;\"Bilder/Bild_02.png\")",
    "ChartBackgroundPict(all;file;\"C:/Bilder/Bild_02.png\";;crop)",
    "ChartBackgroundPict(xy;file;\"Macintosh HD/Bilder/Bild_02.png\";;;on)",
    // MajorGridLineWidths
    "MajorGridLineWidths(x;y;1;2)   // horizontale Rasterlinien",
    "MajorGridLineWidths(y;x;0)     // vertikale Rasterlinien ausblenden",
    "MajorGridLineWidths(y;x;1 2 2) // gepunktete Rasterlinien",
    // MajorGridLineColors
    "MajorGridLineColors(x;y;gray)",
    "MajorGridLineColors(y;x;red;blue)",
    // MajorGridLinePatterns
    "MajorGridLinePatterns(x;y;gray)",
    "MajorGridLinePatterns(y;x;black;lightGray)",
    // MinorGridLineWidths
    "MinorGridLineWidths(x;y;1)",
    "MinorGridLineWidths(y;x;0.5;1 3 3)",
    // MinorGridLineColors
    "MinorGridLineColors(x;y;lightGray)",
    "MinorGridLineColors(y;x;gray;darkGray)",
    // MinorGridLinePatterns
    "MinorGridLinePatterns(x;y;lightGray)",
    "MinorGridLinePatterns(y;x;black;gray;lightGray)",
    // MajorGridStripeColors
    "MajorGridStripeColors(x;y;lightYellow)",
    "MajorGridStripeColors(y;x;white;lightGray)",
    // MajorGridStripePatterns
    "MajorGridStripePatterns(x;y;lightGray)",
    "MajorGridStripePatterns(y;x;transparent;gray)",
    // MinorGridStripeColors
    "MinorGridStripeColors(x;y;white)",
    "MinorGridStripeColors(y;x;white;lightYellow)",
    // MinorGridStripePatterns
    "MinorGridStripePatterns(x;y;gray)",
    "MinorGridStripePatterns(y;x;transparent;lightGray)",
    // GridFrame
    "GridFrame(all;1)",
    "GridFrame(xy;2;;gray)",
    // GridLocation
    "GridLocation(all;front) // Raster vor dem Diagramm",
    "GridLocation(xy;none)",
    // Scaling
    "Scaling(y;linear;0;100)",
    "Scaling(x;;-50;50;10;2)",
    "Scaling(y;percent)",
    "Scaling(y;log;;;;;2;on)",
    // ScalingOptions
    "ScalingOptions(y;on)",
    "ScalingOptions(x;;on;on)",
    // AxisLine
    "AxisLine(all;2) // dickere Achsenlinien",
    "AxisLine(x;1;red;gray)",
    // AxisMajorTicks
    "AxisMajorTicks(all;6)",
    "AxisMajorTicks(y;4;1;blue;;in) // innerhalb des Diagramms",
    // AxisMinorTicks
    "AxisMinorTicks(all;2)",
    "AxisMinorTicks(y;3;0.5;gray;;center)",
    // AxisOptions
    "AxisOptions(x;front)",
    "AxisOptions(y;back;on)",
    "AxisOptions(all;none)",
    // AxisLabelText
    "AxisLabelText(x;\"Monate\")          // x-Achse",
    "AxisLabelText(y;\"Umsatz\\nin Euro\") // y-Achse, zweizeilig",
    // AxisLabelStyle
    "AxisLabelStyle(all;;10;bold+italic)",
    "AxisLabelStyle(y;\"Helvetica\";12;italic;darkBlue;;90)",
    // AxisLabelBackground
    "AxisLabelBackground(all;;transparent)",
    "AxisLabelBackground(x;yellow;;0;;;2)",
    // AxisLabelOptions
    "AxisLabelOptions(x;bottomCenter)",
    "AxisLabelOptions(y;centerLeft;-5;10)",
    // AxisMajorTickLabelTexts
    "AxisMajorTickLabelTexts(x;\"Q1\";\"Q2\";\"Q3\";\"Q4\")",
    "AxisMajorTickLabelTexts(y;\"|2f1|%\")",
    // AxisMajorTickLabelStyle
    "AxisMajorTickLabelStyle(all;;9)",
    "AxisMajorTickLabelStyle(x;\"Helvetica\";10;bold;blue;;45)",
    // AxisMajorTickLabelBackground
    "AxisMajorTickLabelBackground(all;white)",
    "AxisMajorTickLabelBackground(x;lightGray;;1) // mit Rahmen",
    // AxisMajorTickLabelOptions
    "AxisMajorTickLabelOptions(x;in)",
    "AxisMajorTickLabelOptions(x;;;;2;1)",
    // AxisMinorTickLabelTexts
    "AxisMinorTickLabelTexts(x;\"a\";\"b\")",
    "AxisMinorTickLabelTexts(y;\"|1f0|\")",
    // AxisMinorTickLabelStyle
    "AxisMinorTickLabelStyle(all;;7)",
    "AxisMinorTickLabelStyle(y;\"Helvetica\";7;italic;darkGray)",
    // AxisMinorTickLabelBackground
    "AxisMinorTickLabelBackground(all;white)",
    "AxisMinorTickLabelBackground(y;lightYellow;;1)",
    // AxisMinorTickLabelOptions
    "AxisMinorTickLabelOptions(x;center)",
    "AxisMinorTickLabelOptions(x;;;;2;1;off)",
    // LegendTexts
    "LegendTexts(\"Umsatz\\nAbteilung A\";\"Umsatz\\nAbteilung B\")",
    // LegendStyle
    "LegendStyle(\"Geneva\";10)",
    "LegendStyle(\"Helvetica\";12;bold+italic)",
    "LegendStyle(;;italic;darkBlue;center)",
    // LegendBackground
    "LegendBackground(white)",
    "LegendBackground(lightYellow;;1;gray;;3)",
    // LegendOptions
    "LegendOptions(bottomRight;on;;;1;15;15)",
    "LegendOptions(;;;;2)        // 2 Zeilen (variable Spaltenanzahl)",
    "LegendOptions(;;;;2 -1)     // 2 Zeilen (wie oben)",
    "LegendOptions(;;;;-1 2)     // 2 Spalten (variable Zeilenanzahl)",
    "LegendOptions(;;;;3 -1 1)   // 3 Zeilen, spaltenweise angeordnet",
    "LegendOptions(;;;;-1 1 0 1) // 1 Spalte, von unten nach oben",
    // TitleText
    "TitleText(\"Umsatz\")",
    "TitleText(\"Umsatz\";\"Abteilung A\")",
    "TitleText(\"Umsatz\\nAbteilung A\")",
    // TitleStyle
    "TitleStyle(;18)",
    "TitleStyle(\"Times\";24;bold+underline;darkBlue)",
    // TitleSubStyle
    "TitleSubStyle(;12)",
    "TitleSubStyle(\"Helvetica\";10;italic;gray)",
    // TitleBackground
    "TitleBackground(lightYellow)",
    "TitleBackground(255 255 153)",
    "TitleBackground(white;;1;darkGray;;3)",
    // TitleOptions
    "TitleOptions(topLeft;;10)",
    "TitleOptions(bottomCenter;on;;-10)",
    // DropLineStyle
    "DropLineStyle(1)",
    "DropLineStyle(all;y;1 2 2;gray)",
    // DropLineReferencePoint
    "DropLineReferencePoint(1;50;50)",
    "DropLineReferencePoint(all;0;0;circle;8;1;red)",
    // DropLineReferenceLine
    "DropLineReferenceLine(1;0;0;100;100)",
    "DropLineReferenceLine(all;0;50;100;50;1;red)",
    // DropLineReferenceSeries
    "DropLineReferenceSeries(1;2)",
    "DropLineReferenceSeries(3;1;2)",
    // MovingAverage
    "MovingAverage(1;5)",
    "MovingAverage(2;20;;1.1 1.05 1.03 1.025 1.02 1.015 1.013 1.01)",
    // MovingAverageLineStyle
    "MovingAverageLineStyle(1;5)",
    "MovingAverageLineStyle(all;10;median;smooth;2;red)",
    // MovingAverageOptions
    "MovingAverageOptions(1;5;;forward)",
    "MovingAverageOptions(1;5;;;on;10;;on) // extrapoliert, verschoben",
    // CurveFitting
    "CurveFitting(1;linear)",
    "CurveFitting(2;3) // kubische Kurve",
    // CurveFittingLineStyle
    "CurveFittingLineStyle(1;linear;2)",
    "CurveFittingLineStyle(all;exp;1 3 3;darkRed)",
    // CurveFittingOptions
    "CurveFittingOptions(1;linear;on)",
    "CurveFittingOptions(all;pSpline;;;;200)",
    // ErrorBars
    "ErrorBars(1;y;plus;percent;5)",
    "ErrorBars(1;x;both;stdDev;1.5;1.5)",
    // ErrorBarData
    "ErrorBarData(1;;;2 3 2 4 1;2 3 2 4 1) // gleiche Werte oben und unten",
    "ErrorBarData(1;;;2 3 2 4 1;1 1 2 1 1) // andere Werte unten",
    // ErrorBarStyle
    "ErrorBarStyle(all;y;on)",
    "ErrorBarStyle(1;y;;30;2;darkRed) // breitere Endstriche in Rot",
    // ErrorBarStyle2D
    "ErrorBarStyle2D(1;rect)",
    "ErrorBarStyle2D(all;oval;lightYellow;;1;gray)",
    // AddArc
    "AddArc(50;50;100;100;0;90)",
    "AddArc(200;50;120;80;45;180;2;red)",
    "AddArc(20;150;80;80;-90;270;1 3 3;blue;gray)",
    // AddArrow
    "AddArrow(20;20;200;120)",
    "AddArrow(50;250;300;250;2;red;;begin+end;20;10)",
    // AddClipOval
    "AddClipOval(;50;50;200;150)",
    "AddClipOval(diff;100;100;80;80)",
    // AddClipPolygon
    "AddClipPolygon(;;0 200 100 0 0 200)",
    "AddClipPolygon(union;xyxy;0 0 200 0 100 200)",
    // AddClipRect
    "AddClipRect(;20;20;250;150)",
    "AddClipRect(diff;100;50;50;50)",
    // AddClipReset
    "AddClipReset()",
    // AddClipRoundRect
    "AddClipRoundRect(;20;20;250;150;20)",
    "AddClipRoundRect(union;50;50;100;100;10;30)",
    // AddClipSlice
    "AddClipSlice(;50;50;200;200;0;90)",
    "AddClipSlice(diff;50;50;200;200;0;360;50)",
    // AddClipSmoothPolygon
    "AddClipSmoothPolygon(;;0 200 100 0 0 200)",
    "AddClipSmoothPolygon(sect;xyxy;0 0 200 0 100 200)",
    // AddEllipse
    "AddEllipse(50;50;200;100)",
    "AddEllipse(100;20;80;160;2;darkBlue)",
    // AddFrame
    "AddFrame(10;10;380;280)",
    "AddFrame(20;20;200;100;3;red;gray)",
    // AddLine
    "AddLine(10;10;300;10)",
    "AddLine(10;20;300;200;1 4 4;blue)",
    // AddOval
    "AddOval(50;50;100;100)",
    "AddOval(200;50;150;100;yellow)",
    "AddOval(20;150;80;80;red;gray)",
    // AddPath
    "AddPath(2  50  50    // gehe zu 50 50",
    "        3 100  50    // Linie zu 100 50",
    "        3 100 100    // Linie zu 100 100",
    "        1;           // Pfad schließen",
    "        darkYellow;; // Füllung",
    "        3;darkRed)   // Rahmen",
    // AddPicture
    "AddPicture(100;150;;;clipboard)               // Bild der Zwischenablage",
    "AddPicture(10;10;;;file;\"Bilder/Bild_01.png\") // relativer Pfad",
    "AddPicture(10;10;100;80;file;\"C:/Bilder/Bild_01.png\")",
    "AddPicture(10;10;;;file;\"Macintosh HD/Bilder/Bild_01.png\";;crop)",
    // AddPolygon
    "AddPolygon(;0 100 50 0 0 100)",
    "AddPolygon(xyxy;10 10 200 10 100 150;green)",
    // AddPolyline
    "AddPolyline(;0 100 200 50 100 50)",
    "AddPolyline(xyxy;10 10 200 10 100 150;2;red)",
    // AddRect
    "AddRect(50;50;200;100)",
    "AddRect(20;20;100;50;lightYellow)",
    // AddRoundFrame
    "AddRoundFrame(10;10;380;280)",
    "AddRoundFrame(20;20;200;100;20;10;2;blue)",
    // AddRoundRect
    "AddRoundRect(50;50;200;100)",
    "AddRoundRect(20;20;100;50;10;10;lightGray)",
    // AddSlice
    "AddSlice(50;50;200;200;0;90)",
    "AddSlice(50;50;200;200;90;120;50;red)",
    // AddSmoothPolygon
    "AddSmoothPolygon(;0 100 50 0 0 100)",
    "AddSmoothPolygon(xyxy;10 10 200 10 100 150;orange;gray)",
    // AddSmoothPolyline
    "AddSmoothPolyline(;0 100 200 50 100 50)",
    "AddSmoothPolyline(xyxy;10 10 200 10 100 150;2;blue)",
    // AddSymbol
    "AddSymbol(100;150;bullet)",
    "AddSymbol(100;150;bullet;10;1;darkGray)",
    // AddText
    "AddText(282;295;\"Quobe Software\";\"ApplFont\";9;bold;darkBlue)",
    "AddText(205;155;\"Element 2\";\"Times\";18;bold+underline;red)",
    // SendToClipboard
    "SendToClipboard()",
    // SaveAsPICTFile
    "SaveAsPICTFile(\"Diagramm.pct\";replace;\"8BIM\")",
    "SaveAsPICTFile(\"Grafiken/Grafik_A.pct\")",
    "SaveAsPICTFile(\"Macintosh HD/Diagramme/Diagramm_01.pct\")",
    // SaveAsPDFFile
    "SaveAsPDFFile(\"Diagramm.pdf\";replace)",
    "SaveAsPDFFile(\"Grafiken/Grafik_A.pdf\")",
    "SaveAsPDFFile(\"Macintosh HD/Diagramme/Diagramm_01.pdf\")",
    // SaveAsGIFFile
    "SaveAsGIFFile(\"Diagramm.gif\";replace)",
    "SaveAsGIFFile(\"Grafiken/Grafik_A.gif\")",
    "SaveAsGIFFile(\"C:/Programme/Diagramme/Diagramm_01.gif\")",
    // SaveAsJPGFile
    "SaveAsJPGFile(\"Diagramm.jpg\";replace)",
    "SaveAsJPGFile(\"Grafiken/Grafik_A.jpg\")",
    "SaveAsJPGFile(\"C:/Programme/Diagramme/Diagramm_01.jpg\";replace;;high)",
    "SaveAsJPGFile(\"Macintosh HD/Diagramme/Diagramm_01.jpg\")",
    // SaveAsEMFFile
    "SaveAsEMFFile(\"Diagramm.emf\";replace)",
    "SaveAsEMFFile(\"Grafiken/Grafik_A.emf\")",
    "SaveAsEMFFile(\"C:/Programme/Diagramme/Diagramm_01.emf\")",
    // SaveAsBMPFile
    "SaveAsBMPFile(\"Diagramm.bmp\";replace)",
    "SaveAsBMPFile(\"Grafiken/Grafik_A.bmp\")",
    "SaveAsBMPFile(\"C:/Programme/Diagramme/Diagramm_01.bmp\")",
    "SaveAsBMPFile(\"Macintosh HD/Diagramme/Diagramm_01.bmp\")",
    // SaveAsPNGFile
    "SaveAsPNGFile(\"Diagramm.png\";replace)",
    "SaveAsPNGFile(\"Grafiken/Grafik_A.png\")",
    "SaveAsPNGFile(\"C:/Programme/Diagramme/Diagramm_01.png\")",
    "SaveAsPNGFile(\"Macintosh HD/Diagramme/Diagramm_01.png\")",
    // SaveAsSVGFile
    "SaveAsSVGFile(\"Diagramm.svg\";replace)",
    "SaveAsSVGFile(\"Grafiken/Grafik_A.svg\")",
    "SaveAsSVGFile(\"C:/Programme/Diagramme/Diagramm_01.svg\")",
    "SaveAsSVGFile(\"Macintosh HD/Diagramme/Diagramm_01.svg\")",
    // SaveAsTIFFile
    "SaveAsTIFFile(\"Diagramm.tif\";replace)",
    "SaveAsTIFFile(\"Grafiken/Grafik_A.tif\")",
    "SaveAsTIFFile(\"C:/Programme/Diagramme/Diagramm_01.tif\")",
    "SaveAsTIFFile(\"Macintosh HD/Diagramme/Diagramm_01.tif\")",
    // DateTimeOptions
    "DateTimeOptions(ymd)   // Jahr|Monat|Tag",
    "DateTimeOptions(mdy;1) // US-Datumsformat",
    "DateTimeOptions(;2)    // Woche beginnt am Montag (ISO 8601)",
    // SetDecimalPoint
    "SetDecimalPoint(\".\")",
    "SetDecimalPoint(\",\")",
    // SetThousandsSep
    "SetThousandsSep(\"\")  // kein Tausendertrennzeichen (Voreinst.)",
    "SetThousandsSep(\".\") // z.B.: 1234567 -> 1.234.567",
    "SetThousandsSep(\"'\") // z.B.: 1234567 -> 1'234'567",
};

}  // namespace

// A start is the previous start plus the previous count: ChartData begins at 9 and has 4 lines, so
// ChartDataOptions begins at 13. Adding or removing a line therefore means changing that entry's
// count and the start of every later entry. The compiler does not notice a wrong number; the
// examples would just appear under the wrong function. The last entry, 371 with 3 lines, ends the
// array at 374 lines. A line is not necessarily a whole example: the six lines of AddPath form a
// single call. Entries hold pointers into the array, which lasts as long as the program, so
// nothing is copied or freed.
const ExampleTable englishExamples = {{
    {"OpenDrawing", {kEnglishLines + 0, 2}},
    {"CloseDrawing", {kEnglishLines + 2, 1}},
    {"OpenView", {kEnglishLines + 3, 2}},
    {"CloseView", {kEnglishLines + 5, 1}},
    {"OpenChart", {kEnglishLines + 6, 2}},
    {"CloseChart", {kEnglishLines + 8, 1}},
    {"ChartData", {kEnglishLines + 9, 4}},
    {"ChartDataOptions", {kEnglishLines + 13, 2}},
    {"ChartDataUpperLimits", {kEnglishLines + 15, 2}},
    {"ChartDataLowerLimits", {kEnglishLines + 17, 2}},
    {"ChartDataRead", {kEnglishLines + 19, 3}},
    {"ChartDataWrite", {kEnglishLines + 22, 3}},
    {"ScatterChart", {kEnglishLines + 25, 2}},
    {"ScatterChart2D", {kEnglishLines + 27, 2}},
    {"LineChart", {kEnglishLines + 29, 2}},
    {"LineChart2D", {kEnglishLines + 31, 2}},
    {"AreaChart", {kEnglishLines + 33, 2}},
    {"AreaChart2D", {kEnglishLines + 35, 2}},
    {"AreaChartOptions", {kEnglishLines + 37, 2}},
    {"BarChart", {kEnglishLines + 39, 4}},
    {"BarChart2D", {kEnglishLines + 43, 4}},
    {"BarChartOptions", {kEnglishLines + 47, 2}},
    {"GanttChart", {kEnglishLines + 49, 2}},
    {"BubbleChart", {kEnglishLines + 51, 2}},
    {"BubbleChartOptions", {kEnglishLines + 53, 2}},
    {"BubbleChart2D", {kEnglishLines + 55, 2}},
    {"PieChart", {kEnglishLines + 57, 2}},
    {"PieChartExplodeDepths", {kEnglishLines + 59, 3}},
    {"PieChartExplodes", {kEnglishLines + 62, 3}},
    {"PieChartAuxLines", {kEnglishLines + 65, 2}},
    {"PieChartLabelOptions", {kEnglishLines + 67, 2}},
    {"PieChartInnerLabelTexts", {kEnglishLines + 69, 2}},
    {"PieChartInnerLabelStyle", {kEnglishLines + 71, 2}},
    {"PieChartInnerLabelBackground", {kEnglishLines + 73, 2}},
    {"PieChartCenterLabelText", {kEnglishLines + 75, 2}},
    {"PieChartCenterLabelStyle", {kEnglishLines + 77, 2}},
    {"PieChartCenterLabelBackground", {kEnglishLines + 79, 2}},
    {"PolarChart", {kEnglishLines + 81, 2}},
    {"PolarChartOptions", {kEnglishLines + 83, 3}},
    {"RadarChart", {kEnglishLines + 86, 2}},
    {"RadarChartOptions", {kEnglishLines + 88, 3}},
    {"HighLowChart", {kEnglishLines + 91, 2}},
    {"HighLowChart2D", {kEnglishLines + 93, 2}},
    {"CandlestickChart", {kEnglishLines + 95, 2}},
    {"CandlestickChart2D", {kEnglishLines + 97, 2}},
    {"Histogram", {kEnglishLines + 99, 2}},
    {"HistogramRange", {kEnglishLines + 101, 2}},
    {"HistogramOptions", {kEnglishLines + 103, 3}},
    {"BoxPlot", {kEnglishLines + 106, 2}},
    {"BoxPlotOptions", {kEnglishLines + 108, 3}},
    {"FillColorScheme", {kEnglishLines + 111, 2}},
    {"LineColorScheme", {kEnglishLines + 113, 2}},
    {"SymbolColorScheme", {kEnglishLines + 115, 2}},
    {"BorderColorScheme", {kEnglishLines + 117, 2}},
    {"FillStyle", {kEnglishLines + 119, 2}},
    {"PictureStyle", {kEnglishLines + 121, 5}},
    {"BorderStyle", {kEnglishLines + 126, 3}},
    {"LineStyle", {kEnglishLines + 129, 3}},
    {"SymbolStyle", {kEnglishLines + 132, 2}},
    {"ShadowStyle", {kEnglishLines + 134, 2}},
    {"ArrowStyle", {kEnglishLines + 136, 2}},
    {"LabelTexts", {kEnglishLines + 138, 2}},
    {"LabelStyle", {kEnglishLines + 140, 2}},
    {"LabelBackground", {kEnglishLines + 142, 2}},
    {"LabelOptions", {kEnglishLines + 144, 2}},
    {"Background", {kEnglishLines + 146, 2}},
    {"BackgroundPict", {kEnglishLines + 148, 5}},
    {"ChartBackground", {kEnglishLines + 153, 2}},
    {"ChartBackgroundPict", {kEnglishLines + 155, 5}},
    {"MajorGridLineWidths", {kEnglishLines + 160, 3}},
    {"MajorGridLineColors", {kEnglishLines + 163, 2}},
    {"MajorGridLinePatterns", {kEnglishLines + 165, 2}},
    {"MinorGridLineWidths", {kEnglishLines + 167, 2}},
    {"MinorGridLineColors", {kEnglishLines + 169, 2}},
    {"MinorGridLinePatterns", {kEnglishLines + 171, 2}},
    {"MajorGridStripeColors", {kEnglishLines + 173, 2}},
    {"MajorGridStripePatterns", {kEnglishLines + 175, 2}},
    {"MinorGridStripeColors", {kEnglishLines + 177, 2}},
    {"MinorGridStripePatterns", {kEnglishLines + 179, 2}},
    {"GridFrame", {kEnglishLines + 181, 2}},
    {"GridLocation", {kEnglishLines + 183, 2}},
    {"Scaling", {kEnglishLines + 185, 4}},
    {"ScalingOptions", {kEnglishLines + 189, 2}},
    {"AxisLine", {kEnglishLines + 191, 2}},
    {"AxisMajorTicks", {kEnglishLines + 193, 2}},
    {"AxisMinorTicks", {kEnglishLines + 195, 2}},
    {"AxisOptions", {kEnglishLines + 197, 3}},
    {"AxisLabelText", {kEnglishLines + 200, 2}},
    {"AxisLabelStyle", {kEnglishLines + 202, 2}},
    {"AxisLabelBackground", {kEnglishLines + 204, 2}},
    {"AxisLabelOptions", {kEnglishLines + 206, 2}},
    {"AxisMajorTickLabelTexts", {kEnglishLines + 208, 2}},
    {"AxisMajorTickLabelStyle", {kEnglishLines + 210, 2}},
    {"AxisMajorTickLabelBackground", {kEnglishLines + 212, 2}},
    {"AxisMajorTickLabelOptions", {kEnglishLines + 214, 2}},
    {"AxisMinorTickLabelTexts", {kEnglishLines + 216, 2}},
    {"AxisMinorTickLabelStyle", {kEnglishLines + 218, 2}},
    {"AxisMinorTickLabelBackground", {kEnglishLines + 220, 2}},
    {"AxisMinorTickLabelOptions", {kEnglishLines + 222, 2}},
    {"LegendTexts", {kEnglishLines + 224, 1}},
    {"LegendStyle", {kEnglishLines + 225, 3}},
    {"LegendBackground", {kEnglishLines + 228, 2}},
    {"LegendOptions", {kEnglishLines + 230, 6}},
    {"TitleText", {kEnglishLines + 236, 3}},
    {"TitleStyle", {kEnglishLines + 239, 2}},
    {"TitleSubStyle", {kEnglishLines + 241, 2}},
    {"TitleBackground", {kEnglishLines + 243, 3}},
    {"TitleOptions", {kEnglishLines + 246, 2}},
    {"DropLineStyle", {kEnglishLines + 248, 2}},
    {"DropLineReferencePoint", {kEnglishLines + 250, 2}},
    {"DropLineReferenceLine", {kEnglishLines + 252, 2}},
    {"DropLineReferenceSeries", {kEnglishLines + 254, 2}},
    {"MovingAverage", {kEnglishLines + 256, 2}},
    {"MovingAverageLineStyle", {kEnglishLines + 258, 2}},
    {"MovingAverageOptions", {kEnglishLines + 260, 2}},
    {"CurveFitting", {kEnglishLines + 262, 2}},
    {"CurveFittingLineStyle", {kEnglishLines + 264, 2}},
    {"CurveFittingOptions", {kEnglishLines + 266, 2}},
    {"ErrorBars", {kEnglishLines + 268, 2}},
    {"ErrorBarData", {kEnglishLines + 270, 2}},
    {"ErrorBarStyle", {kEnglishLines + 272, 2}},
    {"ErrorBarStyle2D", {kEnglishLines + 274, 2}},
    {"AddArc", {kEnglishLines + 276, 3}},
    {"AddArrow", {kEnglishLines + 279, 2}},
    {"AddClipOval", {kEnglishLines + 281, 2}},
    {"AddClipPolygon", {kEnglishLines + 283, 2}},
    {"AddClipRect", {kEnglishLines + 285, 2}},
    {"AddClipReset", {kEnglishLines + 287, 1}},
    {"AddClipRoundRect", {kEnglishLines + 288, 2}},
    {"AddClipSlice", {kEnglishLines + 290, 2}},
    {"AddClipSmoothPolygon", {kEnglishLines + 292, 2}},
    {"AddEllipse", {kEnglishLines + 294, 2}},
    {"AddFrame", {kEnglishLines + 296, 2}},
    {"AddLine", {kEnglishLines + 298, 2}},
    {"AddOval", {kEnglishLines + 300, 3}},
    {"AddPath", {kEnglishLines + 303, 6}},
    {"AddPicture", {kEnglishLines + 309, 4}},
    {"AddPolygon", {kEnglishLines + 313, 2}},
    {"AddPolyline", {kEnglishLines + 315, 2}},
    {"AddRect", {kEnglishLines + 317, 2}},
    {"AddRoundFrame", {kEnglishLines + 319, 2}},
    {"AddRoundRect", {kEnglishLines + 321, 2}},
    {"AddSlice", {kEnglishLines + 323, 2}},
    {"AddSmoothPolygon", {kEnglishLines + 325, 2}},
    {"AddSmoothPolyline", {kEnglishLines + 327, 2}},
    {"AddSymbol", {kEnglishLines + 329, 2}},
    {"AddText", {kEnglishLines + 331, 2}},
    {"SendToClipboard", {kEnglishLines + 333, 1}},
    {"SaveAsPICTFile", {kEnglishLines + 334, 3}},
    {"SaveAsPDFFile", {kEnglishLines + 337, 3}},
    {"SaveAsGIFFile", {kEnglishLines + 340, 3}},
    {"SaveAsJPGFile", {kEnglishLines + 343, 4}},
    {"SaveAsEMFFile", {kEnglishLines + 347, 3}},
    {"SaveAsBMPFile", {kEnglishLines + 350, 4}},
    {"SaveAsPNGFile", {kEnglishLines + 354, 4}},
    {"SaveAsSVGFile", {kEnglishLines + 358, 4}},
    {"SaveAsTIFFile", {kEnglishLines + 362, 4}},
    {"DateTimeOptions", {kEnglishLines + 366, 3}},
    {"SetDecimalPoint", {kEnglishLines + 369, 2}},
    {"SetThousandsSep", {kEnglishLines + 371, 3}},
}};

// Has the same function names, starts and counts as the English table, because both arrays give a
// function the same number of lines. The function names stay English as they are the lookup keys
// and the script's own words. If a German example gains a line that the English one lacks, the
// starts of the two tables differ from there on, which is allowed since each table refers to its
// own array. The lines are not plain translations: file names, comments and some argument values
// differ, for instance 50 in place of 25 in AreaChartOptions. Some contain umlauts, so the file's
// encoding matters.
const ExampleTable germanExamples = {{
    {"OpenDrawing", {kGermanLines + 0, 2}},
    {"CloseDrawing", {kGermanLines + 2, 1}},
    {"OpenView", {kGermanLines + 3, 2}},
    {"CloseView", {kGermanLines + 5, 1}},
    {"OpenChart", {kGermanLines + 6, 2}},
    {"CloseChart", {kGermanLines + 8, 1}},
    {"ChartData", {kGermanLines + 9, 4}},
    {"ChartDataOptions", {kGermanLines + 13, 2}},
    {"ChartDataUpperLimits", {kGermanLines + 15, 2}},
    {"ChartDataLowerLimits", {kGermanLines + 17, 2}},
    {"ChartDataRead", {kGermanLines + 19, 3}},
    {"ChartDataWrite", {kGermanLines + 22, 3}},
    {"ScatterChart", {kGermanLines + 25, 2}},
    {"ScatterChart2D", {kGermanLines + 27, 2}},
    {"LineChart", {kGermanLines + 29, 2}},
    {"LineChart2D", {kGermanLines + 31, 2}},
    {"AreaChart", {kGermanLines + 33, 2}},
    {"AreaChart2D", {kGermanLines + 35, 2}},
    {"AreaChartOptions", {kGermanLines + 37, 2}},
    {"BarChart", {kGermanLines + 39, 4}},
    {"BarChart2D", {kGermanLines + 43, 4}},
    {"BarChartOptions", {kGermanLines + 47, 2}},
    {"GanttChart", {kGermanLines + 49, 2}},
    {"BubbleChart", {kGermanLines + 51, 2}},
    {"BubbleChartOptions", {kGermanLines + 53, 2}},
    {"BubbleChart2D", {kGermanLines + 55, 2}},
    {"PieChart", {kGermanLines + 57, 2}},
    {"PieChartExplodeDepths", {kGermanLines + 59, 3}},
    {"PieChartExplodes", {kGermanLines + 62, 3}},
    {"PieChartAuxLines", {kGermanLines + 65, 2}},
    {"PieChartLabelOptions", {kGermanLines + 67, 2}},
    {"PieChartInnerLabelTexts", {kGermanLines + 69, 2}},
    {"PieChartInnerLabelStyle", {kGermanLines + 71, 2}},
    {"PieChartInnerLabelBackground", {kGermanLines + 73, 2}},
    {"PieChartCenterLabelText", {kGermanLines + 75, 2}},
    {"PieChartCenterLabelStyle", {kGermanLines + 77, 2}},
    {"PieChartCenterLabelBackground", {kGermanLines + 79, 2}},
    {"PolarChart", {kGermanLines + 81, 2}},
    {"PolarChartOptions", {kGermanLines + 83, 3}},
    {"RadarChart", {kGermanLines + 86, 2}},
    {"RadarChartOptions", {kGermanLines + 88, 3}},
    {"HighLowChart", {kGermanLines + 91, 2}},
    {"HighLowChart2D", {kGermanLines + 93, 2}},
    {"CandlestickChart", {kGermanLines + 95, 2}},
    {"CandlestickChart2D", {kGermanLines + 97, 2}},
    {"Histogram", {kGermanLines + 99, 2}},
    {"HistogramRange", {kGermanLines + 101, 2}},
    {"HistogramOptions", {kGermanLines + 103, 3}},
    {"BoxPlot", {kGermanLines + 106, 2}},
    {"BoxPlotOptions", {kGermanLines + 108, 3}},
    {"FillColorScheme", {kGermanLines + 111, 2}},
    {"LineColorScheme", {kGermanLines + 113, 2}},
    {"SymbolColorScheme", {kGermanLines + 115, 2}},
    {"BorderColorScheme", {kGermanLines + 117, 2}},
    {"FillStyle", {kGermanLines + 119, 2}},
    {"PictureStyle", {kGermanLines + 121, 5}},
    {"BorderStyle", {kGermanLines + 126, 3}},
    {"LineStyle", {kGermanLines + 129, 3}},
    {"SymbolStyle", {kGermanLines + 132, 2}},
    {"ShadowStyle", {kGermanLines + 134, 2}},
    {"ArrowStyle", {kGermanLines + 136, 2}},
    {"LabelTexts", {kGermanLines + 138, 2}},
    {"LabelStyle", {kGermanLines + 140, 2}},
    {"LabelBackground", {kGermanLines + 142, 2}},
    {"LabelOptions", {kGermanLines + 144, 2}},
    {"Background", {kGermanLines + 146, 2}},
    {"BackgroundPict", {kGermanLines + 148, 5}},
    {"ChartBackground", {kGermanLines + 153, 2}},
    {"ChartBackgroundPict", {kGermanLines + 155, 5}},
    {"MajorGridLineWidths", {kGermanLines + 160, 3}},
    {"MajorGridLineColors", {kGermanLines + 163, 2}},
    {"MajorGridLinePatterns", {kGermanLines + 165, 2}},
    {"MinorGridLineWidths", {kGermanLines + 167, 2}},
    {"MinorGridLineColors", {kGermanLines + 169, 2}},
    {"MinorGridLinePatterns", {kGermanLines + 171, 2}},
    {"MajorGridStripeColors", {kGermanLines + 173, 2}},
    {"MajorGridStripePatterns", {kGermanLines + 175, 2}},
    {"MinorGridStripeColors", {kGermanLines + 177, 2}},
    {"MinorGridStripePatterns", {kGermanLines + 179, 2}},
    {"GridFrame", {kGermanLines + 181, 2}},
    {"GridLocation", {kGermanLines + 183, 2}},
    {"Scaling", {kGermanLines + 185, 4}},
    {"ScalingOptions", {kGermanLines + 189, 2}},
    {"AxisLine", {kGermanLines + 191, 2}},
    {"AxisMajorTicks", {kGermanLines + 193, 2}},
    {"AxisMinorTicks", {kGermanLines + 195, 2}},
    {"AxisOptions", {kGermanLines + 197, 3}},
    {"AxisLabelText", {kGermanLines + 200, 2}},
    {"AxisLabelStyle", {kGermanLines + 202, 2}},
    {"AxisLabelBackground", {kGermanLines + 204, 2}},
    {"AxisLabelOptions", {kGermanLines + 206, 2}},
    {"AxisMajorTickLabelTexts", {kGermanLines + 208, 2}},
    {"AxisMajorTickLabelStyle", {kGermanLines + 210, 2}},
    {"AxisMajorTickLabelBackground", {kGermanLines + 212, 2}},
    {"AxisMajorTickLabelOptions", {kGermanLines + 214, 2}},
    {"AxisMinorTickLabelTexts", {kGermanLines + 216, 2}},
    {"AxisMinorTickLabelStyle", {kGermanLines + 218, 2}},
    {"AxisMinorTickLabelBackground", {kGermanLines + 220, 2}},
    {"AxisMinorTickLabelOptions", {kGermanLines + 222, 2}},
    {"LegendTexts", {kGermanLines + 224, 1}},
    {"LegendStyle", {kGermanLines + 225, 3}},
    {"LegendBackground", {kGermanLines + 228, 2}},
    {"LegendOptions", {kGermanLines + 230, 6}},
    {"TitleText", {kGermanLines + 236, 3}},
    {"TitleStyle", {kGermanLines + 239, 2}},
    {"TitleSubStyle", {kGermanLines + 241, 2}},
    {"TitleBackground", {kGermanLines + 243, 3}},
    {"TitleOptions", {kGermanLines + 246, 2}},
    {"DropLineStyle", {kGermanLines + 248, 2}},
    {"DropLineReferencePoint", {kGermanLines + 250, 2}},
    {"DropLineReferenceLine", {kGermanLines + 252, 2}},
    {"DropLineReferenceSeries", {kGermanLines + 254, 2}},
    {"MovingAverage", {kGermanLines + 256, 2}},
    {"MovingAverageLineStyle", {kGermanLines + 258, 2}},
    {"MovingAverageOptions", {kGermanLines + 260, 2}},
    {"CurveFitting", {kGermanLines + 262, 2}},
    {"CurveFittingLineStyle", {kGermanLines + 264, 2}},
    {"CurveFittingOptions", {kGermanLines + 266, 2}},
    {"ErrorBars", {kGermanLines + 268, 2}},
    {"ErrorBarData", {kGermanLines + 270, 2}},
    {"ErrorBarStyle", {kGermanLines + 272, 2}},
    {"ErrorBarStyle2D", {kGermanLines + 274, 2}},
    {"AddArc", {kGermanLines + 276, 3}},
    {"AddArrow", {kGermanLines + 279, 2}},
    {"AddClipOval", {kGermanLines + 281, 2}},
    {"AddClipPolygon", {kGermanLines + 283, 2}},
    {"AddClipRect", {kGermanLines + 285, 2}},
    {"AddClipReset", {kGermanLines + 287, 1}},
    {"AddClipRoundRect", {kGermanLines + 288, 2}},
    {"AddClipSlice", {kGermanLines + 290, 2}},
    {"AddClipSmoothPolygon", {kGermanLines + 292, 2}},
    {"AddEllipse", {kGermanLines + 294, 2}},
    {"AddFrame", {kGermanLines + 296, 2}},
    {"AddLine", {kGermanLines + 298, 2}},
    {"AddOval", {kGermanLines + 300, 3}},
    {"AddPath", {kGermanLines + 303, 6}},
    {"AddPicture", {kGermanLines + 309, 4}},
    {"AddPolygon", {kGermanLines + 313, 2}},
    {"AddPolyline", {kGermanLines + 315, 2}},
    {"AddRect", {kGermanLines + 317, 2}},
    {"AddRoundFrame", {kGermanLines + 319, 2}},
    {"AddRoundRect", {kGermanLines + 321, 2}},
    {"AddSlice", {kGermanLines + 323, 2}},
    {"AddSmoothPolygon", {kGermanLines + 325, 2}},
    {"AddSmoothPolyline", {kGermanLines + 327, 2}},
    {"AddSymbol", {kGermanLines + 329, 2}},
    {"AddText", {kGermanLines + 331, 2}},
    {"SendToClipboard", {kGermanLines + 333, 1}},
    {"SaveAsPICTFile", {kGermanLines + 334, 3}},
    {"SaveAsPDFFile", {kGermanLines + 337, 3}},
    {"SaveAsGIFFile", {kGermanLines + 340, 3}},
    {"SaveAsJPGFile", {kGermanLines + 343, 4}},
    {"SaveAsEMFFile", {kGermanLines + 347, 3}},
    {"SaveAsBMPFile", {kGermanLines + 350, 4}},
    {"SaveAsPNGFile", {kGermanLines + 354, 4}},
    {"SaveAsSVGFile", {kGermanLines + 358, 4}},
    {"SaveAsTIFFile", {kGermanLines + 362, 4}},
    {"DateTimeOptions", {kGermanLines + 366, 3}},
    {"SetDecimalPoint", {kGermanLines + 369, 2}},
    {"SetThousandsSep", {kGermanLines + 371, 3}},
}};

}  // namespace catalogue
