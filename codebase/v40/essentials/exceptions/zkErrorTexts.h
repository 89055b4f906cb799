/*
 * Holds the wording of error messages in English and German as compile-time tables, with a set of
 * getters that hand a text out as a wide string. A caller names the error by choosing a getter and
 * passes only the language id; there is no lookup by numeric code here. Everything is static and
 * the tables are constant, so calls need no set-up and no particular order. Some texts are whole
 * sentences, while others are fragments that a caller has to complete with a number, so check the
 * ending of a text before joining anything to it.
 */
#ifndef ZKERRORTEXTS_H
#define ZKERRORTEXTS_H

#include <string>

// The English and German texts of the old error codes. Every table holds the English
// text in column 0 and the German one in column 1; zkLocalization::getLanguageIndex
// picks the column, so every language but German reads English. The German texts are
// plain ASCII: umlauts are written ae, oe, ue and the sharp s as ss.
class zkErrorTexts {
public:
    // Every member is static, so an object would carry no state; the tables and getters are
    // reached through the class name.
    zkErrorTexts() = delete;

    using Table = wchar_t const* const[2];

    // The class name as wide text. Nothing ties it to the identifier of the class, so a rename has
    // to change this literal by hand.
    static constexpr wchar_t kClassName[] = L"zkErrorTexts";
    // A Table has exactly two entries, and both the pointers and the characters are const. A third
    // initializer does not compile, but leaving out the second one does and yields a null pointer,
    // so spell out both languages even when the words are the same. This label has no trailing
    // blank: joined directly to 12 it would read Line12.
    static constexpr Table kLine = {L"Line", L"Zeile"};
    static constexpr Table kFunction = {L"Function", L"Funktion"};
    // The two languages end differently on purpose of the number that follows: with 3 appended
    // directly, the English text reads Argument #3 and the German one Argument 3. Trimming the
    // German blank would give Argument3, and adding a separator in the caller would split the
    // English form.
    static constexpr Table kArgument = {L"Argument #", L"Argument "};
    // Unlike the three labels above, this is a complete sentence with its own full stop, so it can
    // stand alone as a message.
    static constexpr Table kSyntaxError = {L"Syntax error.", L"Syntaxfehler."};
    static constexpr Table kInvalidComment = {L"Invalid comment.", L"Kommentar fehlerhaft."};
    static constexpr Table kInvalidFunctionName = {L"Invalid function name.", L"Funktionsname falsch."};
    static constexpr Table kInvalidFontName = {L"Invalid font name.", L"Ungueltiger Schriftname."};
    static constexpr Table kTooFewArguments = {L"Too few arguments.", L"Zu wenige Argumente."};
    static constexpr Table kTooManyArguments = {L"Too many arguments.", L"Zu viele Argumente."};
    static constexpr Table kTooFewElements = {L"Too few elements.", L"Zu wenige Elemente."};
    static constexpr Table kTooManyElements = {L"Too many elements.", L"Zu viele Elemente."};
    // Says that the count is wrong without saying in which direction, whereas the two tables above
    // name it.
    static constexpr Table kInvalidNumOfElements = {L"Invalid number of elements.", L"Anzahl der Elemente falsch."};
    // The text is fixed and names neither the value nor its limits; a caller who wants them in the
    // message has to add them separately.
    static constexpr Table kOutOfRange = {L"Value out of range.", L"Wert ausserhalb des gueltigen Bereichs."};
    static constexpr Table kInvalidString = {L"Invalid String.", L"Ungueltige Zeichenkette."};
    static constexpr Table kStringTooShort = {L"String too short.", L"Zeichenkette zu kurz."};
    static constexpr Table kStringTooLong = {L"String too long.", L"Zeichenkette zu lang."};
    static constexpr Table kValueError = {L"Value error.", L"Ungueltiger Wert."};
    static constexpr Table kClipboardError = {L"Clipboard error.", L"Fehler in der Zwischenablage."};
    static constexpr Table kInvalidConstant = {L"Invalid constant.", L"Konstante ungueltig."};
    // The German text is narrower than the English one: it speaks of chart data (Diagrammdaten),
    // so it only fits an error about a chart. The same German clause is repeated in
    // kCurveFittingError and kMovingAverageError, and a change of wording has to be made in all
    // three places.
    static constexpr Table kNotEnoughData = {L"Not enough data.", L"Zu wenig Diagrammdaten."};
    static constexpr Table kResourceError = {L"Can't find resource.", L"Resource nicht vorhanden."};
    // In the drawing tables the digit tells the two cases apart: 1 stands for a missing call and 2
    // for a repeated one. The function name is an identifier, so it stays the same in both columns
    // and must not be translated.
    static constexpr Table kDrawingOpen1Error = {L"Function OpenDrawing(...) missing.", L"Funktion OpenDrawing(...) fehlt."};
    static constexpr Table kDrawingOpen2Error = {L"Multiple call of function: OpenDrawing()", L"Mehrfachaufruf der Funktion: OpenDrawing()"};
    static constexpr Table kDrawingClose1Error = {L"Function CloseDrawing(...) missing.", L"Funktion CloseDrawing(...) fehlt."};
    static constexpr Table kDrawingClose2Error = {L"Multiple call of function: CloseDrawing()", L"Mehrfachaufruf der Funktion: CloseDrawing()"};
    static constexpr Table kViewOpenError = {L"Can't open new view.", L"Neuer View kann nicht geoeffnet werden."};
    // Despite its name, this text does not report a failed close; it blames the missing opening
    // call. kChartCloseError follows the same pattern with OpenChart.
    static constexpr Table kViewCloseError = {L"Function OpenView(...) missing.", L"Funktion OpenView(...) fehlt."};
    // The counterpart of kChartCloseError: here a definition sits inside another one, there the
    // opening call is absent.
    static constexpr Table kChartOpenError = {L"Nested chart definition.", L"Verschachtelte Diagrammdefinition."};
    static constexpr Table kChartCloseError = {L"Function OpenChart(...) missing.", L"Funktion OpenChart(...) fehlt."};
    static constexpr Table kNoChartDefined = {L"No chart function defined.", L"Keine Chartfunktion definiert."};
    static constexpr Table kInvalidAxisIndex = {L"Invalid axis index.", L"Ungueltiger Achsenindex."};
    static constexpr Table kInvalidFormat = {L"Invalid format.", L"Format ungueltig."};
    static constexpr Table kInvalidNumberFormat = {L"Invalid number format.", L"Zahlenformat ungueltig."};
    static constexpr Table kInvalidDateTimeFormat = {L"Invalid date/time format.", L"Datum/Uhrzeitformat ungueltig."};
    // The function name is already part of the text, so a caller that also prefixes the name of
    // the failing function would show it twice.
    static constexpr Table kInvalidChartData = {L"ChartData(): Invalid value.", L"ChartData(): Ungueltiger Wert."};
    static constexpr Table kInvalidImageDimension = {L"Invalid image dimension.", L"Ungueltige Bilddimension."};
    static constexpr Table kScalingError = {L"Invalid scaling values.", L"Ungueltige Skalierung."};
    static constexpr Table kChartTooSmall = {L"Frame too small to draw chart.", L"Zu wenig Platz um Diagramm darzustellen."};
    static constexpr Table kCurveFittingError = {L"Curve fitting: Not enough data.", L"Kurvenanpassung: Zu wenig Diagrammdaten."};
    static constexpr Table kMovingAverageError = {L"Moving Average: Not enough data.", L"Gleitender Durchschnitt: Zu wenig Diagrammdaten."};
    static constexpr Table kPathError = {L"Path error.", L"Fehlerhafter Pfad."};
    static constexpr Table kTooManyObjects = {L"Too many objects.", L"Zu viele Objekte definiert."};
    static constexpr Table kTooManyTargets = {L"Too many output files defined.", L"Zu viele Ausgabedateien definiert."};
    static constexpr Table kTooManySubViews = {L"Too many subviews.", L"Zu viele Subviews definiert."};
    static constexpr Table kTooManyBackgrounds = {L"Too many backgrounds.", L"Zu viele Backgrounds definiert."};
    static constexpr Table kTooManyStyles = {L"Too many styles.", L"Zu viele Styles definiert."};
    static constexpr Table kFileNotFound = {L"File not found.", L"Datei nicht gefunden."};
    // The English wording leaves open what is wrong; the German one settles it: the file already
    // exists. It is the opposite case of kFileNotFound.
    static constexpr Table kFileExistError = {L"File exist error.", L"Datei existiert bereits."};
    static constexpr Table kFileCreateError = {L"File creation error.", L"Datei kann nicht erstellt werden."};
    static constexpr Table kFileOpenError = {L"File open error.", L"Datei kann nicht geoeffnet werden."};
    static constexpr Table kFileReadError = {L"File read error.", L"Datei kann nicht gelesen werden."};
    static constexpr Table kFileWriteError = {L"File write error.", L"Datei kann nicht gesichert werden."};
    static constexpr Table kFileCloseError = {L"File close error.", L"Datei kann nicht geschlossen werden."};
    static constexpr Table kFileExchangeError = {L"File exchange error.", L"Datei kann nicht ausgetauscht werden."};
    static constexpr Table kFileDeleteError = {L"File delete error.", L"Datei kann nicht geloescht werden."};
    // In English this is clearly distinct from kFileNotFound, but the two German texts both say
    // that the file was not found. Code that has to tell the errors apart should therefore not
    // compare the texts.
    static constexpr Table kFileSearchError = {L"File search error.", L"Datei kann nicht gefunden werden."};
    static constexpr Table kFileNoVolumeError = {L"File error. No such volume.", L"Dateifehler: Volume existiert nicht."};
    static constexpr Table kFileNameError = {L"File name error.", L"Dateinname ungueltig."};
    static constexpr Table kFileSizeError = {L"File size error.", L"Dateigroesse ungueltig."};
    static constexpr Table kFileFormatError = {L"Unknown file format.", L"Unbekanntes Dateiformat."};
    static constexpr Table kDirectoryNotFound = {L"Directory not found.", L"Ordner nicht gefunden."};
    static constexpr Table kOutOfMemory = {L"Out of memory.", L"Ungenuegend Speicher."};
    // In this table and the next two, the German text starts with the word Fehler and a colon
    // while the English one has no such prefix. A caller that puts its own word for error in front
    // would double it in German only.
    static constexpr Table kDivisionByZero = {L"Division by zero.", L"Fehler: Nulldivision."};
    static constexpr Table kInvalidLogValue = {L"Invalid logarithmic value.", L"Fehler: Ungueltiger logarithmischer Wert."};
    static constexpr Table kIndexOutOfRange = {L"Index out of range.", L"Fehler: Ungueltiger Index."};
    // The trailing blank in both columns belongs to the text: a number is meant to follow
    // directly, so that 12 gives QuickDraw error 12. Without the blank the two would run together.
    // kQuickTimeError is built in the same way.
    static constexpr Table kQuickDrawError = {L"QuickDraw error ", L"QuickDraw Fehler "};
    static constexpr Table kQuickTimeError = {L"QuickTime error ", L"QuickTime Fehler "};
    static constexpr Table kNewOffscreenError = {L"Out of memory. Try to increase FileMaker Pro's memory size.", L"Ungenuegend Speicher. Erhoehen Sie die Speicherzuteilung fuer FileMaker Pro."};
    // Both columns repeat kNewOffscreenError word for word. The tables are independent, so an edit
    // to one leaves the other unchanged, and a reader of the message cannot tell which of the two
    // errors occurred.
    static constexpr Table kMemoryAllocationError = {L"Out of memory. Try to increase FileMaker Pro's memory size.", L"Ungenuegend Speicher. Erhoehen Sie die Speicherzuteilung fuer FileMaker Pro."};
    static constexpr Table kQuickTimeNotAvailable = {L"QuickTime not available.", L"QuickTime nicht installiert."};
    // Begins like kQuickTimeError but goes on with a colon and ends as a full sentence, so no
    // number belongs behind it.
    static constexpr Table kImageCompNotAvailable = {L"QuickTime error: Image compression not available.", L"QuickTime Fehler: Image compression nicht installiert."};
    static constexpr Table kATSUError = {L"ATSU error.", L"ATSU Fehler."};
    static constexpr Table kGeneralRuntimeError = {L"Runtime error.", L"Runtime Fehler."};

