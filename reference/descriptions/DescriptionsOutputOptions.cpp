// Descriptions of the output functions and the number and date options.
#include "Descriptions.h"
#include "DescriptionText.h"

namespace Descriptions {

#ifndef ZK_EDITION_GERMAN

namespace {

// Every file-output function's text opens with the same paragraphs on the formats.
std::string describeSave(std::initializer_list<std::initializer_list<const char*>> own) {
  // The text is built in two describe() calls because the shared paragraphs and the caller's are
  // separate initializer lists, which cannot be joined. The list own merely refers to arrays that
  // live until the caller's full expression ends, so it may be used here but must not be stored.
  // The two line ends in between keep the last shared paragraph apart from the first one of the
  // caller.
  return describe({
      {"Output functions save a drawing in a file; the formats available at present are:"},
      {"- Mac OS X: PDF, PICT, JPEG, PNG, BMP, TIFF, SVG",
       "- Windows: PDF, EMF, GIF, JPEG, PNG, BMP, TIFF, SVG"},
      {"PDF, SVG and EMF are vector formats of high print quality; GIF, JPG, PNG, BMP and TIFF are pure bitmap formats of low resolution (72 dpi, for example)."},
      {"Every output function may be written at any position of the script, inside or outside the OpenDrawing() and CloseDrawing() pair."},
      {"When the script holds no output function, the drawing is copied into a FileMaker Pro container field by default."},
  }) + zkplatform::EndOfLine() + zkplatform::EndOfLine() + describe(own);
}

}  // namespace

// This calls describe() directly, so the paragraphs on file formats are left out: the clipboard
// function takes no file name and writes no file.
std::string getDescSendToClipboard() {
  return describe({
      {"SendToClipboard() has no arguments and is written when the drawing is to be copied to the clipboard."},
  });
}

// The texts on PICT, JPG, BMP, PNG, TIFF and SVG refer the reader to this one instead of repeating
// the path and flag rules, so a change to those rules here changes what they promise as well. The
// three choices share one inner list with the sentence that introduces them, which keeps them
// together as one paragraph.
std::string getDescSaveAsPDFFile() {
  return describeSave({
      {"SaveAsPDFFile() is available on Mac OS X and Windows and saves the drawing in a PDF file."},
      {"The 1st argument fileName gives the name of the file, optionally with a path. The path separator is the slash \"/\", with no blank before or after it. The path may be complete and absolute, or relative; a relative path starts at the folder that holds the current FileMaker Pro database file. SaveAsPDFFile() takes such a path; when a file of that name already exists, the 2nd argument fileFlag offers these choices:",
       "- fileFlag=addCounter: a counter is appended to the file name, e.g. Drawing-1.pdf, Drawing-2.pdf (default)",
       "- fileFlag=replace: the file that already exists is overwritten",
       "- fileFlag=throwError: the run stops with the error message \"File already exists\""},
  });
}

// The path and flag paragraph is written out again with this function's own name and .emf in the
// counter example, so a change to the rules in getDescSaveAsPDFFile() has to be repeated here.
std::string getDescSaveAsEMFFile() {
  return describeSave({
      {"SaveAsEMFFile() is available on Windows only and saves the drawing in an EMF file; on Mac OS X it is ignored."},
      {"The 1st argument fileName gives the name of the file, optionally with a path. The path separator is the slash \"/\", with no blank before or after it. The path may be complete and absolute, or relative; a relative path starts at the folder that holds the current FileMaker Pro database file. SaveAsEMFFile() takes such a path; when a file of that name already exists, the 2nd argument fileFlag offers these choices:",
       "- fileFlag=addCounter: a counter is appended to the file name, e.g. Drawing-1.emf, Drawing-2.emf (default)",
       "- fileFlag=replace: the file that already exists is overwritten",
       "- fileFlag=throwError: the run stops with the error message \"File already exists\""},
  });
}

// This refers to the EMF text and not to the PDF one: both functions are limited to Windows, and
// the export's kArgumentTable gives both two arguments, where SaveAsPDFFile has three.
std::string getDescSaveAsGIFFile() {
  return describeSave({
      {"SaveAsGIFFile() is available on Windows only and saves the drawing in a GIF file; on Mac OS X it is ignored. It is set up exactly like SaveAsEMFFile()."},
  });
}

// The platform rule is the reverse of the one for EMF and GIF, but the arguments are those of
// SaveAsPDFFile, with three rows each in the export's kArgumentTable.
std::string getDescSaveAsPICTFile() {
  return describeSave({
      {"SaveAsPICTFile() is available on Mac OS X only and saves the drawing in a PICT file; on Windows it is ignored. It is set up exactly like SaveAsPDFFile()."},
  });
}

// The "4th argument" follows on from the three that SaveAsPDFFile has in the export's
// kArgumentTable, where this function has four. The constants grade the picture quality and not
// the strength of the compression, in spite of the argument's name; the second paragraph spells
// out that the two run in opposite directions.
std::string getDescSaveAsJPGFile() {
  return describeSave({
      {"SaveAsJPGFile() is available on Mac OS X and Windows and is set up exactly like SaveAsPDFFile(); in addition its 4th argument \"compression\" sets the picture quality of the JPEG file with one of five constants: \"min\", \"low\", \"normal\", \"high\", \"max\"."},
      {"A higher picture quality means less compression and larger files, a lower quality more compression and smaller files; unless the script says otherwise the file is saved with \"compression=normal\"."},
  });
}

// One sentence is enough here, because describeSave() already tells the reader that BMP is a
// bitmap format of low resolution and the PDF text explains the arguments.
std::string getDescSaveAsBMPFile() {
  return describeSave({
      {"SaveAsBMPFile() is available on Mac OS X and Windows and is set up exactly like SaveAsPDFFile()."},
  });
}

// The text relies on SaveAsPDFFile() for the file name and the flag; a PNG-specific argument would
// have to be described here, as is done for JPG.
std::string getDescSaveAsPNGFile() {
  return describeSave({
      {"SaveAsPNGFile() is available on Mac OS X and Windows and is set up exactly like SaveAsPDFFile()."},
  });
}

// The script function's name runs TIF and File together, with two F's, while the format is called
// TIFF in the shared paragraphs; the name has to match the row in the export's kArgumentTable.
std::string getDescSaveAsTIFFile() {
  return describeSave({
      {"SaveAsTIFFile() is available on Mac OS X and Windows and is set up exactly like SaveAsPDFFile()."},
  });
}

// SVG is listed among the vector formats in the shared paragraphs, so this text does not mention
// print quality.
std::string getDescSaveAsSVGFile() {
  return describeSave({
      {"SaveAsSVGFile() is available on Mac OS X and Windows and is set up exactly like SaveAsPDFFile()."},
  });
}

// Each paragraph covers one of the two arguments. Counting on from 1 for Sunday, a week that
// starts on Saturday is given as 7.
std::string getDescDateTimeOptions() {
  return describe({
      {"The 1st argument dateOrder sets the order of day, month and year in the dates that are entered; the statement stands before ChartData() or ChartDataRead(); more information and examples are given at ChartData() in the \"Data\" section."},
      {"The 2nd argument startingDay sets the first day of the calendar week as a value from 1 to 7: 1 is Sunday (the default), 2 Monday, 3 Tuesday and so on."},
  });
}

// The two paragraphs separate output from input: after SetDecimalPoint(",") the number 0.00123 is
// displayed as 0,00123, yet data may still be entered in either spelling.
std::string getDescSetDecimalPoint() {
  return describe({
      {"SetDecimalPoint() sets the character of the decimal point; it is a \"global\" function: it acts on every decimal number that a chart displays (axis labels, chart values and the like), whatever format specifiers are given."},
      {"Input is not affected: in the decimal numbers entered through ChartData() both \".\" and \",\" are recognized as the decimal point."},
  });
}

// "In the same sense" leans on the explanation of "global" in getDescSetDecimalPoint(), so that
// wording has to stay there. The ban on separators in the input fits the rule given there that an
// entered comma is taken as a decimal point: 1,234 would not mean 1234.
std::string getDescSetThousandsSep() {
  return describe({
      {"SetThousandsSep() makes numbers print with thousands separators; it is \"global\" in the same sense: it acts on every number that a chart displays, whatever format specifiers are given."},
      {"Numbers that are entered must not hold thousands separators; see ChartData() and ChartDataRead() in the \"Data\" section."},
  });
}

#else

namespace {

// Every file-output function's text opens with the same paragraphs on the formats.
std::string describeSave(std::initializer_list<std::initializer_list<const char*>> own) {
  // The German edition needs its own copy, since the preprocessor keeps just one of the two
  // branches. A function added to one branch has to be added to the other, or that edition lacks
  // its definition. The umlauts stand directly in the literals, so the file's encoding must be
  // preserved when it is saved.
  return describe({
      {"Ausgabefunktionen speichern eine Zeichnung in einer Datei; derzeit stehen diese Formate zur Verfügung:"},
      {"- Mac OS X: PDF, PICT, JPEG, PNG, BMP, TIFF, SVG",
       "- Windows: PDF, EMF, GIF, JPEG, PNG, BMP, TIFF, SVG"},
      {"PDF, SVG und EMF sind Vektorformate hoher Druckqualität; GIF, JPG, PNG, BMP und TIFF sind reine Bitmapformate niedriger Auflösung (zum Beispiel 72 dpi)."},
      {"Jede Ausgabefunktion darf an beliebiger Stelle des Skripts stehen, innerhalb oder außerhalb von OpenDrawing() und CloseDrawing()."},
      {"Enthält das Skript keine Ausgabefunktion, wird die Zeichnung voreingestellt in ein FileMaker Pro Containerfeld kopiert."},
  }) + zkplatform::EndOfLine() + zkplatform::EndOfLine() + describe(own);
}

}  // namespace

// As in the English branch, describe() is called without the shared paragraphs on file formats.
std::string getDescSendToClipboard() {
  return describe({
      {"SendToClipboard() hat keine Argumente und wird angegeben, wenn die Zeichnung in die Zwischenablage kopiert werden soll."},
  });
}

// The argument names are translated (dateiname, dateiflag), but the values addCounter, replace and
// throwError are script constants and stay as they are. The platforms and the path rules share one
// paragraph here, while the English text and the German EMF text use two, so paragraphs do not
// correspond one to one between the editions.
std::string getDescSaveAsPDFFile() {
  return describeSave({
      {"SaveAsPDFFile() ist unter Mac OS X und Windows verfügbar und speichert die Zeichnung in einer PDF-Datei. Das 1. Argument dateiname gibt den Namen der Datei an, wahlweise mit Pfad. Das Pfadtrennzeichen ist der Schrägstrich \"/\", ohne Leerzeichen davor oder danach. Der Pfad kann vollständig und absolut oder relativ sein; ein relativer Pfad beginnt beim Ordner, der die aktuelle FileMaker Pro Datenbankdatei enthält. SaveAsPDFFile() nimmt einen solchen Pfad; gibt es bereits eine Datei dieses Namens, bietet das 2. Argument dateiflag diese Möglichkeiten:",
       "- dateiflag=addCounter: an den Dateinamen wird ein Zähler angehängt, z.B. Zeichnung-1.pdf, Zeichnung-2.pdf (Voreinstellung)",
       "- dateiflag=replace: die vorhandene Datei wird überschrieben",
       "- dateiflag=throwError: der Lauf endet mit der Fehlermeldung \"Datei existiert bereits\""},
  });
}

// The path rules are repeated in full, as in the English branch; the name of the function and the
// .emf endings are what has to differ from the PDF text.
std::string getDescSaveAsEMFFile() {
  return describeSave({
      {"SaveAsEMFFile() ist nur unter Windows verfügbar und speichert die Zeichnung in einer EMF-Datei; unter Mac OS X wird sie ignoriert."},
      {"Das 1. Argument dateiname gibt den Namen der Datei an, wahlweise mit Pfad. Das Pfadtrennzeichen ist der Schrägstrich \"/\", ohne Leerzeichen davor oder danach. Der Pfad kann vollständig und absolut oder relativ sein; ein relativer Pfad beginnt beim Ordner, der die aktuelle FileMaker Pro Datenbankdatei enthält. SaveAsEMFFile() nimmt einen solchen Pfad; gibt es bereits eine Datei dieses Namens, bietet das 2. Argument dateiflag diese Möglichkeiten:",
       "- dateiflag=addCounter: an den Dateinamen wird ein Zähler angehängt, z.B. Zeichnung-1.emf, Zeichnung-2.emf (Voreinstellung)",
       "- dateiflag=replace: die vorhandene Datei wird überschrieben",
       "- dateiflag=throwError: der Lauf endet mit der Fehlermeldung \"Datei existiert bereits\""},
  });
}

// The reference goes to the EMF text because that function has the same platform limit and the
// same two arguments.
std::string getDescSaveAsGIFFile() {
  return describeSave({
      {"SaveAsGIFFile() ist nur unter Windows verfügbar und speichert die Zeichnung in einer GIF-Datei; unter Mac OS X wird sie ignoriert. Sie ist genau wie SaveAsEMFFile() aufgebaut."},
  });
}

// The reference to SaveAsPDFFile() covers the arguments only; the platform limit differs and is
// therefore stated here.
std::string getDescSaveAsPICTFile() {
  return describeSave({
      {"SaveAsPICTFile() ist nur unter Mac OS X verfügbar und speichert die Zeichnung in einer PICT-Datei; unter Windows wird sie ignoriert. Sie ist genau wie SaveAsPDFFile() aufgebaut."},
  });
}

// The argument appears as "kompression", but its five constants keep their English spelling
// because they are typed into scripts in that form. The default "normal" is the middle one of the
// five.
std::string getDescSaveAsJPGFile() {
  return describeSave({
      {"SaveAsJPGFile() ist unter Mac OS X und Windows verfügbar und genau wie SaveAsPDFFile() aufgebaut; zusätzlich legt ihr 4. Argument \"kompression\" die Bildqualität der JPEG-Datei mit einer von fünf Konstanten fest: \"min\", \"low\", \"normal\", \"high\", \"max\"."},
      {"Eine höhere Bildqualität bedeutet weniger Kompression und größere Dateien, eine niedrigere mehr Kompression und kleinere Dateien; sofern das Skript nichts anderes angibt, wird die Datei mit \"kompression=normal\" gespeichert."},
  });
}

// The sentence takes its meaning from getDescSaveAsPDFFile() in this same branch, where the German
// argument names are introduced.
std::string getDescSaveAsBMPFile() {
  return describeSave({
      {"SaveAsBMPFile() ist unter Mac OS X und Windows verfügbar und genau wie SaveAsPDFFile() aufgebaut."},
  });
}

// This differs from the BMP text in the function's name alone, so a change to the common wording
// concerns both.
std::string getDescSaveAsPNGFile() {
  return describeSave({
      {"SaveAsPNGFile() ist unter Mac OS X und Windows verfügbar und genau wie SaveAsPDFFile() aufgebaut."},
  });
}

// The function's name is not translated and keeps its spelling with two F's in both editions.
std::string getDescSaveAsTIFFile() {
  return describeSave({
      {"SaveAsTIFFile() ist unter Mac OS X und Windows verfügbar und genau wie SaveAsPDFFile() aufgebaut."},
  });
}

// The shared German paragraphs already class SVG as a vector format, which leaves the platforms
// and the arguments to be told here.
std::string getDescSaveAsSVGFile() {
  return describeSave({
      {"SaveAsSVGFile() ist unter Mac OS X und Windows verfügbar und genau wie SaveAsPDFFile() aufgebaut."},
  });
}

// Both argument names are translated, to datumsschreibweise and wochenbeginn, while the numbering
// of the days is the same as in the English text: 1 is Sunday, although a German calendar week
// usually starts on Monday, which is 2.
std::string getDescDateTimeOptions() {
  return describe({
      {"Das 1. Argument datumsschreibweise legt die Reihenfolge von Tag, Monat und Jahr in den eingegebenen Datumsangaben fest; die Anweisung steht vor ChartData() oder ChartDataRead(); weitere Informationen und Beispiele finden Sie bei ChartData() im Abschnitt \"Daten\"."},
      {"Das 2. Argument wochenbeginn legt den ersten Tag der Kalenderwoche als Wert von 1 bis 7 fest: 1 ist Sonntag (Voreinstellung), 2 Montag, 3 Dienstag und so weiter."},
  });
}

// The German edition describes no different default: the comma has to be set by the script, as the
// example with 0,00123 in the number format topic shows.
std::string getDescSetDecimalPoint() {
  return describe({
      {"SetDecimalPoint() legt das Zeichen des Dezimalpunkts fest; es ist eine \"globale\" Funktion: sie wirkt auf jede Dezimalzahl, die ein Diagramm anzeigt (Achsenbeschriftungen, Diagrammwerte und dergleichen), unabhängig von den angegebenen Formatbezeichnern."},
      {"Die Eingabe ist nicht betroffen: in den über ChartData() eingegebenen Dezimalzahlen werden \".\" und \",\" beide als Dezimalpunkt erkannt."},
  });
}

// "Im selben Sinn" points back to the German text of getDescSetDecimalPoint(), so the two have to
// be edited together.
std::string getDescSetThousandsSep() {
  return describe({
      {"SetThousandsSep() lässt Zahlen mit Tausendertrennzeichen ausgeben; es ist im selben Sinn \"global\": es wirkt auf jede Zahl, die ein Diagramm anzeigt, unabhängig von den angegebenen Formatbezeichnern."},
      {"Eingegebene Zahlen dürfen keine Tausendertrennzeichen enthalten; siehe ChartData() und ChartDataRead() im Abschnitt \"Daten\"."},
  });
}

#endif

}  // namespace Descriptions
