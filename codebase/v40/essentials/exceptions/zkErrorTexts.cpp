/*
 * Supplies the localized wording of error messages from fixed tables, one table per message and
 * one entry per language. A getter hands its own table to pick, which turns the caller's language
 * ID into an index and returns that entry as a separate string. The tables are static and this
 * code only reads them, so the getters need no object and no order of calls. Apart from that, dump
 * walks a hand-kept list of labels and table addresses and writes the first two entries of each
 * listed table to the trace log. A new message thus touches two places here: its getter, and a row
 * in the list if the trace is to show it.
 */
#include "zkErrorTexts.h"

#include "zkLocalization.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

// The one place where a language is resolved, so a change here reaches all the getters below. A
// language ID is not itself an index: getLanguageIndex translates it, and the result is used
// without a range check, so it must stay within the table it is applied to. If it yields 1,
// getLine returns a copy of kLine[1], which is also the second text that dump writes for that
// table.
std::wstring zkErrorTexts::pick(Table const& table, short languageID)
{
    // The table entry is a pointer to characters, and the return type turns it into a std::wstring
    // by copying up to the terminating null. An entry therefore has to point to a string, if only
    // an empty one, because a std::wstring cannot be built from a null pointer. The caller owns
    // the copy and may append to it without touching the table.
    return table[zkLocalization::getLanguageIndex(languageID)];
}

