// Descriptions of the legend and title functions.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

// Compiled only while ZK_EDITION_GERMAN is undefined. The test is #ifndef, so even defining the
// macro as 0 selects the German definitions below. Both branches define the same nine signatures,
// so a function added, renamed or removed in one has to change in the other too, or the two
// editions offer different sets of functions.
std::string getDescLegendTexts() {
  // The doubled backslash keeps the escape visible: the string holds the two characters backslash
  // and n, which is what the reader has to type. A single backslash would put a real line feed
  // between the quotes. The quoted word "Series" is the default name as the user meets it, and the
  // German text quotes "Serie" instead.
  return describe({
      {"LegendTexts() assigns a name to each data series. Texts of several lines are made by inserting a line feed \"\\n\". When no names or too few are given, each missing name is the default text \"Series\" plus a serial number."},
  });
}

// Leaves four attributes to the LabelStyle() description, so this text depends on that one
// continuing to cover them.
std::string getDescLegendStyle() {
  return describe({
      {"LegendStyle() defines the text style of the legend. The attributes orientation, maxWidth, maxHeight and ellipsisPosition are discussed with the LabelStyle() function in the Styles section."},
  });
}

std::string getDescLegendBackground() {
  return describe({
      {"LegendBackground() designs the background of the legend; its color, pattern, border and shadow can be varied as well."},
  });
}

// The groups follow the order of the arguments, and the text numbers the first two explicitly
// ("1st", "2nd"). If the signature of LegendOptions() is reordered, both the order and the
// ordinals here need to follow.
std::string getDescLegendOptions() {
  // The outer braces list groups and the inner braces list the strings of one group. Most groups
  // hold a single string, but the six "Element [n]" lines share one, so they reach describe() as
  // parts of the same entry. The commas between them matter: without one, the compiler joins
  // adjacent literals, and elements 1 and 2 would silently become one line. Written out, the
  // defaults stated there correspond to a distribution of "10 -1 0 0 0 0", that is ten rows, a
  // variable number of columns and the four switches off.
  return describe({
      {"LegendOptions() provides numerous options to position and finely tune the legend; by default the legend lies on the right side of the chart."},
      {"The 1st argument location chooses among nine predefined positions; with \"location=0\" the legend is positioned relative to the coordinate origin, which lies in the upper left-hand corner of the drawing or, if there is a view, in the upper left-hand corner of the view."},
      {"The 2nd argument placeInside positions the legend within the area of the chart."},
      {"The arguments hOffset and vOffset finely adjust the location of the legend: positive offset values move it down and to the right, negative values up and to the left."},
      {"The argument distribution designs the layout of the legend texts in a wide variety of ways; it consists of up to 6 elements separated by spaces, tabs or line feeds."},
      {"Element [1]: Number of rows, range: -1..1000, default: 10 (-1...variable number of rows)",
       "Element [2]: Number of columns, range: -1..1000, default: -1 (-1...variable number of columns)",
       "Element [3]: Arrange column by column, range: 0..1, default: 0",
       "Element [4]: Arrange reversed, range: 0..1, default: 0",
       "Element [5]: Equidistant column widths, range: 0..1, default: 0",
       "Element [6]: Equidistant row heights, range: 0..1, default: 0"},
      {"The argument markerType defines the legend symbols; rectangle, line and chart symbols can be combined. When no marker type is given, an appropriate type is chosen automatically, for example a square for bar and pie charts and a line combined with a symbol for line charts with symbols."},
      {"The arguments markerWidth, markerHeight, markerGap, rowGap and columnGap control the size of the legend symbol, the space between legend symbol and legend text, and the space between the legend texts."},
      {"The argument textLocation lays out the legend text in relation to the legend symbol; nine positions are available; by default legend texts lie to the right of the legend symbol (\"textLocation=centerRight\")."},
  });
}

std::string getDescTitleText() {
  return describe({
      {"TitleText() defines the text of the title; a subtitle can be given as the 2nd argument. Texts of several lines can also be made by inserting a line feed \"\\n\"."},
  });
}

