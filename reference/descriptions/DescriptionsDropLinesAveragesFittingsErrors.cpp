// Descriptions of the drop-line, moving-average, curve-fitting and error-bar functions.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

// Which language is shown is settled at build time. This definition is compiled only when
// ZK_EDITION_GERMAN is not defined, and a function with the same signature stands in the #else
// branch. Both branches define the same 14 functions, so one added to a single branch leaves the
// other edition without a definition, and dropping the #ifndef would define all of them twice.
std::string getDescDropLineStyle() {
  // Each inner brace list is one entry of the text, and the outer list keeps the entries in
  // reading order. Settings are quoted inside the literals, so their quotes are escaped.
  return describe({
      {"The 2nd argument dropLineAxisIndex sets the direction of the drop lines: with \"dropLineAxisIndex=x\" they refer to the x-axis, with \"dropLineAxisIndex=y\" to the y-axis; with no axis index or with \"dropLineAxisIndex=all\" they are drawn in the direction of both the x-axis and the y-axis."},
      {"Line width, color and pattern of the drop lines are set by the arguments width, color and pattern; by default drop lines are gray lines 1 pixel wide."},
  });
}

// The limit on the axis index concerns an argument of DropLineStyle(), not of this function. With
// a reference point, "dropLineAxisIndex=2" is ignored while 1 and x are accepted, although
// getDescDropLineStyle() offers y and all without this condition. A change to the accepted values
// therefore touches both texts.
std::string getDescDropLineReferencePoint() {
  return describe({
      {"DropLineReferencePoint() defines a reference point from which the drop lines radiate."},
      {"With a reference point, all indices greater than 1 in the argument dropLineAxisIndex of DropLineStyle() are ignored: only \"dropLineAxisIndex=x\" or \"dropLineAxisIndex=1\" is accepted."},
      {"The arguments xCenter and yCenter give the position of the reference point."},
      {"Its look is set by the arguments symbolType, symbolSize, lineWidth, symbolColor and symbolPattern; 18 symbols are available at present, and an overview of the predefined symbols is given in \"zkReference.pdf\"."},
      {"By default the reference point is a black, circular point (\"symbolType=bullet\") 9 pixels in diameter."},
  });
}

// Two points fix the line, (xStart, yStart) and (xEnd, yEnd). No default look is stated here; the
// gray, 1 pixel wide default in getDescDropLineStyle() is told for the drop lines, not for this
// line.
std::string getDescDropLineReferenceLine() {
  return describe({
      {"DropLineReferenceLine() defines a reference line."},
      {"The arguments xStart, yStart and xEnd, yEnd give the position of the line."},
      {"The look of the reference line is set by the arguments width, color and pattern."},
  });
}

std::string getDescDropLineReferenceSeries() {
  return describe({
      {"Data points of different series can be connected by drop lines with DropLineReferenceSeries(); the 1st argument seriesIndex defines the \"basic series\"."},
  });
}

// The 4th argument is described here as a list of weights, but with
// "calculationMethod=exponential" it carries the smoothing constant and an optional start value
// instead. That second meaning is told only in getDescMovingAverageOptions(), so a change to the
// argument has to be carried into both texts.
std::string getDescMovingAverage() {
  // The fill value 1 is neutral because the factors multiply the data points. With four data
  // points and the factors "2 0.5", the points are weighted 2, 0.5, 1 and 1.
  return describe({
      {"The 1st argument seriesIndex selects the data series for which the moving average is calculated."},
      {"The 2nd argument numOfIntervals is the number of data points from which each average value is calculated. Three calculation methods are available at present; MovingAverageOptions() describes them."},
      {"Optionally the 4th argument is a list of weighting factors: the 1st data point is multiplied by the 1st factor, the 2nd data point by the 2nd factor, and so on. A factor below 1 lessens the influence of a data point on the average, a factor above 1 increases it. With fewer factors than data points the neutral value 1 stands in for each missing factor. The factors are separated by spaces, tabs or line feeds."},
  });
}