    // The getters share their names with the tables, with get in place of k: getLine goes with
    // kLine. Each returns a std::wstring by value, so the caller owns the result and may append to
    // it without touching the table.
    static std::wstring getLine(short languageID);
    static std::wstring getFunction(short languageID);
    // Append the number directly to the result; the separator, # or a blank, is already there and
    // depends on the language.
    static std::wstring getArgument(short languageID);
    static std::wstring getSyntaxError(short languageID);
    static std::wstring getInvalidComment(short languageID);
    static std::wstring getInvalidFunctionName(short languageID);
    static std::wstring getInvalidFontName(short languageID);
    static std::wstring getTooFewArguments(short languageID);
    static std::wstring getTooManyArguments(short languageID);
    static std::wstring getTooFewElements(short languageID);
    static std::wstring getTooManyElements(short languageID);
    static std::wstring getInvalidNumOfElements(short languageID);
    static std::wstring getOutOfRange(short languageID);
    static std::wstring getInvalidString(short languageID);
    static std::wstring getStringTooShort(short languageID);
    static std::wstring getStringTooLong(short languageID);
    static std::wstring getValueError(short languageID);
    static std::wstring getClipboardError(short languageID);
    static std::wstring getInvalidConstant(short languageID);
    static std::wstring getNotEnoughData(short languageID);
    static std::wstring getResourceError(short languageID);
    static std::wstring getDrawingOpen1Error(short languageID);
    static std::wstring getDrawingOpen2Error(short languageID);
    static std::wstring getDrawingClose1Error(short languageID);
    static std::wstring getDrawingClose2Error(short languageID);
    static std::wstring getViewOpenError(short languageID);
    static std::wstring getViewCloseError(short languageID);
    static std::wstring getChartOpenError(short languageID);
    static std::wstring getChartCloseError(short languageID);
    static std::wstring getNoChartDefined(short languageID);
    static std::wstring getInvalidAxisIndex(short languageID);
    static std::wstring getInvalidFormat(short languageID);
    static std::wstring getInvalidNumberFormat(short languageID);
    static std::wstring getInvalidDateTimeFormat(short languageID);
    static std::wstring getInvalidChartData(short languageID);
    static std::wstring getInvalidImageDimension(short languageID);
    static std::wstring getScalingError(short languageID);
    static std::wstring getChartTooSmall(short languageID);
    static std::wstring getCurveFittingError(short languageID);
    static std::wstring getMovingAverageError(short languageID);
    static std::wstring getPathError(short languageID);
    static std::wstring getTooManyObjects(short languageID);
    static std::wstring getTooManyTargets(short languageID);
    static std::wstring getTooManySubViews(short languageID);
    static std::wstring getTooManyBackgrounds(short languageID);
    static std::wstring getTooManyStyles(short languageID);
    static std::wstring getFileNotFound(short languageID);
    static std::wstring getFileExistError(short languageID);
    static std::wstring getFileCreateError(short languageID);
    static std::wstring getFileOpenError(short languageID);
    static std::wstring getFileReadError(short languageID);
    static std::wstring getFileWriteError(short languageID);
    static std::wstring getFileCloseError(short languageID);
    static std::wstring getFileExchangeError(short languageID);
    static std::wstring getFileDeleteError(short languageID);
    static std::wstring getFileSearchError(short languageID);
    static std::wstring getFileNoVolumeError(short languageID);
    static std::wstring getFileNameError(short languageID);
    static std::wstring getFileSizeError(short languageID);
    static std::wstring getFileFormatError(short languageID);
    static std::wstring getDirectoryNotFound(short languageID);
    static std::wstring getOutOfMemory(short languageID);
    static std::wstring getDivisionByZero(short languageID);
    static std::wstring getInvalidLogValue(short languageID);
    static std::wstring getQuickDrawError(short languageID);
    // The result ends in a blank and is meant to be completed with a number; getQuickDrawError has
    // the same form.
    static std::wstring getQuickTimeError(short languageID);
    static std::wstring getNewOffscreenError(short languageID);
    static std::wstring getMemoryAllocationError(short languageID);
    static std::wstring getQuickTimeNotAvailable(short languageID);
    static std::wstring getImageCompNotAvailable(short languageID);
    static std::wstring getATSUError(short languageID);
    static std::wstring getGeneralRuntimeError(short languageID);

    // The text of a table in the given language.
    static std::wstring pick(Table const& table, short languageID);

    static void dump();
};

#endif
