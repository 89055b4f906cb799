// Descriptions of the two-dimensional chart variants and the colour schemes.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

// Each inner brace pair is one paragraph and each literal in it one line, so the commas between
// literals carry the layout: without one, the compiler joins two neighbours into a single line.
// Here paragraphs of 1, 2, 1 and 3 lines give 3 x 2 + 3 = 9 line ends.
std::string getDescAreaChart2D() {
  return describe({
      {"The AreaChart2D() function draws two-dimensional area charts. In ChartData() the 1st data series gives the x-values and the 2nd the y-values of the first area, the 3rd and 4th series the x- and y-values of the second area, and so on."},
      {"As with one-dimensional area charts, the argument appearanceConstants adds symbols (\"appearanceConstants=symbol\"), a shadow (\"appearanceConstants=shadow\") and labels (\"appearanceConstants=label\") to the areas; these options combine freely, joined by a plus sign.",
       "Rotating (\"appearanceConstants=horizontal\") is not supported for two-dimensional charts, since swapping the data series in ChartData() does the same."},
      {"The 2nd argument fillAreaToAxis extends the fill to the x-axis and/or the y-axis; three options are available:"},
      {"     fillAreaToAxis=0: no fill to the axis (default)",
       "     fillAreaToAxis=1: fill to the x-axis",
       "     fillAreaToAxis=2: fill to the y-axis"},
  });
}

// The text is appended and not run through a formatter, so a percent sign stands single. The
// default in numbers: explodeOffset=20 lifts a segment of height 50 by 10.
std::string getDescPieChartExplodeDepths() {
  return describe({
      {"The PieChartExplodeDepths() function moves segments of a 3D pie chart vertically upwards; for 2D pie charts it is ignored."},
      {"The 1st argument explodeOffset is the size of the offset, in percent of the segment height; when no offset value is given, segments are offset by 20% of the segment height (\"explodeOffset=20\").",
       "The other arguments of the function define which segments are offset."},
      {"PieChartExplodes() and PieChartExplodeDepths() can each be given several times and combined, so that segments move radially outwards and/or vertically upwards."},
      {"Both functions should be listed after PieChart(); the general rule is that chart options always follow the chart function itself."},
  });
}

// The data series pair up as x and y: chart series n reads series 2n-1 and 2n, so the 3rd takes
// the 5th and 6th. The arguments are explained only through the reference to BarChart().
std::string getDescBarChart2D() {
  return describe({
      {"The BarChart2D() function draws bars along the x-axis (time axis). In ChartData() the first data series holds the x values (usually date/time values), the second the y values of the 1st chart series, the 3rd and 4th series the x and y values of the 2nd chart series, and so on."},
      {"BarChart2D() is set up exactly the same way as BarChart()."},
  });
}

// One date series plus the four price series of getDescCandlestickChart() in the same order make
// five, so each price stands one place later than there: the closing price is 4th here and 3rd
// there.
std::string getDescCandlestickChart2D() {
  return describe({
      {"The CandlestickChart2D() function depicts stock-market prices along a time axis; the five data series that it needs in ChartData() are the date/time values and the highest, lowest, closing and opening prices."},
      {"CandlestickChart2D() is set up exactly the same way as CandlestickChart()."},
  });
}

// The date series comes on top of the value series: highLow needs 1 + 2 = 3 series, highLowClose 4
// and highLowCloseOpen 5. highLowChartType is the 2nd argument here but the 3rd in
// getDescHighLowChart(), because doShiftIntervals, the 2nd one there, is left out.
std::string getDescHighLowChart2D() {
  return describe({
      {"The HighLowChart2D() function depicts value ranges along a time axis in several ways. At least three data series are needed: the date/time values as the 1st data series of ChartData(), the highest values as the 2nd and the lowest values as the 3rd."},
      {"Optionally the 2nd argument highLowChartType lets three values (\"highLowChartType=highLowClose\") or four values (\"highLowChartType=highLowCloseOpen\") be entered besides the two values of the default (\"highLowChartType=highLow\")."},
      {"HighLowChart2D() is set up the same way as HighLowChart() except that the argument \"doShiftIntervals\" is missing."},
  });
}

// The braces build an empty std::string without going through describe(); the result is a value
// like that of the other operations, so a caller can test it for emptiness but has no null to
// expect.
std::string getDescFillColorScheme() {
  return {};  // the colour schemes have no description
}

std::string getDescLineColorScheme() {
  return {};  // the colour schemes have no description
}

std::string getDescSymbolColorScheme() {
  return {};  // the colour schemes have no description
}

std::string getDescBorderColorScheme() {
  return {};  // the colour schemes have no description
}

#else