std::string getDescMovingAverageLineStyle() {
  // The count of three calculation methods is written out here, in getDescMovingAverage() and in
  // getDescMovingAverageOptions(), and only the last one lists them. Another method would mean
  // changing the count in all three texts and in both language branches.
  return describe({
      {"MovingAverageLineStyle() controls the look of the moving-average lines."},
      {"The 4th argument shape sets the shape of the curve, smooth, polygonal or step-like, as described with LineStyle() in the Styles section. Line width, color and pattern of the average lines are set by the arguments width, color and pattern; by default average lines are black lines one pixel wide."},
      {"Three calculation methods are available at present; MovingAverageOptions() describes them. Calling MovingAverage() several times shows several moving averages at once, for different data series as well as for different numbers of intervals."},
  });
}

// The numbers in the alignment entry depend on each other. An average over numOfIntervals points
// lacks numOfIntervals - 1 points, and the centered constants split that gap between the two ends.
// 50 intervals leave a gap of 49, split into 25 and 24; 51 intervals leave 50, split into 25 and
// 25, which is why both constants then agree. If the example's 50 is changed, the 49, 25 and 24
// must follow.
std::string getDescMovingAverageOptions() {
  // The formula entry is the one entry here made of several literals, and the commas between them
  // matter: C++ joins adjacent literals, so a lost comma would run two lines together without a
  // compile error. As a check of the formula, w[i]=10, y[i+1]=20 and a=0.3 give 10 + 0.3*(20-10) =
  // 13; a=0 would keep the old value and a=1 would take over the original one.
  return describe({
      {"MovingAverageOptions() varies the calculation and the drawing of moving averages in many ways."},
      {"The 3rd argument calculationMethod chooses one of three methods: by default the arithmetic mean (\"calculationMethod=average\"), instead of it the median (\"calculationMethod=median\"), or an exponentially weighted average (\"calculationMethod=exponential\") using the formula:",
       "   w[i+1] = w[i] + a*(y[i+1]-w[i])",
       "   a.....Smoothing constant between 0 and 1",
       "   y[]...original value",
       "   w[]...exponentially weighted value",
       "The smoothing constant is given as the 4th argument of MovingAverage() in place of the weighting factors, and optionally a start value can be added to it; with exponential smoothing the arguments alignment and doExtrapolate are ignored."},
      {"The 4th argument alignment sets the position of the average line. Except with exponential smoothing an average line is shorter than the curve of its series: it always has numOfIntervals minus 1 points fewer (a 50-day average line has 49 points fewer). Four constants align it: by default with the last data point (\"alignment=backward\"), with the first data point at \"alignment=forward\", centered at \"alignment=centeredBackward\" or \"alignment=centeredForward\", so that with 50 intervals the line is indented by 25 points at centeredBackward and by 24 points at centeredForward. When the number of missing points is even, both centered constants give the same result."},
      {"\"doExtrapolate=on\" extends the average line over the whole data area. This suits the total average, the average of the complete series, which for a series of n values is obtained by setting the number of intervals to n."},
      {"Optionally a moving average is shifted by a horizontal offset value and/or a vertical offset value, hOffset and vOffset. The offsets are absolute values by default (\"isRelativeHShift=off\" and \"isRelativeVShift=off\") or percentages of the average values (\"isRelativeHShift=on\" and \"isRelativeVShift=on\")."},
  });
}

// The default named here is itself a polynomial, so the doForceThruZero rule in
// getDescCurveFittingOptions() applies to it too: a line y = c + b*x then becomes y = b*x. If the
// default were changed to another kind of function, that option would no longer act on a call
// without a type.
std::string getDescCurveFitting() {
  return describe({
      {"The 1st argument seriesIndex selects the data series for which the curve fitting is calculated."},
      {"The 2nd argument type sets the curve function; when it is not given, a polynomial of the 1st degree (a straight line) is calculated."},
  });
}

