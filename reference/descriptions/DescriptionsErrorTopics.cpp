// The topic texts on the script's errors, laid out in columns for the fixed-width topic area:
// the option text's table, its detail levels, the examples' comments and the code list.
#include <cstdio>

#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

// The German code list words the codes as the engine's German messages do.

namespace {

// One row of the code list, with the texts of both languages side by side. Rows of kErrorCodes are
// filled by position, so the order of the members is binding: swapping message and german would
// still compile, because both are const char*, and each edition would then print the other
// language.
struct ErrorCode {
  // Each code in the table has four digits, from 1000 to 5012, which keeps the colons of the
  // printed list in one column. The rows stand in ascending order without duplicates, and that
  // order is kept by hand, since the loops below neither sort nor check.
  int code;
  // Points to a string literal, which lives as long as the program, so nothing has to free it. It
  // is read only when ZK_EDITION_GERMAN is not defined.
  const char* message;
  // Kept in plain ASCII, with umlauts and sharp s written out as in "Ungueltiger" and
  // "ausserhalb", while the German topic text below uses characters such as ü directly.
  const char* german;
};

// The codes a script can meet, with the plug-in's English and German messages; the English
// clipboard, resource and view messages are worded for the reader.
constexpr ErrorCode kErrorCodes[] = {
    {1000, "Syntax error.", "Syntaxfehler."},
    {1001, "Invalid comment.", "Kommentar fehlerhaft."},
    {1010, "Invalid function name.", "Funktionsname falsch."},
    {1020, "Invalid font name.", "Ungueltiger Schriftname."},
    {1100, "Too few arguments.", "Zu wenige Argumente."},
    {1101, "Too many arguments.", "Zu viele Argumente."},
    {1110, "Too few elements.", "Zu wenige Elemente."},
    {1111, "Too many elements.", "Zu viele Elemente."},
    {1112, "Invalid number of elements.", "Anzahl der Elemente falsch."},
    {1120, "Value out of range.", "Wert ausserhalb des gueltigen Bereichs."},
    {1130, "Invalid String.", "Ungueltige Zeichenkette."},
    {1131, "String too short.", "Zeichenkette zu kurz."},
    {1132, "String too long.", "Zeichenkette zu lang."},
    {1140, "Value error.", "Ungueltiger Wert."},
    {1150, "Clipboard contains invalid data.", "Fehler in der Zwischenablage."},
    {1160, "Invalid constant.", "Konstante ungueltig."},
    {1170, "Not enough data.", "Zu wenig Diagrammdaten."},
    {1180, "Cannot find resource.", "Resource nicht vorhanden."},
    {1200, "Function OpenDrawing(...) missing.", "Funktion OpenDrawing(...) fehlt."},
    {1201, "Multiple call of function: OpenDrawing()", "Mehrfachaufruf der Funktion: OpenDrawing()"},
    {1210, "Function CloseDrawing(...) missing.", "Funktion CloseDrawing(...) fehlt."},
    {1211, "Multiple call of function: CloseDrawing()", "Mehrfachaufruf der Funktion: CloseDrawing()"},
    {1220, "Cannot open new view.", "Neuer View kann nicht geoeffnet werden."},
    {1230, "Function OpenView(...) missing.", "Funktion OpenView(...) fehlt."},
    {1240, "Nested chart definition.", "Verschachtelte Diagrammdefinition."},
    {1241, "Function OpenChart(...) missing.", "Funktion OpenChart(...) fehlt."},
    {1242, "No chart function defined.", "Keine Chartfunktion definiert."},
    {1300, "Invalid axis index.", "Ungueltiger Achsenindex."},
    {2000, "Invalid format.", "Format ungueltig."},
    {2001, "Invalid number format.", "Zahlenformat ungueltig."},
    {2002, "Invalid date/time format.", "Datum/Uhrzeitformat ungueltig."},
    {2010, "ChartData(): Invalid value.", "ChartData(): Ungueltiger Wert."},
    {2020, "Invalid image dimension.", "Ungueltige Bilddimension."},
    {2100, "Invalid scaling values.", "Ungueltige Skalierung."},
    {2200, "Frame too small to draw chart.", "Zu wenig Platz um Diagramm darzustellen."},
    {2300, "Curve fitting: Not enough data.", "Kurvenanpassung: Zu wenig Diagrammdaten."},
    {2350, "Moving Average: Not enough data.", "Gleitender Durchschnitt: Zu wenig Diagrammdaten."},
    {2400, "Path error.", "Fehlerhafter Pfad."},
    {4000, "File not found.", "Datei nicht gefunden."},
    {4001, "File exist error.", "Datei existiert bereits."},
    {4002, "File creation error.", "Datei kann nicht erstellt werden."},
    {4003, "File open error.", "Datei kann nicht geoeffnet werden."},
    {4004, "File read error.", "Datei kann nicht gelesen werden."},
    {4005, "File write error.", "Datei kann nicht gesichert werden."},
    {4006, "File close error.", "Datei kann nicht geschlossen werden."},
    {4007, "File exchange error.", "Datei kann nicht ausgetauscht werden."},
    {4008, "File delete error.", "Datei kann nicht geloescht werden."},
    {4009, "File search error.", "Datei kann nicht gefunden werden."},
    {4010, "File error. No such volume.", "Dateifehler: Volume existiert nicht."},
    {4011, "File name error.", "Dateinname ungueltig."},
    {4012, "File size error.", "Dateigroesse ungueltig."},
    {4013, "Unknown file format.", "Unbekanntes Dateiformat."},
    {4014, "Directory not found.", "Ordner nicht gefunden."},
    {5000, "Out of memory.", "Ungenuegend Speicher."},
    {5010, "Division by zero.", "Fehler: Nulldivision."},
    {5011, "Invalid logarithmic value.", "Fehler: Ungueltiger logarithmischer Wert."},
    {5012, "Index out of range.", "Fehler: Ungueltiger Index."},
};

}  // namespace

