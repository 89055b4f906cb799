// Descriptions of the chart background picture, the grids, the scaling and the axes.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

// The text explains only the limit to the grid area and leaves planeIndex to ChartBackground() and
// the picture source to BackgroundPict(). It depends on both of those descriptions staying
// complete.
std::string getDescChartBackgroundPict() {
  return describe({
      {"ChartBackgroundPict() defines a picture background limited to the grid area. Its 1st argument planeIndex is the same as that of ChartBackground(); the other arguments, sourceType and sourceName, are described with the BackgroundPict() function."},
  });
}

// Colors and patterns share this text; the line width getter repeats its three groups and adds a
// fourth. As an example of the periodic rule, three colors on five grid lines are used in the
// order 1, 2, 3, 1, 2.
std::string getDescMajorGridLineColors() {
  // A single direction needs both directionAxis and distributionAxis; leaving out both addresses
  // all grid lines. The text makes no statement about giving just one of them.
  return describe({
      {"Grid lines can be defined differently in color, pattern and line width; when there are more grid lines than defined line widths, colors or patterns, the defined values are repeated periodically."},
      {"Grid lines are suppressed by a line width of zero. When neither the directional axis nor the distribution axis is given, the functions apply to all grid lines, for 2-dimensional cartesian charts to both the horizontal and the vertical ones; one particular grid direction is addressed by giving both arguments directionAxis and distributionAxis."},
      {"For 3-dimensional bar and Gantt charts the axis constant \"z\" is available in addition; the z-axis points in the direction of the viewer."},
  });
}

std::string getDescMajorGridLinePatterns() {
  return getDescMajorGridLineColors();
}

// This getter does not forward, because the sentence on dash patterns concerns the width functions
// alone. The first three groups are copies of those in getDescMajorGridLineColors(), so an edit to
// the common rules has to be made in both places.
std::string getDescMajorGridLineWidths() {
  return describe({
      {"Grid lines can be defined differently in color, pattern and line width; when there are more grid lines than defined line widths, colors or patterns, the defined values are repeated periodically."},
      {"Grid lines are suppressed by a line width of zero. When neither the directional axis nor the distribution axis is given, the functions apply to all grid lines, for 2-dimensional cartesian charts to both the horizontal and the vertical ones; one particular grid direction is addressed by giving both arguments directionAxis and distributionAxis."},
      {"For 3-dimensional bar and Gantt charts the axis constant \"z\" is available in addition; the z-axis points in the direction of the viewer."},
      {"A dash pattern can be given to the grid line width by adding a list of dash lengths and gaps."},
  });
}

// For the minor grid the width getter holds the text and the color and pattern getters forward to
// it, whereas for the major grid the text sits in the color getter. Look for the describe() call
// before editing.
std::string getDescMinorGridLineWidths() {
  // The condition ties in with getDescScaling(): the default there is one minor interval, so a
  // chart shows no minor grid until a number such as 2 is set, whatever widths, colors or patterns
  // are defined.
  return describe({
      {"The minor grid functions work the same way as the major grid functions; the minor grid is only activated by a minor interval number greater than 1 in the Scaling() function (see section Axes)."},
  });
}

std::string getDescMinorGridLineColors() {
  return getDescMinorGridLineWidths();
}

std::string getDescMinorGridLinePatterns() {
  return getDescMinorGridLineWidths();
}

// One text covers all four stripe getters, major and minor, colors and patterns. It refers to the
// grid line functions for the details, so the rule of periodic repetition is not stated again
// here.
std::string getDescMajorGridStripeColors() {
  return describe({
      {"Grid stripes can be used instead of grid lines or together with them; the grid stripe functions are set up the same way as the grid line functions."},
  });
}

std::string getDescMajorGridStripePatterns() {
  return getDescMajorGridStripeColors();
}

// Minor stripes forward to the major stripe text and not to the minor grid text. The sentence
// about the minor interval number therefore does not appear under them.
std::string getDescMinorGridStripeColors() {
  return getDescMajorGridStripeColors();
}

std::string getDescMinorGridStripePatterns() {
  return getDescMajorGridStripeColors();
}