// Covers title and subtitle in one text, because getDescTitleSubStyle() returns this same result.
// Wording that fits only the title would therefore also appear under TitleSubStyle().
std::string getDescTitleStyle() {
  return describe({
      {"TitleStyle() and TitleSubStyle() define the text style of the title and the subtitle. The attributes orientation, maxWidth, maxHeight and ellipsisPosition are discussed with the LabelStyle() function in the Styles section."},
  });
}

// Delegates instead of repeating the text, so the two descriptions can't drift apart in English.
// The German branch has a separate text for each function.
std::string getDescTitleSubStyle() {
  return getDescTitleStyle();
}

std::string getDescTitleBackground() {
  return describe({
      {"TitleBackground() designs the background of the title; its color, pattern, border and shadow can be varied."},
  });
}

// Two kinds of offset are described here and their signs mean different things. hOffset and
// vOffset move the title, positive being down and right, while vSubtitleOffset changes the gap
// between title and subtitle, positive being wider.
std::string getDescTitleOptions() {
  return describe({
      {"TitleOptions() positions and aligns the title; by default the title lies in the center at the top of the chart."},
      {"The 1st argument location chooses among nine predefined positions; with \"location=0\" the title is positioned relative to the coordinate origin, which lies in the upper left-hand corner of the drawing or, if the chart is placed within a view, in the upper left-hand corner of the view."},
      {"The 2nd argument placeInside positions the title within the area of the chart."},
      {"The arguments hOffset and vOffset finely adjust the location of the title: positive offset values move it down and to the right, negative values up and to the left."},
      {"The arguments vSubtitleOffset and titleAlignment control the space and the alignment between title and subtitle; a positive offset value increases the space between title and subtitle, a negative value decreases it."},
  });
}

#else

// From here on the German definitions apply. The umlauts stand directly in narrow string literals,
// so the bytes in the result depend on the encoding the file is saved and compiled with. In UTF-8
// an umlaut takes two bytes, so size() of such a string exceeds its number of visible characters.
std::string getDescLegendTexts() {
  return describe({
      {"LegendTexts() gibt jeder Datenserie einen Namen. Mehrzeilige Texte entstehen durch Einfügen eines Zeilenvorschubs \"\\n\". Werden keine oder zu wenige Namen angegeben, ist jeder fehlende Name der voreingestellte Text \"Serie\" mit einer laufenden Nummer."},
  });
}

std::string getDescLegendStyle() {
  // Passes two groups where the English text is a single string. The second, about the shared
  // attributes, is repeated word for word in getDescTitleStyle() and getDescTitleSubStyle(), so an
  // edit to it belongs in all three places.
  return describe({
      {"LegendStyle() legt den Textstil der Legende fest."},
      {"Die Attribute neigungswinkel, maxBreite, maxHöhe und auslassungsPosition werden bei der Funktion LabelStyle() im Abschnitt Stile erklärt."},
  });
}

std::string getDescLegendBackground() {
  return describe({
      {"LegendBackground() gestaltet den Hintergrund der Legende; auch Farbe, Muster, Rahmen und Schatten können verändert werden."},
  });
}