#ifndef ZK_EDITION_GERMAN

// The option text is read by position: one character each for the first three options, and
// everything from the fourth on is the prefix. So "110$$" means sound on, code shown, no
// description and the prefix $$, which gives $$1180 for code 1180. The example "103" spells out
// the defaults 1, 0 and 3 of the table, so a changed default has to be changed in both places.
std::string getDescErrorGeneral() {
  // The raw literals use the delimiter ~ because the text itself contains a closing bracket
  // followed by a quote, as in "zkGR_GetErrorMessage(flags)"; a plain R"(...)" would end there.
  // Lines are broken by hand and columns lined up with blanks, so a longer word in a table row
  // needs its padding adjusted.
  return describe({
      {"General:"},
      {"Internally, zkGRAPH distinguishes between two groups of errors.",
       "Parsing errors are errors such as typing errors, missing brackets or",
       "invalid arguments. They are located exactly: the message shows the",
       "line number and, where possible, the function name and the argument",
       "index, so that the error can be found and corrected quickly.",
       "Runtime errors occur while the chart is being created, for example",
       "when a chart frame is too small to draw the chart in or when memory",
       "runs low."},
      {R"~(The error message is the result of "zkGR_GetErrorMessage(flags)".)~",
       R"~(The option text "flags" is not a number: it is of type string!)~"},
      {"                                range    default",
       R"~(flags[1]:   doPlayAlertSound     0..1      "1")~",
       R"~(flags[2]:   doShowErrorCode      0..1      "0")~",
       R"~(flags[3]:   descriptionFlag      0..5      "3")~",
       R"~(flags[4..]: messagePrefix                  "")~",
       R"~(descriptionFlag: "0"...no description)~",
       R"~(                 "1"...basic info)~",
       R"~(                 "2"...basic info + location)~",
       R"~(                 "3"...basic info + location + erroneous script part)~",
       R"~(                 "4"...reserved)~",
       R"~(                 "5"...reserved)~"},
      {"Examples:",
       R"~(zkGR_GetErrorMessage("103")   // default.)~",
       R"~(zkGR_GetErrorMessage("110")   // play sound and show only error code.)~",
       R"~(zkGR_GetErrorMessage("110$$") // play sound and show error code,)~",
       "                              // e.g. $$1180"},
      {R"~(When no error occurred, "zkGR_GetErrorMessage()" returns an empty)~",
       R"~(string ("").)~"},
      {"By default the error messages are shown in English.",
       R"~(The external function "zkGR_SetLanguage()" chooses the language of)~",
       "the error messages.",
       "English and German are supported:"},
      {"     English: zkGR_SetLanguage(0)",
       "     German:  zkGR_SetLanguage(1)"},
  });
}

#else