// The tables share one type, so a getter that passed its neighbour's table would still compile and
// merely return the wrong text. Keep the name after "get" equal to the name after "k" when adding
// or copying a line. This getter and the next two have no error code of the same name in zkError;
// line, function name and argument index are the positions that zkError::set can record along with
// a code.
std::wstring zkErrorTexts::getLine(short languageID) { return pick(kLine, languageID); }
std::wstring zkErrorTexts::getFunction(short languageID) { return pick(kFunction, languageID); }
std::wstring zkErrorTexts::getArgument(short languageID) { return pick(kArgument, languageID); }
// From here most getters share their name with a code constant in zkError: getSyntaxError goes
// with kSyntaxError, 1000. Nothing in these definitions ties the two together or sees the number,
// so whoever calls a getter has already chosen it to suit the code.
std::wstring zkErrorTexts::getSyntaxError(short languageID) { return pick(kSyntaxError, languageID); }
std::wstring zkErrorTexts::getInvalidComment(short languageID) { return pick(kInvalidComment, languageID); }
std::wstring zkErrorTexts::getInvalidFunctionName(short languageID) { return pick(kInvalidFunctionName, languageID); }
std::wstring zkErrorTexts::getInvalidFontName(short languageID) { return pick(kInvalidFontName, languageID); }
std::wstring zkErrorTexts::getTooFewArguments(short languageID) { return pick(kTooFewArguments, languageID); }
std::wstring zkErrorTexts::getTooManyArguments(short languageID) { return pick(kTooManyArguments, languageID); }
std::wstring zkErrorTexts::getTooFewElements(short languageID) { return pick(kTooFewElements, languageID); }
std::wstring zkErrorTexts::getTooManyElements(short languageID) { return pick(kTooManyElements, languageID); }
std::wstring zkErrorTexts::getInvalidNumOfElements(short languageID) { return pick(kInvalidNumOfElements, languageID); }
std::wstring zkErrorTexts::getOutOfRange(short languageID) { return pick(kOutOfRange, languageID); }
std::wstring zkErrorTexts::getInvalidString(short languageID) { return pick(kInvalidString, languageID); }
std::wstring zkErrorTexts::getStringTooShort(short languageID) { return pick(kStringTooShort, languageID); }
std::wstring zkErrorTexts::getStringTooLong(short languageID) { return pick(kStringTooLong, languageID); }
std::wstring zkErrorTexts::getValueError(short languageID) { return pick(kValueError, languageID); }
std::wstring zkErrorTexts::getClipboardError(short languageID) { return pick(kClipboardError, languageID); }
std::wstring zkErrorTexts::getInvalidConstant(short languageID) { return pick(kInvalidConstant, languageID); }
std::wstring zkErrorTexts::getNotEnoughData(short languageID) { return pick(kNotEnoughData, languageID); }
std::wstring zkErrorTexts::getResourceError(short languageID) { return pick(kResourceError, languageID); }
// The 1 and 2 variants have separate tables and separate codes, 1200 and 1201 for opening, 1210
// and 1211 for closing. Editing the text of one leaves the other as it was.
std::wstring zkErrorTexts::getDrawingOpen1Error(short languageID) { return pick(kDrawingOpen1Error, languageID); }
std::wstring zkErrorTexts::getDrawingOpen2Error(short languageID) { return pick(kDrawingOpen2Error, languageID); }
std::wstring zkErrorTexts::getDrawingClose1Error(short languageID) { return pick(kDrawingClose1Error, languageID); }
std::wstring zkErrorTexts::getDrawingClose2Error(short languageID) { return pick(kDrawingClose2Error, languageID); }
std::wstring zkErrorTexts::getViewOpenError(short languageID) { return pick(kViewOpenError, languageID); }
std::wstring zkErrorTexts::getViewCloseError(short languageID) { return pick(kViewCloseError, languageID); }
std::wstring zkErrorTexts::getChartOpenError(short languageID) { return pick(kChartOpenError, languageID); }
std::wstring zkErrorTexts::getChartCloseError(short languageID) { return pick(kChartCloseError, languageID); }
std::wstring zkErrorTexts::getNoChartDefined(short languageID) { return pick(kNoChartDefined, languageID); }
// The run of codes is not continuous: the getter above belongs to 1242 and this one to 1300. Pair
// getters and codes by name, not by counting lines.
std::wstring zkErrorTexts::getInvalidAxisIndex(short languageID) { return pick(kInvalidAxisIndex, languageID); }
// This table has a getter but no row in kDumpedTables, so a change to its texts does not show in
// the trace. The same holds for kPathError and kDirectoryNotFound.
std::wstring zkErrorTexts::getInvalidFormat(short languageID) { return pick(kInvalidFormat, languageID); }
std::wstring zkErrorTexts::getInvalidNumberFormat(short languageID) { return pick(kInvalidNumberFormat, languageID); }
std::wstring zkErrorTexts::getInvalidDateTimeFormat(short languageID) { return pick(kInvalidDateTimeFormat, languageID); }
std::wstring zkErrorTexts::getInvalidChartData(short languageID) { return pick(kInvalidChartData, languageID); }
std::wstring zkErrorTexts::getInvalidImageDimension(short languageID) { return pick(kInvalidImageDimension, languageID); }
std::wstring zkErrorTexts::getScalingError(short languageID) { return pick(kScalingError, languageID); }
std::wstring zkErrorTexts::getChartTooSmall(short languageID) { return pick(kChartTooSmall, languageID); }
std::wstring zkErrorTexts::getCurveFittingError(short languageID) { return pick(kCurveFittingError, languageID); }
std::wstring zkErrorTexts::getMovingAverageError(short languageID) { return pick(kMovingAverageError, languageID); }
std::wstring zkErrorTexts::getPathError(short languageID) { return pick(kPathError, languageID); }
std::wstring zkErrorTexts::getTooManyObjects(short languageID) { return pick(kTooManyObjects, languageID); }
std::wstring zkErrorTexts::getTooManyTargets(short languageID) { return pick(kTooManyTargets, languageID); }
std::wstring zkErrorTexts::getTooManySubViews(short languageID) { return pick(kTooManySubViews, languageID); }
std::wstring zkErrorTexts::getTooManyBackgrounds(short languageID) { return pick(kTooManyBackgrounds, languageID); }
std::wstring zkErrorTexts::getTooManyStyles(short languageID) { return pick(kTooManyStyles, languageID); }
// The fifteen getters from here to getDirectoryNotFound follow the codes 4000 to 4014 one for one.
std::wstring zkErrorTexts::getFileNotFound(short languageID) { return pick(kFileNotFound, languageID); }
std::wstring zkErrorTexts::getFileExistError(short languageID) { return pick(kFileExistError, languageID); }
std::wstring zkErrorTexts::getFileCreateError(short languageID) { return pick(kFileCreateError, languageID); }
std::wstring zkErrorTexts::getFileOpenError(short languageID) { return pick(kFileOpenError, languageID); }
std::wstring zkErrorTexts::getFileReadError(short languageID) { return pick(kFileReadError, languageID); }
std::wstring zkErrorTexts::getFileWriteError(short languageID) { return pick(kFileWriteError, languageID); }
std::wstring zkErrorTexts::getFileCloseError(short languageID) { return pick(kFileCloseError, languageID); }
std::wstring zkErrorTexts::getFileExchangeError(short languageID) { return pick(kFileExchangeError, languageID); }
std::wstring zkErrorTexts::getFileDeleteError(short languageID) { return pick(kFileDeleteError, languageID); }
std::wstring zkErrorTexts::getFileSearchError(short languageID) { return pick(kFileSearchError, languageID); }
std::wstring zkErrorTexts::getFileNoVolumeError(short languageID) { return pick(kFileNoVolumeError, languageID); }
std::wstring zkErrorTexts::getFileNameError(short languageID) { return pick(kFileNameError, languageID); }
std::wstring zkErrorTexts::getFileSizeError(short languageID) { return pick(kFileSizeError, languageID); }
std::wstring zkErrorTexts::getFileFormatError(short languageID) { return pick(kFileFormatError, languageID); }
std::wstring zkErrorTexts::getDirectoryNotFound(short languageID) { return pick(kDirectoryNotFound, languageID); }
// Fetching this text can itself need memory: the returned std::wstring allocates when the text
// does not fit its internal buffer, and then throws std::bad_alloc if nothing is left. Code that
// reports a failed allocation has to allow for that.
std::wstring zkErrorTexts::getOutOfMemory(short languageID) { return pick(kOutOfMemory, languageID); }
std::wstring zkErrorTexts::getDivisionByZero(short languageID) { return pick(kDivisionByZero, languageID); }
std::wstring zkErrorTexts::getInvalidLogValue(short languageID) { return pick(kInvalidLogValue, languageID); }
// The getters from here on do not keep to the order of the codes. getMemoryAllocationError, -7000,
// stands between getNewOffscreenError, -6002, and getQuickTimeNotAvailable, -6012, while the trace
// list puts its table after kATSUError.
std::wstring zkErrorTexts::getQuickDrawError(short languageID) { return pick(kQuickDrawError, languageID); }
std::wstring zkErrorTexts::getQuickTimeError(short languageID) { return pick(kQuickTimeError, languageID); }
std::wstring zkErrorTexts::getNewOffscreenError(short languageID) { return pick(kNewOffscreenError, languageID); }
std::wstring zkErrorTexts::getMemoryAllocationError(short languageID) { return pick(kMemoryAllocationError, languageID); }
std::wstring zkErrorTexts::getQuickTimeNotAvailable(short languageID) { return pick(kQuickTimeNotAvailable, languageID); }
std::wstring zkErrorTexts::getImageCompNotAvailable(short languageID) { return pick(kImageCompNotAvailable, languageID); }
std::wstring zkErrorTexts::getATSUError(short languageID) { return pick(kATSUError, languageID); }
// zkError has no code constant of this name, so this text cannot be found by matching names as
// with the getters before it.
std::wstring zkErrorTexts::getGeneralRuntimeError(short languageID) { return pick(kGeneralRuntimeError, languageID); }