// Argument names are translated, for example location becomes platzierung and distribution becomes
// anordnung, but the value centerRight stays as in English. The ranges and defaults of the six
// elements are the same numbers as in the English text and have to be changed in both together.
std::string getDescLegendOptions() {
  return describe({
      {"LegendOptions() bietet zahlreiche Möglichkeiten, die Legende zu platzieren und fein einzustellen; voreingestellt liegt die Legende rechts vom Diagramm."},
      {"Das 1. Argument platzierung wählt eine von neun vordefinierten Positionen; mit \"platzierung=0\" wird die Legende relativ zum Koordinatenursprung platziert, der in der linken oberen Ecke der Zeichnung liegt oder, wenn es eine Ansicht gibt, in der linken oberen Ecke der Ansicht."},
      {"Das 2. Argument innerhalbDiagramm platziert die Legende innerhalb der Diagrammfläche."},
      {"Die Argumente hVersatz und vVersatz verfeinern die Lage der Legende: positive Werte verschieben sie nach unten und rechts, negative nach oben und links."},
      {"Das Argument anordnung gestaltet die Anordnung der Legendentexte auf vielfältige Weise; es besteht aus bis zu 6 Elementen, getrennt durch Leerzeichen, Tabulatoren oder Zeilenvorschübe."},
      {"Element [1]: Anzahl der Zeilen, Bereich: -1..1000, Voreinstellung: 10 (-1...variable Zeilenanzahl)",
       "Element [2]: Anzahl der Spalten, Bereich: -1..1000, Voreinstellung: -1 (-1...variable Spaltenanzahl)",
       "Element [3]: Spaltenweise anordnen, Bereich: 0..1, Voreinstellung: 0",
       "Element [4]: Umgekehrt anordnen, Bereich: 0..1, Voreinstellung: 0",
       "Element [5]: Gleiche Spaltenbreiten, Bereich: 0..1, Voreinstellung: 0",
       "Element [6]: Gleiche Zeilenhöhen, Bereich: 0..1, Voreinstellung: 0"},
      {"Das Argument symboltyp legt die Legendensymbole fest; Rechteck-, Linien- und Diagrammsymbole können kombiniert werden. Ohne Symboltyp wird automatisch ein passender gewählt, zum Beispiel ein Quadrat bei Balken- und Kreisdiagrammen und eine Linie mit Symbol bei Liniendiagrammen mit Symbolen."},
      {"Die Argumente symbolbreite, symbolhöhe, symbolabstand, zeilenabstand und spaltenabstand steuern die Größe des Legendensymbols, den Abstand zwischen Legendensymbol und Legendentext sowie den Abstand zwischen den Legendentexten."},
      {"Das Argument textPlatzierung ordnet den Legendentext zum Legendensymbol an; neun Positionen stehen zur Verfügung; voreingestellt liegen die Legendentexte rechts vom Legendensymbol (\"textPlatzierung=centerRight\")."},
  });
}

std::string getDescTitleText() {
  return describe({
      {"TitleText() legt den Text des Titels fest; als 2. Argument kann ein Untertitel angegeben werden. Mehrzeilige Texte entstehen auch durch Einfügen eines Zeilenvorschubs \"\\n\"."},
  });
}

std::string getDescTitleStyle() {
  return describe({
      {"TitleStyle() legt den Textstil des Titels fest."},
      {"Die Attribute neigungswinkel, maxBreite, maxHöhe und auslassungsPosition werden bei der Funktion LabelStyle() im Abschnitt Stile erklärt."},
  });
}

// Has its own text rather than calling getDescTitleStyle(), since the German sentence there names
// only the title. A change to one of the two isn't picked up by the other.
std::string getDescTitleSubStyle() {
  return describe({
      {"TitleSubStyle() legt den Textstil des Untertitels fest."},
      {"Die Attribute neigungswinkel, maxBreite, maxHöhe und auslassungsPosition werden bei der Funktion LabelStyle() im Abschnitt Stile erklärt."},
  });
}

std::string getDescTitleBackground() {
  return describe({
      {"TitleBackground() gestaltet den Hintergrund des Titels; Farbe, Muster, Rahmen und Schatten können verändert werden."},
  });
}

// Mirrors the English groups one for one: default position, two numbered arguments, offsets, then
// the subtitle settings. Keeping that order makes it easy to compare the two languages when an
// argument changes.
std::string getDescTitleOptions() {
  return describe({
      {"TitleOptions() platziert und richtet den Titel aus; voreingestellt liegt der Titel mittig über dem Diagramm."},
      {"Das 1. Argument platzierung wählt eine von neun vordefinierten Positionen; mit \"platzierung=0\" wird der Titel relativ zum Koordinatenursprung platziert, der in der linken oberen Ecke der Zeichnung liegt oder, wenn das Diagramm in einer Ansicht steht, in der linken oberen Ecke der Ansicht."},
      {"Das 2. Argument innerhalbDiagramm platziert den Titel innerhalb der Diagrammfläche."},
      {"Die Argumente hVersatz und vVersatz verfeinern die Lage des Titels: positive Werte verschieben ihn nach unten und rechts, negative nach oben und links."},
      {"Die Argumente vUntertitelVersatz und titelausrichtung steuern Abstand und Ausrichtung zwischen Titel und Untertitel; ein positiver Versatz vergrößert den Abstand zwischen Titel und Untertitel, ein negativer verkleinert ihn."},
  });
}

#endif

}  // namespace Descriptions