// The plane constants depend on the kind of chart: xy and all for 2-dimensional charts, with xz
// and yz added for 3-dimensional bar and Gantt charts. The same sentence stands in
// getDescGridLocation(), so a new plane constant has to be entered in both.
std::string getDescGridFrame() {
  return describe({
      {"GridFrame() adds a frame around the grid whose width, color and pattern can be varied. For 2-dimensional charts the 1st argument planeIndex takes the constant \"xy\" or \"all\"; for 3-dimensional bar and Gantt charts the plane constants \"xz\" and \"yz\" are available in addition; the z-axis points in the direction of the viewer."},
  });
}

// The three values of gridLocation act on different things: back, the default, and front choose
// the drawing order, while none removes the grids altogether.
std::string getDescGridLocation() {
  return describe({
      {"For 2-dimensional charts the 1st argument planeIndex takes the constant \"xy\" or \"all\"; for 3-dimensional bar and Gantt charts the plane constants \"xz\" and \"yz\" are available in addition; the z-axis points in the direction of the viewer. By default the grid always lies in the background of a chart (\"gridLocation=back\"); \"gridLocation=front\" places it in the foreground and \"gridLocation=none\" suppresses all grids."},
  });
}

// The groups follow the order of the arguments and mostly name them by number: 2nd, 3rd and 4th,
// 5th and 6th. Inserting an argument into Scaling() would shift these numbers, and they would have
// to be corrected by hand in both languages.
std::string getDescScaling() {
  // Example for the interval counts: a linear scale from 0 to 100 without a number of major
  // intervals is divided into four, with major ticks at 0, 25, 50, 75 and 100. With
  // numOfMinorIntervals=5 each minor interval is 5 wide, which puts four minor ticks between two
  // major ones; with 1 there are none.
  return describe({
      {"Scaling() defines the type of scaling, the number of subdivisions and the scaling range; when no scaling function is used, a suitable linear scaling is computed automatically."},
      {"The 2nd argument type chooses linear (\"type=linear\"), percent (\"type=percent\") or logarithmic scaling (\"type=log\"); without a type, linear scaling is used."},
      {"The 3rd and 4th arguments define a minimum and a maximum scaling value; dates and/or times can be used as minimum and maximum (time axis); a minimum or maximum that is not given is sought automatically."},
      {"The 5th and 6th arguments control the numbers of major and minor intervals. The number of minor intervals counts the intervals within one major interval: five minor intervals in each major interval are set with \"numOfMinorIntervals=5\", and no minor tick marks with \"numOfMinorIntervals=1\", the default. Without a number of major intervals the scaling is divided into four major intervals."},
      {"The arguments logBaseValue and useEquidistantLogScaling serve logarithmic scaling only. logBaseValue sets the base of the logarithm; without it the decimal logarithm is used (\"logBaseValue=10\"). With \"useEquidistantLogScaling=on\" only scaling values that are a multiple of the base are used, for base 10 values such as 0.01, 0.1, 1, 10, 100, 1000 and so on."},
  });
}

// Each group describes one switch and names it both by number and by argument name, so the two
// have to be kept in step. As an example for useIntegersOnly, the values 0, 0.5, 1, 1.5 and 2 are
// reduced to 0, 1 and 2.
std::string getDescScalingOptions() {
  return describe({
      {"Switching the 2nd argument on (\"doReverseScaling=on\") reverses the direction of the scaling: the x-axis then increases from right to left instead of from left to right, and the y-axis correspondingly from top to bottom."},
      {"Switching the 3rd argument on (\"useIntegersOnly=on\") suppresses scaling values that are not whole numbers, which helps with integral values such as frequency distributions."},
      {"Setting the 4th argument on (\"hideZeroLabel=on\") hides the scaling label of the value 0, which can help when the scaling labels crowd together where the x- and y-axis intersect."},
  });
}

// The defaults, black and 1 pixel, are written out in the text and not read from a setting. If the
// axis line gets other defaults, this sentence has to be edited too.
std::string getDescAxisLine() {
  return describe({
      {"AxisLine() controls the appearance of the axis lines. By default they are black and 1 pixel wide; the arguments width, color and pattern vary line width, color and pattern."},
  });
}