// From here on the names of the first half are defined again, and ZK_EDITION_GERMAN decides which
// set is compiled. An operation added to one half only is undefined in the other edition. Argument
// names are translated, fillAreaToAxis being bisZurAchseFüllen, while function names, constants
// such as symbol and the values 0 to 2 stay the same.
std::string getDescAreaChart2D() {
  return describe({
      {"Die Funktion AreaChart2D() zeichnet zweidimensionale Flächendiagramme. In ChartData() liefert die 1. Datenserie die x-Werte und die 2. die y-Werte der ersten Fläche, die 3. und 4. Serie die x- und y-Werte der zweiten Fläche, und so weiter."},
      {"Wie bei eindimensionalen Flächendiagrammen fügt das Argument darstellung den Flächen Symbole (\"darstellung=symbol\"), einen Schatten (\"darstellung=shadow\") und Beschriftungen (\"darstellung=label\") hinzu; diese Optionen lassen sich frei mit einem Pluszeichen kombinieren.",
       "Das Drehen (\"darstellung=horizontal\") wird bei zweidimensionalen Diagrammen nicht unterstützt, da das Vertauschen der Datenserien in ChartData() dasselbe bewirkt."},
      {"Das 2. Argument bisZurAchseFüllen dehnt die Füllung bis zur x-Achse und/oder y-Achse aus; drei Möglichkeiten stehen zur Verfügung:"},
      {"     bisZurAchseFüllen=0: keine Füllung bis zur Achse (Voreinstellung)",
       "     bisZurAchseFüllen=1: Füllung bis zur x-Achse",
       "     bisZurAchseFüllen=2: Füllung bis zur y-Achse"},
  });
}

// versatz takes the place of explodeOffset, with the same default of 20. Paragraphs of 1, 2, 1 and
// 1 lines give 3 x 2 + 1 = 7 line ends, as in the English text.
std::string getDescPieChartExplodeDepths() {
  return describe({
      {"Die Funktion PieChartExplodeDepths() versetzt Segmente eines 3D-Kreisdiagramms senkrecht nach oben; bei 2D-Kreisdiagrammen wird sie ignoriert."},
      {"Das 1. Argument versatz ist die Größe des Versatzes in Prozent der Segmenthöhe; ohne Versatzwert werden die Segmente um 20% der Segmenthöhe versetzt (\"versatz=20\").",
       "Die übrigen Argumente der Funktion legen fest, welche Segmente versetzt werden."},
      {"PieChartExplodes() und PieChartExplodeDepths() dürfen jeweils mehrmals angegeben und kombiniert werden, so dass sich Segmente radial nach außen und/oder senkrecht nach oben bewegen."},
      {"Beide Funktionen sollten nach PieChart() stehen; allgemein gilt, dass Diagrammoptionen immer der eigentlichen Diagrammfunktion folgen."},
  });
}

// The pairing of x and y series is the same as in the English text, since the order of data in
// ChartData() does not depend on the edition.
std::string getDescBarChart2D() {
  return describe({
      {"Die Funktion BarChart2D() zeichnet Balken entlang der x-Achse (Zeitachse). In ChartData() enthält die erste Datenserie die x-Werte (meist Datums- und Zeitwerte), die zweite die y-Werte der 1. Diagrammserie, die 3. und 4. Serie die x- und y-Werte der 2. Diagrammserie, und so weiter."},
      {"BarChart2D() ist genau wie BarChart() aufgebaut."},
  });
}

// The order highest, lowest, closing, opening has to match the German getDescCandlestickChart(),
// to which the text refers for everything but the date series.
std::string getDescCandlestickChart2D() {
  return describe({
      {"Die Funktion CandlestickChart2D() stellt Börsenkurse entlang einer Zeitachse dar; die fünf Datenserien, die sie in ChartData() braucht, sind die Datums- und Zeitwerte sowie Höchst-, Tiefst-, Schluss- und Eröffnungskurse."},
      {"CandlestickChart2D() ist genau wie CandlestickChart() aufgebaut."},
  });
}

// balkentyp is the 2nd argument here and the 3rd in the German getDescHighLowChart(), where
// intervalleVerschieben comes before it.
std::string getDescHighLowChart2D() {
  return describe({
      {"Die Funktion HighLowChart2D() stellt Wertebereiche entlang einer Zeitachse auf verschiedene Weise dar. Mindestens drei Datenserien werden gebraucht: die Datums- und Zeitwerte als 1. Datenserie von ChartData(), die Höchstwerte als 2. und die Tiefstwerte als 3."},
      {"Wahlweise lässt das 2. Argument balkentyp außer den zwei Werten der Voreinstellung (\"balkentyp=highLow\") drei Werte (\"balkentyp=highLowClose\") oder vier Werte (\"balkentyp=highLowCloseOpen\") eingeben."},
      {"HighLowChart2D() ist wie HighLowChart() aufgebaut, nur fehlt das Argument \"intervalleVerschieben\"."},
  });
}

// The four colour scheme operations are repeated in this half, although they hold no words to
// translate, because the other half is not compiled with it.
std::string getDescFillColorScheme() {
  return {};  // the colour schemes have no description
}

std::string getDescLineColorScheme() {
  return {};  // the colour schemes have no description
}

std::string getDescSymbolColorScheme() {
  return {};  // the colour schemes have no description
}

std::string getDescBorderColorScheme() {
  return {};  // the colour schemes have no description
}

#endif

}  // namespace Descriptions