std::string getDescCurveFittingLineStyle() {
  // The default look is written out separately in each style text. Average lines, fitted curves
  // and error bars are all described as black and one pixel wide, drop lines as gray. Nothing ties
  // these sentences together, so a changed default has to be looked up in each of them.
  return describe({
      {"CurveFittingLineStyle() controls the look of the curves."},
      {"Line width, color and pattern are set by the arguments width, color and pattern; by default the curves are black and one pixel wide."},
  });
}

std::string getDescCurveFittingOptions() {
  // Swapping means that a point (2, 8) enters the calculation as (8, 2), so the fit treats the
  // former y values as the independent ones. The name doExtrapolate also occurs in
  // MovingAverageOptions(), but with another limit: there the line is extended over the data area,
  // here up to the border of the graph.
  return describe({
      {"CurveFittingOptions() varies how the curves are calculated and drawn."},
      {"\"doSwitchAxes=on\" swaps the coordinates of the points from which the curves are calculated."},
      {"\"doExtrapolate=on\" extends the curves to the border of the graph."},
      {"With \"doForceThruZero=on\" polynomial functions pass through the coordinate origin; for all other curve functions doForceThruZero is ignored."},
  });
}

// Two arguments choose the errors independently of each other, axisIndex by direction and
// errorDirection by sign. With both left at their defaults there are four kinds of error, plus and
// minus in x and plus and minus in y, matching the four addlData arguments.
std::string getDescErrorBars() {
  // The numbering runs x positive, x negative, y positive, y negative. getDescErrorBarData() gives
  // valueList1 to valueList4 in the same order, so the two lists of arguments have to be kept in
  // step.
  return describe({
      {"ErrorBars() controls all the important parameters of the error-bar calculation."},
      {"The 1st argument seriesIndex selects the data series that the function refers to."},
      {"The 2nd argument axisIndex sets the direction of the error bars on two-dimensional charts; with no axis index or with \"axisIndex=all\" error bars are calculated in both the x and the y direction."},
      {"The 3rd argument errorDirection shows only positive errors (\"errorDirection=plus\"), only negative errors (\"errorDirection=minus\") or both (\"errorDirection=both\"); both is the default."},
      {"The argument type sets the method of error calculation; when it is not given, the standard error is calculated. User-defined error lists (\"type=valueList\") are entered with ErrorBarData()."},
      {"addlData1 refers to the positive and addlData2 to the negative error in the x direction; addlData3 and addlData4 refer to the positive and the negative error in the y direction."},
  });
}

// ErrorBarData() has an effect only together with ErrorBars(), and the condition for it names type
// by its position. That position, the 4th, is stated only in this topic, since getDescErrorBars()
// mentions type without a number; if the argument order changes, this is the place to correct.
std::string getDescErrorBarData() {
  // Missing error values count as zero, which means no error for those points: the list "0.5 0.7"
  // for four data points is read as 0.5, 0.7, 0 and 0. The weighting factors of MovingAverage()
  // are filled up with 1 instead, so the two sentences are not interchangeable although the
  // separators are the same.
  return describe({
      {"ErrorBarData() enters user-defined error values."},
      {"For them, the 4th argument of ErrorBars() should be \"type=valueList\"; otherwise ErrorBarData() is ignored."},
      {"valueList1 holds the positive and valueList2 the negative error values in the x direction; valueList3 and valueList4 hold the positive and the negative error values in the y direction."},
      {"The list values are separated by spaces, tabs or line feeds; with fewer error values than data points, zeroes stand in for the missing values."},
  });
}