// The text names both tick functions and gives both default lengths, five and three pixels, so
// that getDescAxisMinorTicks() can return it unchanged. Taking out the minor values would leave
// that getter without them.
std::string getDescAxisMajorTicks() {
  return describe({
      {"AxisMajorTicks() and AxisMinorTicks() control the appearance of the major and minor tick marks. The arguments width, color and pattern vary line width, color and pattern; the arguments length and location control the length (in pixels) and the alignment of the tick marks. Tick marks lie inside the chart (\"location=in\"), outside the chart (\"location=out\") or half inside and half outside (\"location=center\"). By default major tick marks are five pixels long and minor ones three."},
  });
}

std::string getDescAxisMinorTicks() {
  return getDescAxisMajorTicks();
}

// The two groups are easily confused: axisLocation decides whether the axes are drawn behind or in
// front of the chart, while doShiftAxis moves them to the opposite side. Either can be set without
// the other.
std::string getDescAxisOptions() {
  return describe({
      {"The 2nd argument axisLocation places the axes behind the chart (\"axisLocation=back\") or in front of it (\"axisLocation=front\"), the latter being useful for polar and radar charts, for example; \"axisLocation=none\" suppresses the axes completely."},
      {"Switching the 3rd argument on (\"doShiftAxis=on\") moves the axes to the opposite side: the x-axis from bottom to top, the y-axis from left to right."},
  });
}

// The two groups keep cartesian charts apart from polar and radar charts, because the same format
// specifier gives different output: the axis index on cartesian and radar charts, the angle in
// degrees on polar ones.
std::string getDescAxisLabelText() {
  // The bars in "|u|" are part of the specifier the reader types and have to stay. With three
  // texts on a radar chart of eight axes, the texts are assigned in the order 1, 2, 3, 1, 2, 3, 1,
  // 2.
  return describe({
      {"AxisLabelText() gives axes a label. Texts of several lines are made by inserting a line feed \"\\n\". When the text contains a format specifier, for example \"|u|\", the axis index is shown, \"1\" for the x-axis and \"2\" for the y-axis. Texts with format specifiers are discussed with the LabelTexts() function in the Styles section."},
      {"For polar and radar charts several texts can be given, assigned to the individual axes; fewer texts than axes are repeated periodically. A format specifier writes the angle in degrees on polar charts and the axis index on radar charts. On polar and radar charts \"axisIndex=1\" or \"axisIndex=x\" must be set; all other axis indices are ignored."},
  });
}

// The four attributes are only listed here, as in getDescAxisMajorTickLabelStyle(); both rely on
// the LabelStyle() description. A renamed attribute has to be changed in each of these texts.
std::string getDescAxisLabelStyle() {
  return describe({
      {"AxisLabelStyle() defines a text style for axis labels. The attributes orientation, maxWidth, maxHeight and ellipsisPosition are discussed with the LabelStyle() function in the Styles section."},
  });
}

std::string getDescAxisLabelBackground() {
  return describe({
      {"AxisLabelBackground() designs the background of the axis label; its color, pattern, border and shadow can be varied."},
  });
}

// The defaults differ by axis, bottomCenter for x and centerLeft for y, and location has no effect
// on polar and radar charts. The offsets are described without that exception.
std::string getDescAxisLabelOptions() {
  // The signs follow screen directions and not the mathematical y-axis: a vOffset of 10 moves the
  // label down and -10 moves it up, while an hOffset of 10 moves it to the right. The tick label
  // options state the same rule and have to agree.
  return describe({
      {"AxisLabelOptions() controls the position of the axis label; the argument location chooses among nine predefined positions."},
      {"By default the x-axis is labeled in the center below the axis line (\"location=bottomCenter\") and the y-axis in the center left of the axis line (\"location=centerLeft\"). On polar and radar charts the axis labels always lie outside the chart and location is ignored."},
      {"The arguments hOffset and vOffset finely adjust the position of the label: positive offset values move it down and to the right, negative values up and to the left."},
  });
}

// Texts are assigned to the tick marks in order and start again when they run out: two texts A and
// B on five major ticks give A, B, A, B, A. A single text with a specifier such as "|f1|"
// therefore serves each tick mark, which shows its own value in that format.
std::string getDescAxisMajorTickLabelTexts() {
  return describe({
      {"By default the scaling texts are the scaling values themselves. AxisMajorTickLabelTexts() sets the label texts of the major tick marks, an individual text for each tick mark; when there are more major tick marks than texts, the texts are repeated periodically. A format specifier in the text, for example \"|f1|\", formats the scaling value accordingly; texts with format specifiers are discussed with the function LabelTexts() in the Styles section. Texts of several lines are made by entering a line feed \"\\n\"."},
  });
}