// The German text has no heading: it opens with the two groups of errors.
std::string getDescErrorGeneral() {
  // This version has five entries where the English one has eight: the option table follows its
  // introduction within the same entry, and so do the two language calls at the end. The lines are
  // wrapped on their own, so they do not correspond one to one with the English lines.
  return describe({
      {"zkGRAPH unterscheidet intern zwei Fehlergruppen. Parserfehler wie Tippfehler,",
       "fehlende Klammern oder ungültige Argumente werden genau lokalisiert: mit",
       "Zeilennummer und, wo möglich, Funktionsname und Argumentindex, damit sie",
       "schnell gefunden und behoben werden. Laufzeitfehler entstehen beim Erstellen",
       "des Diagramms, z.B. bei zu kleinem Diagrammrahmen oder knappem Speicher."},
      {R"~(Die Fehlermeldung ist das Ergebnis von "zkGR_GetErrorMessage(flags)".)~",
       R"~(Der Optionstext "flags" ist keine Zahl: er ist vom Typ String!)~",
       "                                Bereich  Voreinstellung",
       R"~(flags[1]:   doPlayAlertSound     0..1      "1")~",
       R"~(flags[2]:   doShowErrorCode      0..1      "0")~",
       R"~(flags[3]:   descriptionFlag      0..5      "3")~",
       R"~(flags[4..]: messagePrefix                  "")~",
       R"~(descriptionFlag: "0"...keine Beschreibung)~",
       R"~(                 "1"...Basisinfo)~",
       R"~(                 "2"...Basisinfo + Ort)~",
       R"~(                 "3"...Basisinfo + Ort + fehlerhafter Skriptteil)~",
       R"~(                 "4"...reserviert)~",
       R"~(                 "5"...reserviert)~"},
      {"Beispiele:",
       R"~(zkGR_GetErrorMessage("103")   // Voreinstellung.)~",
       R"~(zkGR_GetErrorMessage("110")   // Ton abspielen, nur Fehlercode zeigen.)~",
       R"~(zkGR_GetErrorMessage("110$$") // Ton, Fehlercode mit Präfix, z.B. $$1180)~"},
      {R"~(Ohne Fehler liefert "zkGR_GetErrorMessage()" einen leeren String ("").)~"},
      {"Die Fehlermeldungen erscheinen voreingestellt englisch; die externe Funktion",
       R"~("zkGR_SetLanguage()" wählt die Sprache; unterstützt sind Englisch und Deutsch:)~",
       "     Englisch: zkGR_SetLanguage(0)",
       "     Deutsch:  zkGR_SetLanguage(1)"},
  });
}

#endif

// Here the language switch sits inside the body, unlike in getDescErrorGeneral(), and the text is
// put together directly instead of through describe(). Each row brings its own line end in front,
// so the finished text has none after the last row.
std::string getDescErrorCodes() {
  // Taking the line end from zkplatform keeps a fixed "\n" out of the text, and one reference
  // serves the heading and all rows.
  const std::string& lineEnd = zkplatform::EndOfLine();
#ifdef ZK_EDITION_GERMAN
  // The German lines begin with a tab, the separating line too.
  std::string text = "\tFehlercodes:" + lineEnd + "\t";
  // At this point the text ends with the tab of the separating line, which is still open. The line
  // end that starts the first row closes it, so the list reads as heading, a line with just a tab,
  // then the rows.
  for (const ErrorCode& row : kErrorCodes) {
    // The longest int, -2147483648, takes 11 characters; with the tab, the colon, the blank and
    // the terminating zero that makes 15, so any code fits.
    char code[16];
    std::snprintf(code, sizeof code, "\t%4d: ", row.code);
    // lineEnd has to come first in the sum: it is a std::string, so each + appends to a string.
    // Starting with code + row.german would be an addition of two pointers, which does not
    // compile.
    text += lineEnd + code + row.german;
  }
#else
  // The heading already ends with a line end and the first row starts with another, which leaves
  // one empty line between them.
  std::string text = " Error codes:" + lineEnd;
  // The loop covers the whole array, so a new row in kErrorCodes shows up in the list without a
  // change here.
  for (const ErrorCode& row : kErrorCodes) {
    char code[16];
    // For the first row this yields " 1000: ", and the finished line is " 1000: Syntax error.".
    // The leading blank matches the one before the heading.
    std::snprintf(code, sizeof code, " %4d: ", row.code);
    text += lineEnd + code + row.message;
  }
#endif
  // Both branches declare their own variable, but it must be called text in each, because this
  // return serves both editions.
  return text;
}

}  // namespace Descriptions