std::string getDescErrorBarStyle() {
  // With "showCapsOnly=on" the error markers are all that is left of a bar, so capLength still
  // matters in that case, while the connecting lines are gone.
  return describe({
      {"ErrorBarStyle() controls the look of the error bars."},
      {"The 1st argument seriesIndex selects the data series that the function refers to."},
      {"The 2nd argument axisIndex selects the error-bar direction that the function refers to."},
      {"\"showCapsOnly=on\" suppresses the connecting lines between the error markers."},
      {"The argument capLength sets the length of the error markers in pixels."},
      {"Line width, color and pattern are set by the arguments barWidth, barColor and barPattern; by default error bars are black and one pixel wide."},
  });
}

std::string getDescErrorBarStyle2D() {
  // The default look is worded for ellipses because that is the shape drawn when shapeType is not
  // given. Another default shape would have to be changed in both the second and the third entry.
  return describe({
      {"On two-dimensional charts the error values can also be drawn as ellipses or rectangles."},
      {"The argument shapeType chooses elliptical error areas (\"shapeType=oval\") or rectangular ones (\"shapeType=rect\"); when the shape is not given, ellipses are drawn."},
      {"The area is set by the arguments fillColor and fillPattern, the border by borderWidth, borderColor and borderPattern; by default the ellipses have a black border one pixel wide and no fill."},
  });
}

#else

// In this branch the argument names in the quoted settings are translated, while the function
// names and the values to the right of the equals sign stay as in the English text:
// "dropLineAxisIndex=all" becomes "hilfslinienAchse=all". Translating a value as well would show
// the reader a constant that the English text does not know.
std::string getDescDropLineStyle() {
  // Umlauts stand in the literals as plain characters, even inside argument names such as
  // strichstärke. The bytes that end up in the program depend on the encoding of this source and
  // on the compiler's character settings, so saving it in another encoding can garble the text
  // without a compile error.
  return describe({
      {"Das 2. Argument hilfslinienAchse legt die Richtung der Hilfslinien fest: mit \"hilfslinienAchse=x\" beziehen sie sich auf die x-Achse, mit \"hilfslinienAchse=y\" auf die y-Achse; ohne Achsenindex oder mit \"hilfslinienAchse=all\" werden sie in Richtung der x- und der y-Achse gezeichnet."},
      {"Linienbreite, Farbe und Muster der Hilfslinien legen die Argumente strichstärke, farbe und muster fest; voreingestellt sind Hilfslinien graue Linien von 1 Pixel Breite."},
  });
}

std::string getDescDropLineReferencePoint() {
  // The symbol count 18 is a plain number in the text of both branches and has to be changed in
  // both. The name of the PDF differs on purpose of language: zkReferenz.pdf here, zkReference.pdf
  // in the English text.
  return describe({
      {"DropLineReferencePoint() legt einen Referenzpunkt fest, von dem die Hilfslinien ausgehen."},
      {"Mit einem Referenzpunkt werden alle Indizes größer als 1 im Argument hilfslinienAchse von DropLineStyle() ignoriert: nur \"hilfslinienAchse=x\" oder \"hilfslinienAchse=1\" wird akzeptiert."},
      {"Die Argumente xMitte und yMitte geben die Lage des Referenzpunkts an."},
      {"Sein Aussehen legen die Argumente symboltyp, symbolgröße, strichstärke, symbolfarbe und symbolmuster fest; derzeit stehen 18 Symbole zur Verfügung, eine Übersicht der vordefinierten Symbole gibt \"zkReferenz.pdf\"."},
      {"Voreingestellt ist der Referenzpunkt ein schwarzer, runder Punkt (\"symboltyp=bullet\") von 9 Pixeln Durchmesser."},
  });
}

// Only the end point gets translated names, xEnde and yEnde; xStart and yStart are spelled the
// same in both languages.
std::string getDescDropLineReferenceLine() {
  return describe({
      {"DropLineReferenceLine() legt eine Referenzlinie fest."},
      {"Die Argumente xStart, yStart und xEnde, yEnde geben die Lage der Linie an."},
      {"Das Aussehen der Referenzlinie legen die Argumente strichstärke, farbe und muster fest."},
  });
}