std::string getDescAxisMajorTickLabelStyle() {
  return describe({
      {"AxisMajorTickLabelStyle() varies the text style of the scaling labels. The attributes orientation, maxWidth, maxHeight and ellipsisPosition are discussed with the LabelStyle() function in the Styles section."},
  });
}

std::string getDescAxisMajorTickLabelBackground() {
  return describe({
      {"AxisMajorTickLabelBackground() adds a background to the tick mark labels; its color, pattern, border and shadow can be varied."},
  });
}

// location here takes in, out or center, as for the tick marks themselves, and not one of the nine
// positions that getDescAxisLabelOptions() offers. The argument has the same name but different
// values.
std::string getDescAxisMajorTickLabelOptions() {
  // labelEveryNthTickMark is the step and startAtTickMark the first labeled tick, counted from 1.
  // With 2 and 3 on an axis of ten major ticks the labels stand at 3, 5, 7 and 9; swapping the two
  // values would label 2, 5 and 8.
  return describe({
      {"AxisMajorTickLabelOptions() positions and finely adjusts the scaling labels. The argument location puts the labels inside the chart (\"location=in\"), outside the chart (\"location=out\") or directly on the axis line (\"location=center\"). The arguments hOffset and vOffset finely adjust their location: positive offset values move the labels down and to the right, negative values up and to the left."},
      {"The arguments labelEveryNthTickMark and startAtTickMark suppress scaling labels: to label the 3rd, 5th, 7th tick mark and so on, they are set to 2 and 3 respectively."},
  });
}

// The text is kept general because the style and background getters for minor tick labels return
// it as well. It refers to the major functions for the details, so changes to those descriptions
// apply here without an edit.
std::string getDescAxisMinorTickLabelTexts() {
  return describe({
      {"The functions for labeling and designing the minor tick marks work exactly the same way as the functions for labeling the major tick marks."},
  });
}

std::string getDescAxisMinorTickLabelStyle() {
  return getDescAxisMinorTickLabelTexts();
}

std::string getDescAxisMinorTickLabelBackground() {
  return getDescAxisMinorTickLabelTexts();
}

// This getter cannot forward, since it has to add the argument that the major function lacks. Its
// first group is a copy of the text in getDescAxisMinorTickLabelTexts(), so a change to that
// sentence has to be made twice.
std::string getDescAxisMinorTickLabelOptions() {
  // Example with three minor ticks in each major interval, a step of 2 and a start of 1: with "on"
  // the count restarts, and the 1st and 3rd tick of each interval are labeled. With "off" it runs
  // on, so ticks 1, 3, 5 and 7 of the whole scale are labeled, and in the second interval that is
  // only the middle one.
  return describe({
      {"The functions for labeling and designing the minor tick marks work exactly the same way as the functions for labeling the major tick marks."},
      {"Unlike AxisMajorTickLabelOptions(), AxisMinorTickLabelOptions() has the additional argument repeatLabelPattern. By default (\"repeatLabelPattern=on\") the label pattern of the minor tick mark texts, defined by labelEveryNthTickMark and startAtTickMark, is reset at every major tick mark and starts again from the beginning; with \"repeatLabelPattern=off\" the pattern is not repeated but runs through the entire scaling regardless of the major tick marks. This helps with weekly scalings, for example, where the minor scaling (week) does not exactly match the major scaling (year, quarter or month)."},
  });
}

#else

// The German counterparts of the grid, scaling and axis getters start here under the same function
// names. Forwarding and grouping differ from the English branch in a few places, so an edit should
// follow the calls in the branch being changed.
std::string getDescChartBackgroundPict() {
  return describe({
      {"ChartBackgroundPict() legt einen Bildhintergrund fest, der auf die Rasterfläche begrenzt ist. Sein 1. Argument ebenenindex ist dasselbe wie bei ChartBackground(); die übrigen Argumente, quelle und name, werden bei der Funktion BackgroundPict() beschrieben."},
  });
}