namespace {

// One row of the trace: a heading and the table whose texts follow it. Both members are plain
// pointers that own nothing; they refer to string literals and static tables, which last as long
// as the program and allow the list to be constexpr. As this type lies outside zkErrorTexts, the
// Table type and the listed tables have to stay accessible from outside that class.
struct DumpedTable {
    // Written out by hand and not derived from the table's name, so renaming a table leaves the
    // old heading in the trace until the literal is changed too.
    wchar_t const* label;
    // Points to the whole table, not to its first text, hence the dereference before indexing in
    // dump.
    zkErrorTexts::Table const* table;
};

// The trace lists the tables in this order; four tables were never added to it.
constexpr DumpedTable kDumpedTables[] = {
    {L"static const wchar_t *kLine[]:", &zkErrorTexts::kLine},
    {L"static const wchar_t *kFunction[]:", &zkErrorTexts::kFunction},
    {L"static const wchar_t *kArgument[]:", &zkErrorTexts::kArgument},
    {L"static const wchar_t *kSyntaxError[]:", &zkErrorTexts::kSyntaxError},
    {L"static const wchar_t *kInvalidComment[]:", &zkErrorTexts::kInvalidComment},
    {L"static const wchar_t *kInvalidFunctionName[]:", &zkErrorTexts::kInvalidFunctionName},
    {L"static const wchar_t *kInvalidFontName[]:", &zkErrorTexts::kInvalidFontName},
    {L"static const wchar_t *kTooFewArguments[]:", &zkErrorTexts::kTooFewArguments},
    {L"static const wchar_t *kTooManyArguments[]:", &zkErrorTexts::kTooManyArguments},
    {L"static const wchar_t *kTooFewElements[]:", &zkErrorTexts::kTooFewElements},
    {L"static const wchar_t *kTooManyElements[]:", &zkErrorTexts::kTooManyElements},
    {L"static const wchar_t *kInvalidNumOfElements[]:", &zkErrorTexts::kInvalidNumOfElements},
    {L"static const wchar_t *kOutOfRange[]:", &zkErrorTexts::kOutOfRange},
    {L"static const wchar_t *kInvalidString[]:", &zkErrorTexts::kInvalidString},
    {L"static const wchar_t *kStringTooShort[]:", &zkErrorTexts::kStringTooShort},
    {L"static const wchar_t *kStringTooLong[]:", &zkErrorTexts::kStringTooLong},
    {L"static const wchar_t *kValueError[]:", &zkErrorTexts::kValueError},
    {L"static const wchar_t *kClipboardError[]:", &zkErrorTexts::kClipboardError},
    {L"static const wchar_t *kInvalidConstant[]:", &zkErrorTexts::kInvalidConstant},
    {L"static const wchar_t *kNotEnoughData[]:", &zkErrorTexts::kNotEnoughData},
    {L"static const wchar_t *kResourceError[]:", &zkErrorTexts::kResourceError},
    {L"static const wchar_t *kDrawingOpen1Error[]:", &zkErrorTexts::kDrawingOpen1Error},
    {L"static const wchar_t *kDrawingOpen2Error[]:", &zkErrorTexts::kDrawingOpen2Error},
    {L"static const wchar_t *kDrawingClose1Error[]:", &zkErrorTexts::kDrawingClose1Error},
    {L"static const wchar_t *kDrawingClose2Error[]:", &zkErrorTexts::kDrawingClose2Error},
    {L"static const wchar_t *kViewOpenError[]:", &zkErrorTexts::kViewOpenError},
    {L"static const wchar_t *kViewCloseError[]:", &zkErrorTexts::kViewCloseError},
    {L"static const wchar_t *kChartOpenError[]:", &zkErrorTexts::kChartOpenError},
    {L"static const wchar_t *kChartCloseError[]:", &zkErrorTexts::kChartCloseError},
    {L"static const wchar_t *kNoChartDefined[]:", &zkErrorTexts::kNoChartDefined},
    {L"static const wchar_t *kInvalidAxisIndex[]:", &zkErrorTexts::kInvalidAxisIndex},
    {L"static const wchar_t *kInvalidNumberFormat[]:", &zkErrorTexts::kInvalidNumberFormat},
    {L"static const wchar_t *kInvalidDateTimeFormat[]:", &zkErrorTexts::kInvalidDateTimeFormat},
    {L"static const wchar_t *kInvalidChartData[]:", &zkErrorTexts::kInvalidChartData},
    {L"static const wchar_t *kInvalidImageDimension[]:", &zkErrorTexts::kInvalidImageDimension},
    {L"static const wchar_t *kScalingError[]:", &zkErrorTexts::kScalingError},
    {L"static const wchar_t *kChartTooSmall[]:", &zkErrorTexts::kChartTooSmall},
    {L"static const wchar_t *kCurveFittingError[]:", &zkErrorTexts::kCurveFittingError},
    {L"static const wchar_t *kMovingAverageError[]:", &zkErrorTexts::kMovingAverageError},
    {L"static const wchar_t *kTooManyObjects[]:", &zkErrorTexts::kTooManyObjects},
    {L"static const wchar_t *kTooManyTargets[]:", &zkErrorTexts::kTooManyTargets},
    {L"static const wchar_t *kTooManySubViews[]:", &zkErrorTexts::kTooManySubViews},
    {L"static const wchar_t *kTooManyBackgrounds[]:", &zkErrorTexts::kTooManyBackgrounds},
    {L"static const wchar_t *kTooManyStyles[]:", &zkErrorTexts::kTooManyStyles},
    {L"static const wchar_t *kFileNotFound[]:", &zkErrorTexts::kFileNotFound},
    {L"static const wchar_t *kFileExistError[]:", &zkErrorTexts::kFileExistError},
    {L"static const wchar_t *kFileCreateError[]:", &zkErrorTexts::kFileCreateError},
    {L"static const wchar_t *kFileOpenError[]:", &zkErrorTexts::kFileOpenError},
    {L"static const wchar_t *kFileReadError[]:", &zkErrorTexts::kFileReadError},
    {L"static const wchar_t *kFileWriteError[]:", &zkErrorTexts::kFileWriteError},
    {L"static const wchar_t *kFileCloseError[]:", &zkErrorTexts::kFileCloseError},
    {L"static const wchar_t *kFileExchangeError[]:", &zkErrorTexts::kFileExchangeError},
    {L"static const wchar_t *kFileDeleteError[]:", &zkErrorTexts::kFileDeleteError},
    {L"static const wchar_t *kFileSearchError[]:", &zkErrorTexts::kFileSearchError},
    {L"static const wchar_t *kFileNoVolumeError[]:", &zkErrorTexts::kFileNoVolumeError},
    {L"static const wchar_t *kFileNameError[]:", &zkErrorTexts::kFileNameError},
    {L"static const wchar_t *kFileSizeError[]:", &zkErrorTexts::kFileSizeError},
    {L"static const wchar_t *kFileFormatError[]:", &zkErrorTexts::kFileFormatError},
    {L"static const wchar_t *kOutOfMemory[]:", &zkErrorTexts::kOutOfMemory},
    {L"static const wchar_t *kDivisionByZero[]:", &zkErrorTexts::kDivisionByZero},
    {L"static const wchar_t *kInvalidLogValue[]:", &zkErrorTexts::kInvalidLogValue},
    {L"static const wchar_t *kQuickDrawError[]:", &zkErrorTexts::kQuickDrawError},
    {L"static const wchar_t *kQuickTimeError[]:", &zkErrorTexts::kQuickTimeError},
    {L"static const wchar_t *kNewOffscreenError[]:", &zkErrorTexts::kNewOffscreenError},
    {L"static const wchar_t *kQuickTimeNotAvailable[]:", &zkErrorTexts::kQuickTimeNotAvailable},
    {L"static const wchar_t *kImageCompNotAvailable[]:", &zkErrorTexts::kImageCompNotAvailable},
    {L"static const wchar_t *kATSUError[]:", &zkErrorTexts::kATSUError},
    {L"static const wchar_t *kMemoryAllocationError[]:", &zkErrorTexts::kMemoryAllocationError},
    {L"static const wchar_t *kGeneralRuntimeError[]:", &zkErrorTexts::kGeneralRuntimeError},
};

} // namespace

// Writes the tables themselves, not what pick would return, so no language ID is involved and the
// languages appear side by side. The output follows the order of kDumpedTables, whatever the order
// of the getters.
void zkErrorTexts::dump()
{
    std::wstring const path = zkLogFile::getNewPath(L"", "zkErrorTexts");
    // Raised before the header so that the header and the tables share the deeper level. The
    // indent belongs to the log and outlives this call, so an early return added below would have
    // to lower it first, or later output would stay shifted.
    zkLogFile::increaseIndent();
    zkLogFile::writeClassHeader(path, L"");
    // The bounds come from the array, so adding or removing a row needs no count to be adjusted.
    for (DumpedTable const& entry : kDumpedTables) {
        // Collects the pointers only; no text is copied. For the first row these are kLine[0] and
        // kLine[1]. Each listed table must have at least these two entries.
        wchar_t const* texts[2] = {(*entry.table)[0], (*entry.table)[1]};
        // The count must equal the size of texts. Tracing a third language means changing the
        // array size, its initializer and this 2L together.
        zkLogFile::write(entry.label, 2L, texts);
    }
    // Balances the increase above, leaving the log at the level the caller had.
    zkLogFile::decreaseIndent();
}
