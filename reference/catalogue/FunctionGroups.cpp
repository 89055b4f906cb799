#include "FunctionGroups.h"

namespace catalogue {

// Members are the display texts of the functions, in the order the list shows them.
const FunctionGroups englishFunctionGroups = {
    "Axes,Backgrounds,Charts,Curve Fitting,Data,Drop Lines,Error Bars,Graphics Primitives,Grids,Layout,Legend,Miscellaneous,Moving Averages,Output,Styles,Title",
    {
        // Axes
        "AxisLabelBackground(),AxisLabelOptions(),AxisLabelStyle(),AxisLabelText(),AxisLine(),AxisMajorTickLabelBackground(),AxisMajorTickLabelOptions(),AxisMajorTickLabelStyle(),AxisMajorTickLabelTexts(),AxisMajorTicks(),AxisMinorTickLabelBackground(),AxisMinorTickLabelOptions(),AxisMinorTickLabelStyle(),AxisMinorTickLabelTexts(),AxisMinorTicks(),AxisOptions(),Scaling(),ScalingOptions()",
        // Backgrounds
        "Background(),BackgroundPict(),ChartBackground(),ChartBackgroundPict()",
        // Charts
        "AreaChart(),AreaChart2D(),AreaChartOptions(),BarChart(),BarChart2D(),BarChartOptions(),BoxPlot(),BoxPlotOptions(),BubbleChart(),BubbleChart2D(),BubbleChartOptions(),CandlestickChart(),CandlestickChart2D(),GanttChart(),HighLowChart(),HighLowChart2D(),Histogram(),HistogramOptions(),HistogramRange(),LineChart(),LineChart2D(),PieChart(),PieChartAuxLines(),PieChartCenterLabelBackground(),PieChartCenterLabelStyle(),PieChartCenterLabelText(),PieChartExplodeDepths(),PieChartExplodes(),PieChartInnerLabelBackground(),PieChartInnerLabelStyle(),PieChartInnerLabelTexts(),PieChartLabelOptions(),PolarChart(),PolarChartOptions(),RadarChart(),RadarChartOptions(),ScatterChart(),ScatterChart2D()",
        // Curve Fitting
        "CurveFitting(),CurveFittingLineStyle(),CurveFittingOptions()",
        // Data
        "ChartData(),ChartDataLowerLimits(),ChartDataOptions(),ChartDataRead(),ChartDataUpperLimits(),ChartDataWrite()",
        // Drop Lines
        "DropLineStyle(),DropLineReferenceLine(),DropLineReferencePoint(),DropLineReferenceSeries()",
        // Error Bars
        "ErrorBarData(),ErrorBars(),ErrorBarStyle(),ErrorBarStyle2D()",
        // Graphics Primitives
        "AddArc(),AddArrow(),AddClipOval(),AddClipPolygon(),AddClipRect(),AddClipReset(),AddClipRoundRect(),AddClipSlice(),AddClipSmoothPolygon(),AddEllipse(),AddFrame(),AddLine(),AddOval(),AddPath(),AddPicture(),AddPolygon(),AddPolyline(),AddRect(),AddRoundFrame(),AddRoundRect(),AddSlice(),AddSmoothPolygon(),AddSmoothPolyline(),AddSymbol(),AddText()",
        // Grids
        "GridFrame(),GridLocation(),MajorGridLineColors(),MajorGridLinePatterns(),MajorGridLineWidths(),MajorGridStripeColors(),MajorGridStripePatterns(),MinorGridLineColors(),MinorGridLinePatterns(),MinorGridLineWidths(),MinorGridStripeColors(),MinorGridStripePatterns()",
        // Layout
        "CloseChart(),CloseDrawing(),CloseView(),OpenChart(),OpenDrawing(),OpenView()",
        // Legend
        "LegendBackground(),LegendOptions(),LegendStyle(),LegendTexts()",
        // Miscellaneous
        "DateTimeOptions(),SetDecimalPoint(),SetThousandsSep()",
        // Moving Averages
        "MovingAverage(),MovingAverageLineStyle(),MovingAverageOptions()",
        // Output
        "SaveAsBMPFile(),SaveAsEMFFile(),SaveAsGIFFile(),SaveAsJPGFile(),SaveAsPDFFile(),SaveAsPICTFile(),SaveAsPNGFile(),SaveAsSVGFile(),SaveAsTIFFile(),SendToClipboard()",
        // Styles
        "ArrowStyle(),BorderColorScheme(),BorderStyle(),FillColorScheme(),FillStyle(),LabelBackground(),LabelOptions(),LabelStyle(),LabelTexts(),LineColorScheme(),LineStyle(),PictureStyle(),ShadowStyle(),SymbolColorScheme(),SymbolStyle()",
        // Title
        "TitleBackground(),TitleOptions(),TitleStyle(),TitleSubStyle(),TitleText()",
    },
};

// The same member lists, each with its group, with the groups in the order of their German names.
const FunctionGroups germanFunctionGroups = {
    "Achsen,Ausgabe,Daten,Diagramme,Diverses,Fehlerbalken,Gleitende Durchschnitte,Grafische Basisfunktionen,Hilfslinien,Hintergrund,Kurvenanpassung,Layout,Legende,Raster,Stile,Titel",
    {
        // Achsen
        "AxisLabelBackground(),AxisLabelOptions(),AxisLabelStyle(),AxisLabelText(),AxisLine(),AxisMajorTickLabelBackground(),AxisMajorTickLabelOptions(),AxisMajorTickLabelStyle(),AxisMajorTickLabelTexts(),AxisMajorTicks(),AxisMinorTickLabelBackground(),AxisMinorTickLabelOptions(),AxisMinorTickLabelStyle(),AxisMinorTickLabelTexts(),AxisMinorTicks(),AxisOptions(),Scaling(),ScalingOptions()",
        // Ausgabe
        "SaveAsBMPFile(),SaveAsEMFFile(),SaveAsGIFFile(),SaveAsJPGFile(),SaveAsPDFFile(),SaveAsPICTFile(),SaveAsPNGFile(),SaveAsSVGFile(),SaveAsTIFFile(),SendToClipboard()",
        // Daten
        "ChartData(),ChartDataLowerLimits(),ChartDataOptions(),ChartDataRead(),ChartDataUpperLimits(),ChartDataWrite()",
        // Diagramme
        "AreaChart(),AreaChart2D(),AreaChartOptions(),BarChart(),BarChart2D(),BarChartOptions(),BoxPlot(),BoxPlotOptions(),BubbleChart(),BubbleChart2D(),BubbleChartOptions(),CandlestickChart(),CandlestickChart2D(),GanttChart(),HighLowChart(),HighLowChart2D(),Histogram(),HistogramOptions(),HistogramRange(),LineChart(),LineChart2D(),PieChart(),PieChartAuxLines(),PieChartCenterLabelBackground(),PieChartCenterLabelStyle(),PieChartCenterLabelText(),PieChartExplodeDepths(),PieChartExplodes(),PieChartInnerLabelBackground(),PieChartInnerLabelStyle(),PieChartInnerLabelTexts(),PieChartLabelOptions(),PolarChart(),PolarChartOptions(),RadarChart(),RadarChartOptions(),ScatterChart(),ScatterChart2D()",
        // Diverses
        "DateTimeOptions(),SetDecimalPoint(),SetThousandsSep()",
        // Fehlerbalken
        "ErrorBarData(),ErrorBars(),ErrorBarStyle(),ErrorBarStyle2D()",
        // Gleitende Durchschnitte
        "MovingAverage(),MovingAverageLineStyle(),MovingAverageOptions()",
        // Grafische Basisfunktionen
        "AddArc(),AddArrow(),AddClipOval(),AddClipPolygon(),AddClipRect(),AddClipReset(),AddClipRoundRect(),AddClipSlice(),AddClipSmoothPolygon(),AddEllipse(),AddFrame(),AddLine(),AddOval(),AddPath(),AddPicture(),AddPolygon(),AddPolyline(),AddRect(),AddRoundFrame(),AddRoundRect(),AddSlice(),AddSmoothPolygon(),AddSmoothPolyline(),AddSymbol(),AddText()",
        // Hilfslinien
        "DropLineStyle(),DropLineReferenceLine(),DropLineReferencePoint(),DropLineReferenceSeries()",
        // Hintergrund
        "Background(),BackgroundPict(),ChartBackground(),ChartBackgroundPict()",
        // Kurvenanpassung
        "CurveFitting(),CurveFittingLineStyle(),CurveFittingOptions()",
        // Layout
        "CloseChart(),CloseDrawing(),CloseView(),OpenChart(),OpenDrawing(),OpenView()",
        // Legende
        "LegendBackground(),LegendOptions(),LegendStyle(),LegendTexts()",
        // Raster
        "GridFrame(),GridLocation(),MajorGridLineColors(),MajorGridLinePatterns(),MajorGridLineWidths(),MajorGridStripeColors(),MajorGridStripePatterns(),MinorGridLineColors(),MinorGridLinePatterns(),MinorGridLineWidths(),MinorGridStripeColors(),MinorGridStripePatterns()",
        // Stile
        "ArrowStyle(),BorderColorScheme(),BorderStyle(),FillColorScheme(),FillStyle(),LabelBackground(),LabelOptions(),LabelStyle(),LabelTexts(),LineColorScheme(),LineStyle(),PictureStyle(),ShadowStyle(),SymbolColorScheme(),SymbolStyle()",
        // Titel
        "TitleBackground(),TitleOptions(),TitleStyle(),TitleSubStyle(),TitleText()",
    },
};

}  // namespace catalogue