// All three major grid line getters of the German edition return this text. Its second group
// therefore also holds the sentence on dash patterns, which the English branch keeps apart.
std::string getDescMajorGridLineColors() {
  return describe({
      {"Rasterlinien können in Farbe, Muster und Linienbreite unterschiedlich festgelegt werden; gibt es mehr Rasterlinien als festgelegte Linienbreiten, Farben oder Muster, wiederholen sich die festgelegten Werte periodisch."},
      {"Rasterlinien werden durch eine Linienbreite von null unterdrückt. Ist weder die Richtungsachse noch die Verteilungsachse angegeben, gelten die Funktionen für alle Rasterlinien, bei 2-dimensionalen kartesischen Diagrammen für die waagrechten und die senkrechten; eine bestimmte Rasterrichtung wird angesprochen, indem beide Argumente richtungsachse und verteilungsachse angegeben werden. Eine Liste von Strichlängen und Lücken nach der Linienbreite ergibt ein Strichmuster."},
      {"Für 3-dimensionale Balken- und Gantt-Diagramme steht zusätzlich die Achsenkonstante \"z\" zur Verfügung; die z-Achse zeigt zum Betrachter."},
  });
}

std::string getDescMajorGridLinePatterns() {
  return getDescMajorGridLineColors();
}

// In English this getter has a text of its own; here it forwards, so the dash pattern sentence is
// also shown under the colors and patterns. Moving that sentence out of the shared text would need
// a separate describe() call here.
std::string getDescMajorGridLineWidths() {
  return getDescMajorGridLineColors();
}

// As in English, the width getter holds the text of the minor grid, and the minor grid depends on
// a number of minor intervals greater than 1, set by feinintervallAnzahl in Scaling().
std::string getDescMinorGridLineWidths() {
  return describe({
      {"Die Funktionen des feinen Rasters arbeiten wie die des groben Rasters; das feine Raster wird erst durch eine Anzahl feiner Intervalle größer als 1 in der Funktion Scaling() eingeschaltet (siehe Abschnitt Achsen)."},
  });
}

std::string getDescMinorGridLineColors() {
  return getDescMinorGridLineWidths();
}

std::string getDescMinorGridLinePatterns() {
  return getDescMinorGridLineWidths();
}

// This text also serves the four stripe getters, minor ones included, so it must not speak of the
// major grid alone.
std::string getDescMajorGridStripeColors() {
  return describe({
      {"Rasterstreifen können statt der Rasterlinien oder zusammen mit ihnen verwendet werden; die Funktionen der Rasterstreifen sind wie die der Rasterlinien aufgebaut."},
  });
}

std::string getDescMajorGridStripePatterns() {
  return getDescMajorGridStripeColors();
}

std::string getDescMinorGridStripeColors() {
  return getDescMajorGridStripeColors();
}

std::string getDescMinorGridStripePatterns() {
  return getDescMajorGridStripeColors();
}

// The frame and the plane constants stand in two groups here, in one group in English. The second
// group is repeated word for word at the start of getDescGridLocation() below.
std::string getDescGridFrame() {
  return describe({
      {"GridFrame() fügt einen Rahmen um das Raster hinzu, dessen Breite, Farbe und Muster verändert werden können."},
      {"Bei 2-dimensionalen Diagrammen nimmt das 1. Argument ebenenindex die Konstante \"xy\" oder \"all\"; bei 3-dimensionalen Balken- und Gantt-Diagrammen stehen zusätzlich die Ebenenkonstanten \"xz\" und \"yz\" zur Verfügung; die z-Achse zeigt zum Betrachter."},
  });
}

// The argument is rasterposition, but back, front and none remain English constants. The case none
// has a group of its own, which makes three groups against one in the English branch.
std::string getDescGridLocation() {
  return describe({
      {"Bei 2-dimensionalen Diagrammen nimmt das 1. Argument ebenenindex die Konstante \"xy\" oder \"all\"; bei 3-dimensionalen Balken- und Gantt-Diagrammen stehen zusätzlich die Ebenenkonstanten \"xz\" und \"yz\" zur Verfügung; die z-Achse zeigt zum Betrachter."},
      {"Voreingestellt liegt das Raster immer im Hintergrund eines Diagramms (\"rasterposition=back\"); \"rasterposition=front\" legt es in den Vordergrund."},
      {"\"rasterposition=none\" unterdrückt alle Raster."},
  });
}