std::string getDescDropLineReferenceSeries() {
  return describe({
      {"Mit DropLineReferenceSeries() lassen sich Datenpunkte verschiedener Serien durch Hilfslinien verbinden; das 1. Argument serienindex legt die \"Basisserie\" fest."},
  });
}

std::string getDescMovingAverage() {
  // The number of intervals also determines how many averages there are. By the length rule in
  // getDescMovingAverageOptions(), 10 data points and 3 intervals give 10 - (3 - 1) = 8 average
  // values; exponential smoothing is the exception.
  return describe({
      {"Das 1. Argument serienindex wählt die Datenserie, für die der gleitende Durchschnitt berechnet wird."},
      {"Das 2. Argument intervallanzahl ist die Anzahl der Datenpunkte, aus denen jeder Durchschnittswert berechnet wird. Derzeit stehen drei Berechnungsverfahren zur Verfügung; MovingAverageOptions() beschreibt sie."},
      {"Wahlweise ist das 4. Argument eine Liste von Gewichtungsfaktoren: der 1. Datenpunkt wird mit dem 1. Faktor multipliziert, der 2. Datenpunkt mit dem 2. Faktor, und so weiter. Ein Faktor unter 1 verringert den Einfluss eines Datenpunkts auf den Durchschnitt, ein Faktor über 1 vergrößert ihn. Gibt es weniger Faktoren als Datenpunkte, steht für jeden fehlenden Faktor der neutrale Wert 1. Die Faktoren werden durch Leerzeichen, Tabulatoren oder Zeilenvorschübe getrennt."},
  });
}

std::string getDescMovingAverageLineStyle() {
  // The three curve shapes are given only in words, without the constants for linienführung; for
  // those the reader is sent to LineStyle(). The entry thus depends on that topic staying in the
  // section named Stile.
  return describe({
      {"MovingAverageLineStyle() steuert das Aussehen der Linien der gleitenden Durchschnitte."},
      {"Das 4. Argument linienführung legt die Form der Kurve fest, geglättet, polygonal oder stufenförmig, wie bei LineStyle() im Abschnitt Stile beschrieben. Linienbreite, Farbe und Muster der Durchschnittslinien legen die Argumente strichstärke, farbe und muster fest; voreingestellt sind Durchschnittslinien schwarze Linien von einem Pixel Breite."},
      {"Derzeit stehen drei Berechnungsverfahren zur Verfügung; MovingAverageOptions() beschreibt sie. Wird MovingAverage() mehrmals aufgerufen, zeigt das Diagramm mehrere gleitende Durchschnitte zugleich, für verschiedene Datenserien ebenso wie für verschiedene Intervallanzahlen."},
  });
}