// The argument numbers are the same as in English, while the names are translated:
// feinintervallAnzahl for numOfMinorIntervals, logBasis for logBaseValue. Both the numbers and the
// names have to be checked when the argument list changes.
std::string getDescScaling() {
  // One argument name, äquidistanteLogSkala, contains an umlaut. Unlike a damaged letter in
  // running text, a damaged letter here would show the reader an argument name that does not
  // match.
  return describe({
      {"Scaling() legt die Art der Skalierung, die Anzahl der Unterteilungen und den Skalenbereich fest; wird keine Skalierungsfunktion verwendet, wird automatisch eine passende lineare Skalierung berechnet."},
      {"Das 2. Argument typ wählt lineare (\"typ=linear\"), prozentuale (\"typ=percent\") oder logarithmische Skalierung (\"typ=log\"); ohne Typ wird linear skaliert."},
      {"Das 3. und 4. Argument legen einen kleinsten und einen größten Skalenwert fest; auch Datums- und/oder Zeitangaben können als Minimum und Maximum dienen (Zeitachse); ein nicht angegebenes Minimum oder Maximum wird automatisch gesucht."},
      {"Das 5. und 6. Argument steuern die Anzahl der groben und feinen Intervalle. Die Anzahl der feinen Intervalle zählt die Intervalle innerhalb eines groben Intervalls: fünf feine Intervalle in jedem groben werden mit \"feinintervallAnzahl=5\" eingestellt, keine feinen Teilstriche mit \"feinintervallAnzahl=1\", der Voreinstellung. Ohne Anzahl grober Intervalle wird die Skala in vier grobe Intervalle geteilt."},
      {"Die Argumente logBasis und äquidistanteLogSkala dienen nur der logarithmischen Skalierung. logBasis legt die Basis des Logarithmus fest; ohne sie wird der dekadische Logarithmus verwendet (\"logBasis=10\"). Mit \"äquidistanteLogSkala=on\" werden nur Skalenwerte verwendet, die ein Vielfaches der Basis sind, bei Basis 10 Werte wie 0.01, 0.1, 1, 10, 100, 1000 und so weiter."},
  });
}

// The switches are skalaUmkehren, nurGanzzahlen and nullAusblenden, in the positions 2 to 4. The
// value that turns them on is still written "on".
std::string getDescScalingOptions() {
  return describe({
      {"Das Einschalten des 2. Arguments (\"skalaUmkehren=on\") kehrt die Richtung der Skala um: die x-Achse wächst dann von rechts nach links statt von links nach rechts, die y-Achse entsprechend von oben nach unten."},
      {"Das Einschalten des 3. Arguments (\"nurGanzzahlen=on\") unterdrückt Skalenwerte, die keine ganzen Zahlen sind, was bei ganzzahligen Werten wie Häufigkeitsverteilungen hilft."},
      {"Das Einschalten des 4. Arguments (\"nullAusblenden=on\") blendet die Skalenbeschriftung des Wertes 0 aus, was hilft, wenn sich die Beschriftungen am Schnittpunkt von x- und y-Achse drängen."},
  });
}

std::string getDescAxisLine() {
  return describe({
      {"AxisLine() steuert das Aussehen der Achsenlinien. Voreingestellt sind sie schwarz und 1 Pixel breit; die Argumente strichstärke, farbe und muster verändern Linienbreite, Farbe und Muster."},
  });
}

// As in English, the text covers major and minor tick marks with their default lengths, because
// the getter below returns it for the minor ones.
std::string getDescAxisMajorTicks() {
  return describe({
      {"AxisMajorTicks() und AxisMinorTicks() steuern das Aussehen der groben und feinen Teilstriche. Die Argumente strichstärke, farbe und muster verändern Linienbreite, Farbe und Muster; die Argumente länge und platzierung steuern die Länge (in Pixeln) und die Ausrichtung der Teilstriche. Teilstriche liegen innerhalb des Diagramms (\"platzierung=in\"), außerhalb (\"platzierung=out\") oder halb innen und halb außen (\"platzierung=center\"). Voreingestellt sind grobe Teilstriche fünf Pixel und feine drei Pixel lang."},
  });
}

std::string getDescAxisMinorTicks() {
  return getDescAxisMajorTicks();
}

std::string getDescAxisOptions() {
  return describe({
      {"Das 2. Argument achsenposition legt die Achsen hinter das Diagramm (\"achsenposition=back\") oder davor (\"achsenposition=front\"), was zum Beispiel bei Polar- und Netzdiagrammen nützlich ist; \"achsenposition=none\" unterdrückt die Achsen ganz."},
      {"Das Einschalten des 3. Arguments (\"achseVerschieben=on\") verschiebt die Achsen auf die gegenüberliegende Seite: die x-Achse von unten nach oben, die y-Achse von links nach rechts."},
  });
}

// The index to set for polar and radar charts is given as achsenindex=1 or achsenindex=x; the
// second value is a constant and stays the same in both languages.
std::string getDescAxisLabelText() {
  return describe({
      {"AxisLabelText() gibt den Achsen eine Beschriftung. Mehrzeilige Texte entstehen durch Einfügen eines Zeilenvorschubs \"\\n\". Enthält der Text einen Formatbezeichner, etwa \"|u|\", wird der Achsenindex gezeigt, \"1\" für die x-Achse und \"2\" für die y-Achse. Texte mit Formatbezeichnern werden bei der Funktion LabelTexts() im Abschnitt Stile erklärt."},
      {"Bei Polar- und Netzdiagrammen können mehrere Texte angegeben werden, die den einzelnen Achsen zugeordnet werden; weniger Texte als Achsen wiederholen sich periodisch. Ein Formatbezeichner schreibt bei Polardiagrammen den Winkel in Grad und bei Netzdiagrammen den Achsenindex. Bei Polar- und Netzdiagrammen muss \"achsenindex=1\" oder \"achsenindex=x\" gesetzt sein; alle anderen Achsenindizes werden ignoriert."},
  });
}

// The reference to LabelStyle() is a group of its own here and returns with the same words in the
// style getters for major and minor tick labels. Renaming one of the four attributes means editing
// all three.
std::string getDescAxisLabelStyle() {
  return describe({
      {"AxisLabelStyle() legt einen Textstil für die Achsenbeschriftungen fest."},
      {"Die Attribute neigungswinkel, maxBreite, maxHöhe und auslassungsPosition werden bei der Funktion LabelStyle() im Abschnitt Stile erklärt."},
  });
}

std::string getDescAxisLabelBackground() {
  return describe({
      {"AxisLabelBackground() gestaltet den Hintergrund der Achsenbeschriftung; Farbe, Muster, Rahmen und Schatten können verändert werden."},
  });
}

// The argument platzierung stands for the English location, here with values such as bottomCenter
// and centerLeft. In the tick mark and tick label texts the same name takes in, out and center
// instead.
std::string getDescAxisLabelOptions() {
  return describe({
      {"AxisLabelOptions() steuert die Position der Achsenbeschriftung; das Argument platzierung wählt eine von neun vordefinierten Positionen."},
      {"Voreingestellt wird die x-Achse mittig unter der Achsenlinie (\"platzierung=bottomCenter\") und die y-Achse mittig links der Achsenlinie (\"platzierung=centerLeft\") beschriftet. Bei Polar- und Netzdiagrammen liegen die Achsenbeschriftungen immer außerhalb des Diagramms, und platzierung wird ignoriert."},
      {"Die Argumente hVersatz und vVersatz verfeinern die Position der Beschriftung: positive Werte verschieben sie nach unten und rechts, negative nach oben und links."},
  });
}

// The specifier "|f1|" and the typed \n are the same in both editions, so neither may be
// translated or adapted to German number notation.
std::string getDescAxisMajorTickLabelTexts() {
  return describe({
      {"Voreingestellt sind die Skalentexte die Skalenwerte selbst. AxisMajorTickLabelTexts() legt die Beschriftungstexte der groben Teilstriche fest, einen eigenen Text für jeden Teilstrich; gibt es mehr grobe Teilstriche als Texte, wiederholen sich die Texte periodisch. Ein Formatbezeichner im Text, etwa \"|f1|\", formatiert den Skalenwert entsprechend; Texte mit Formatbezeichnern werden bei der Funktion LabelTexts() im Abschnitt Stile erklärt. Mehrzeilige Texte entstehen durch Eingabe eines Zeilenvorschubs \"\\n\"."},
  });
}