std::string getDescMovingAverageOptions() {
  // The hint about the total average follows from the length rule: with n values and n intervals
  // the line has n - (n - 1) = 1 point, so only extrapolation makes a visible line of it. For a
  // relative shift, a vertical offset of 10 on an average value of 200 moves it by 20, where an
  // absolute offset moves it by 10.
  return describe({
      {"MovingAverageOptions() verändert die Berechnung und das Zeichnen gleitender Durchschnitte auf vielfältige Weise."},
      {"Das 3. Argument berechnungsverfahren wählt eines von drei Verfahren: voreingestellt das arithmetische Mittel (\"berechnungsverfahren=average\"), stattdessen den Median (\"berechnungsverfahren=median\") oder einen exponentiell gewichteten Durchschnitt (\"berechnungsverfahren=exponential\") nach der Formel:",
       "   w[i+1] = w[i] + a*(y[i+1]-w[i])",
       "   a.....Glättungskonstante zwischen 0 und 1",
       "   y[]...ursprünglicher Wert",
       "   w[]...exponentiell gewichteter Wert",
       "Die Glättungskonstante wird als 4. Argument von MovingAverage() anstelle der Gewichtungsfaktoren angegeben, wahlweise ergänzt um einen Startwert; bei exponentieller Glättung werden die Argumente ausrichtung und extrapolieren ignoriert."},
      {"Das 4. Argument ausrichtung legt die Lage der Durchschnittslinie fest. Außer bei exponentieller Glättung ist eine Durchschnittslinie kürzer als die Kurve ihrer Serie: sie hat immer intervallanzahl minus 1 Punkte weniger (eine 50-Tage-Linie hat 49 Punkte weniger). Vier Konstanten richten sie aus: voreingestellt am letzten Datenpunkt (\"ausrichtung=backward\"), am ersten Datenpunkt mit \"ausrichtung=forward\", zentriert mit \"ausrichtung=centeredBackward\" oder \"ausrichtung=centeredForward\", so dass die Linie bei 50 Intervallen mit centeredBackward um 25 und mit centeredForward um 24 Punkte eingerückt ist. Ist die Anzahl der fehlenden Punkte gerade, ergeben beide zentrierten Konstanten dasselbe."},
      {"\"extrapolieren=on\" verlängert die Durchschnittslinie über den ganzen Datenbereich. Das passt zum Gesamtdurchschnitt, dem Durchschnitt der ganzen Serie, den man bei einer Serie von n Werten erhält, indem man die Intervallanzahl auf n setzt."},
      {"Wahlweise wird ein gleitender Durchschnitt um einen waagrechten und/oder einen senkrechten Versatz verschoben, hVerschiebung und vVerschiebung. Die Verschiebungen sind voreingestellt absolute Werte (\"hVerschiebungRelativ=off\" und \"vVerschiebungRelativ=off\") oder Prozentwerte der Durchschnittswerte (\"hVerschiebungRelativ=on\" und \"vVerschiebungRelativ=on\")."},
  });
}

// The German argument is called typ here and in ErrorBars() as well, but the two choose different
// things, a curve function here and a method of error calculation there.
std::string getDescCurveFitting() {
  return describe({
      {"Das 1. Argument serienindex wählt die Datenserie, für die die Kurvenanpassung berechnet wird."},
      {"Das 2. Argument typ legt die Kurvenfunktion fest; ohne Angabe wird ein Polynom 1. Grades (eine Gerade) berechnet."},
  });
}

std::string getDescCurveFittingLineStyle() {
  return describe({
      {"CurveFittingLineStyle() steuert das Aussehen der Kurven."},
      {"Linienbreite, Farbe und Muster legen die Argumente strichstärke, farbe und muster fest; voreingestellt sind die Kurven schwarz und ein Pixel breit."},
  });
}

std::string getDescCurveFittingOptions() {
  // The formula line of the moving averages aside, settings are where the two languages must match
  // most closely: achsenVertauschen, extrapolieren and durchNullpunkt stand for doSwitchAxes,
  // doExtrapolate and doForceThruZero, in the same order of entries.
  return describe({
      {"CurveFittingOptions() verändert, wie die Kurven berechnet und gezeichnet werden."},
      {"\"achsenVertauschen=on\" vertauscht die Koordinaten der Punkte, aus denen die Kurven berechnet werden."},
      {"\"extrapolieren=on\" verlängert die Kurven bis zum Rand der Grafik."},
      {"Mit \"durchNullpunkt=on\" verlaufen Polynomfunktionen durch den Koordinatenursprung; bei allen anderen Kurvenfunktionen wird durchNullpunkt ignoriert."},
  });
}