std::string getDescAxisMajorTickLabelStyle() {
  return describe({
      {"AxisMajorTickLabelStyle() verändert den Textstil der Skalenbeschriftungen."},
      {"Die Attribute neigungswinkel, maxBreite, maxHöhe und auslassungsPosition werden bei der Funktion LabelStyle() im Abschnitt Stile erklärt."},
  });
}

std::string getDescAxisMajorTickLabelBackground() {
  return describe({
      {"AxisMajorTickLabelBackground() fügt den Beschriftungen der Teilstriche einen Hintergrund hinzu; Farbe, Muster, Rahmen und Schatten können verändert werden."},
  });
}

// The long names jederNtenMarkierungBeschriften and beginnBeiMarkierung stand for the step and the
// start. Their order matters for the closing word "bzw.", which assigns 2 to the first and 3 to
// the second.
std::string getDescAxisMajorTickLabelOptions() {
  return describe({
      {"AxisMajorTickLabelOptions() platziert die Skalenbeschriftungen und verfeinert ihre Lage. Das Argument platzierung legt die Beschriftungen innerhalb des Diagramms (\"platzierung=in\"), außerhalb (\"platzierung=out\") oder direkt auf die Achsenlinie (\"platzierung=center\"). Die Argumente hVersatz und vVersatz verfeinern ihre Lage: positive Werte verschieben die Beschriftungen nach unten und rechts, negative nach oben und links."},
      {"Die Argumente jederNtenMarkierungBeschriften und beginnBeiMarkierung unterdrücken Skalenbeschriftungen: um den 3., 5., 7. Teilstrich und so weiter zu beschriften, werden sie auf 2 bzw. 3 gesetzt."},
  });
}

// In this branch only the background getter forwards to this text, since the style getter has its
// own. An edit here therefore reaches fewer descriptions than the same edit in English.
std::string getDescAxisMinorTickLabelTexts() {
  return describe({
      {"Die Funktionen zur Beschriftung und Gestaltung der feinen Teilstriche arbeiten genau wie die Funktionen zur Beschriftung der groben Teilstriche."},
  });
}

// This is a text of its own, where the English getter forwards to the general sentence on minor
// tick marks. It names AxisMajorTickLabelStyle() as its model and repeats the list of attributes,
// so both have to be kept up to date here as well.
std::string getDescAxisMinorTickLabelStyle() {
  return describe({
      {"AxisMinorTickLabelStyle() verändert den Textstil der Beschriftungen der feinen Teilstriche wie AxisMajorTickLabelStyle() den der groben."},
      {"Die Attribute neigungswinkel, maxBreite, maxHöhe und auslassungsPosition werden bei der Funktion LabelStyle() im Abschnitt Stile erklärt."},
  });
}

std::string getDescAxisMinorTickLabelBackground() {
  return getDescAxisMinorTickLabelTexts();
}

// The first group again copies the general sentence from getDescAxisMinorTickLabelTexts(), and the
// second adds beschriftungWiederholen. Forwarding would lose that argument.
std::string getDescAxisMinorTickLabelOptions() {
  // The week example explains why "off" exists: months hold differing numbers of weeks, so a count
  // that restarts at each month would leave uneven gaps between labeled weeks, while a running
  // count keeps the step the same across the scale.
  return describe({
      {"Die Funktionen zur Beschriftung und Gestaltung der feinen Teilstriche arbeiten genau wie die Funktionen zur Beschriftung der groben Teilstriche."},
      {"Anders als AxisMajorTickLabelOptions() hat AxisMinorTickLabelOptions() das zusätzliche Argument beschriftungWiederholen. Voreingestellt (\"beschriftungWiederholen=on\") wird das Beschriftungsmuster der feinen Teilstriche, festgelegt durch jederNtenMarkierungBeschriften und beginnBeiMarkierung, an jedem groben Teilstrich zurückgesetzt und beginnt von vorn; mit \"beschriftungWiederholen=off\" wird das Muster nicht wiederholt, sondern läuft unabhängig von den groben Teilstrichen durch die ganze Skala. Das hilft zum Beispiel bei Wochenskalen, bei denen die feine Skala (Woche) nicht genau zur groben (Jahr, Quartal oder Monat) passt."},
  });
}

#endif

}  // namespace Descriptions