std::string getDescErrorBars() {
  // The four extra arguments are called wert1 to wert4 here, against addlData1 to addlData4 in
  // English, but keep the same meaning by number: odd numbers are positive errors, even numbers
  // negative ones.
  return describe({
      {"ErrorBars() steuert alle wichtigen Parameter der Fehlerbalkenberechnung."},
      {"Das 1. Argument serienindex wählt die Datenserie, auf die sich die Funktion bezieht."},
      {"Das 2. Argument achsenindex legt die Richtung der Fehlerbalken bei zweidimensionalen Diagrammen fest; ohne Achsenindex oder mit \"achsenindex=all\" werden Fehlerbalken in x- und in y-Richtung berechnet."},
      {"Das 3. Argument fehlerrichtung zeigt nur positive Fehler (\"fehlerrichtung=plus\"), nur negative Fehler (\"fehlerrichtung=minus\") oder beide (\"fehlerrichtung=both\"); beide ist die Voreinstellung."},
      {"Das Argument typ legt das Verfahren der Fehlerberechnung fest; ohne Angabe wird der Standardfehler berechnet. Benutzerdefinierte Fehlerlisten (\"typ=valueList\") werden mit ErrorBarData() eingegeben."},
      {"wert1 bezieht sich auf den positiven und wert2 auf den negativen Fehler in x-Richtung; wert3 und wert4 beziehen sich auf den positiven und den negativen Fehler in y-Richtung."},
  });
}

std::string getDescErrorBarData() {
  // Two similar names must be kept apart: valueList is a constant and stays untranslated in
  // "typ=valueList", whereas the arguments valueList1 to valueList4 become werteliste1 to
  // werteliste4. A blanket replacement of one by the other would spoil the setting.
  return describe({
      {"ErrorBarData() gibt benutzerdefinierte Fehlerwerte ein."},
      {"Dafür sollte das 4. Argument von ErrorBars() \"typ=valueList\" sein; andernfalls wird ErrorBarData() ignoriert."},
      {"werteliste1 enthält die positiven und werteliste2 die negativen Fehlerwerte in x-Richtung; werteliste3 und werteliste4 enthalten die positiven und die negativen Fehlerwerte in y-Richtung."},
      {"Die Listenwerte werden durch Leerzeichen, Tabulatoren oder Zeilenvorschübe getrennt; gibt es weniger Fehlerwerte als Datenpunkte, stehen für die fehlenden Werte Nullen."},
  });
}

std::string getDescErrorBarStyle() {
  // The German name strichstärke covers what English calls width, lineWidth or barWidth, depending
  // on the function. Going back from this text to the English one therefore needs the function
  // name, here barWidth for ErrorBarStyle().
  return describe({
      {"ErrorBarStyle() steuert das Aussehen der Fehlerbalken."},
      {"Das 1. Argument serienindex wählt die Datenserie, auf die sich die Funktion bezieht."},
      {"Das 2. Argument achsenindex wählt die Fehlerbalkenrichtung, auf die sich die Funktion bezieht."},
      {"\"nurEndstricheZeigen=on\" unterdrückt die Verbindungslinien zwischen den Fehlermarkierungen."},
      {"Das Argument endstrichlänge legt die Länge der Fehlermarkierungen in Pixeln fest."},
      {"Linienbreite, Farbe und Muster legen die Argumente strichstärke, balkenfarbe und balkenmuster fest; voreingestellt sind Fehlerbalken schwarz und ein Pixel breit."},
  });
}

std::string getDescErrorBarStyle2D() {
  // The border width is rahmenbreite here, not strichstärke as for the bars in ErrorBarStyle(), so
  // the border arguments share the prefix rahmen as the English ones share border.
  return describe({
      {"Bei zweidimensionalen Diagrammen können die Fehlerwerte auch als Ellipsen oder Rechtecke gezeichnet werden."},
      {"Das Argument formtyp wählt elliptische Fehlerflächen (\"formtyp=oval\") oder rechteckige (\"formtyp=rect\"); ohne Angabe der Form werden Ellipsen gezeichnet."},
      {"Die Fläche legen die Argumente füllfarbe und füllmuster fest, den Rahmen rahmenbreite, rahmenfarbe und rahmenmuster; voreingestellt haben die Ellipsen einen schwarzen Rahmen von einem Pixel Breite und keine Füllung."},
  });
}

#endif

}  // namespace Descriptions
