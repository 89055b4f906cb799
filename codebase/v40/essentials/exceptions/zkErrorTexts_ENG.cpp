/*
 * Turns a numeric error id into an English description in narrow characters, and supplies a few
 * label words for building a longer message. The descriptions sit in one constant table ordered by
 * id, whose order is verified during compilation, and a lookup is a range check, a binary search
 * and a test for an exact match. An id that fails either check gets a common fallback text, so a
 * description is returned for every input. All data is constant and initialized at compile time,
 * so calls can come in any order, even from the initializers of other static objects.
 */
#include "zkErrorTexts_ENG.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "zkErrorConstants.h"

namespace zkGRAPH {

namespace {

// One row of the table: an id with its text. It is a plain aggregate of constant values, which
// lets the whole table be constexpr and lets isAscending read it during compilation. A member with
// a constructor that cannot run at compile time, such as a std::string in C++17, would break both.
struct zkErrorText {
    // The sort key. It is signed and has 32 bits on every platform, unlike the long that
    // getDescriptionText accepts, which is why that method checks the range before it searches.
    // Signed order applies: an id of -5 has to come before one of 3, and -10 before -5.
    int32_t mErrorID;
    // Points to a string literal, so the row owns nothing and the characters live as long as the
    // program. Give every row a text: a row with only an id still compiles, leaves this pointer
    // null, and passes the order check, which looks at ids alone. The lookup would then return
    // that null pointer as it is.
    char const* mText;
};

// Ascending by id, so a lookup is a binary search. Ids declared without a text of their
// own are not listed and read as the unknown error.
constexpr zkErrorText kErrorTexts[] = {
    {zkErrorConstants::kWINProfileNotFound, "Windows profile not found."},
    {zkErrorConstants::kWINPropertyNotSupported, "Windows property not supported."},
    {zkErrorConstants::kWINPropertyNotFound, "Windows property not found."},
    {zkErrorConstants::kWINGdiplusNotInitialized, "Windows GDI+ not initialized."},
    {zkErrorConstants::kWINUnsupportedGdiplusVersion, "Windows unsupported GDI+ version."},
    {zkErrorConstants::kWINNotTrueTypeFont, "Windows not a TrueType font."},
    {zkErrorConstants::kWINFontStyleNotFound, "Windows font style not found."},
    {zkErrorConstants::kWINFontFamilyNotFound, "Windows font family not found."},
    {zkErrorConstants::kWINUnknownImageFormat, "Windows unknown image format."},
    {zkErrorConstants::kWINAccessDenied, "Windows access denied."},
    {zkErrorConstants::kWINValueOverflow, "Windows value overflow."},
    {zkErrorConstants::kWINFileNotFound, "Windows file not found."},
    {zkErrorConstants::kWINAborted, "Windows aborted."},
    {zkErrorConstants::kWINWrongState, "Windows wrong state."},
    {zkErrorConstants::kWINWin32Error, "Windows Win32 error."},
    {zkErrorConstants::kWINNotImplemented, "Windows component not implemented."},
    {zkErrorConstants::kWINInsufficientBuffer, "Windows insufficient buffer."},
    {zkErrorConstants::kWINObjectBusy, "Windows object busy."},
    {zkErrorConstants::kWINOutOfMemory, "Windows out of memory."},
    {zkErrorConstants::kWINInvalidParameter, "Windows invalid parameter."},
    {zkErrorConstants::kWINGenericError, "Windows generic error."},
    {zkErrorConstants::kCloseEnhMetaFileError, "Windows Enhanced Metafile close error."},
    {zkErrorConstants::kCloseMetaFileError, "Windows Metafile close error."},
    {zkErrorConstants::kBitBltError, "Windows BitBlt error."},
    {zkErrorConstants::kNewHDCError, "Windows HDC creation error."},
    {zkErrorConstants::kNewHBITMAPError, "Windows HBITMAP error."},
    {zkErrorConstants::kNewLPBYTEError, "Windows LPBYTE error."},
    {zkErrorConstants::kNewPBITMAPINFOError, "Windows PBITMAPINFO error."},
    {zkErrorConstants::kNewPointArrayError, "Windows point array creation error."},
    {zkErrorConstants::kSetClipboardDataError, "Windows set clipboard data error."},
    {zkErrorConstants::kOpenClipboardError, "Windows open clipboard error."},
    {zkErrorConstants::kLoadBitmapError, "Windows load bitmap error."},
    {zkErrorConstants::kMemoryAllocationError, "Windows memory allocation error."},
    {zkErrorConstants::kInvalidColorSpace, "Invalid color space."},
    {zkErrorConstants::kQuickTimeError, "QuickTime error."},
    {zkErrorConstants::kSyntaxError, "Syntax error."},
    {zkErrorConstants::kInvalidComment, "Invalid comment."},
    {zkErrorConstants::kInvalidFunctionName, "Invalid function name."},
    {zkErrorConstants::kInvalidFontName, "Invalid font name."},
    {zkErrorConstants::kTooFewArguments, "Too few arguments."},
    {zkErrorConstants::kTooManyArguments, "Too many arguments."},
    {zkErrorConstants::kInvalidNumOfArguments, "Invalid number of arguments."},
    {zkErrorConstants::kTooFewElements, "Too few elements."},
    {zkErrorConstants::kTooManyElements, "Too many elements."},
    {zkErrorConstants::kInvalidNumOfElements, "Invalid number of elements."},
    {zkErrorConstants::kTooFewPoints, "Too few points."},
    {zkErrorConstants::kTooManyPoints, "Too many points."},
    {zkErrorConstants::kValueOutOfRange, "Value out of range."},
    {zkErrorConstants::kInvalidString, "Invalid string."},
    {zkErrorConstants::kStringTooShort, "String too short."},
    {zkErrorConstants::kStringTooLong, "String too long."},
    {zkErrorConstants::kValueError, "Value error."},
    {zkErrorConstants::kInvalidConstant, "Invalid constant."},
    {zkErrorConstants::kNotEnoughData, "Not enough data."},
    {zkErrorConstants::kResourceError, "Can't find resource."},
    {zkErrorConstants::kMissingOpenDrawing, "Function OpenDrawing(...) missing."},
    {zkErrorConstants::kMultipleOpenDrawing, "Multiple call of function: OpenDrawing()"},
    {zkErrorConstants::kMissingCloseDrawing, "Function CloseDrawing(...) missing."},
    {zkErrorConstants::kMultipleCloseDrawing, "Multiple call of function: CloseDrawing()"},
    {zkErrorConstants::kFunctionAfterCloseDrawing, "Invalid function after CloseDrawing()"},
    {zkErrorConstants::kInvalidNestedComponents, "Invalid nested components."},
    {zkErrorConstants::kMissingOpenView, "Function OpenView(...) missing."},
    {zkErrorConstants::kMissingCloseView, "Function CloseView(...) missing."},
    {zkErrorConstants::kInvalidNestedCharts, "Nested chart definitions."},
    {zkErrorConstants::kMissingOpenChart, "Function OpenChart(...) missing."},
    {zkErrorConstants::kNoChartDefined, "No chart function defined."},
    {zkErrorConstants::kInvalidNestedTables, "Nested table definitions."},
    {zkErrorConstants::kMissingOpenTable, "Function OpenTable(...) missing."},
    {zkErrorConstants::kNoTableDefined, "No table function defined."},
    {zkErrorConstants::kInvalidNestedCalendars, "Nested calendar definitions."},
    {zkErrorConstants::kMissingOpenCalendar, "Function OpenCalendar(...) missing."},
    {zkErrorConstants::kNoCalendarDefined, "No calendar function defined."},
    {zkErrorConstants::kInvalidAxisIndex, "Invalid axis index."},
    {zkErrorConstants::kInvalidFormat, "Invalid format"},
    {zkErrorConstants::kInvalidNumberFormat, "Invalid number format"},
    {zkErrorConstants::kInvalidDateTimeFormat, "Invalid date/time format."},
    {zkErrorConstants::kInvalidLengthUnit, "Invalid length unit."},
    {zkErrorConstants::kInvalidAngleUnit, "Invalid angle unit."},
    {zkErrorConstants::kInvalidTimeUnit, "Invalid time unit."},
    {zkErrorConstants::kInvalidChartData, "ChartData(): Invalid value."},
    {zkErrorConstants::kInvalidImageSource, "Invalid image source."},
    {zkErrorConstants::kInvalidImageDimension, "Invalid image dimension."},
    {zkErrorConstants::kInvalidImageFormat, "Invalid image format."},
    {zkErrorConstants::kInvalidEncodeFormat, "Invalid image encode format."},
    {zkErrorConstants::kScalingError, "Invalid scaling values."},
    {zkErrorConstants::kChartTooSmall, "Frame too small to draw chart."},
    {zkErrorConstants::kCurveFittingError, "Curve fitting error: Not enough data."},
    {zkErrorConstants::kMovingAverageError, "Moving average error: Not enough data."},
    {zkErrorConstants::kPathError, "Path error."},
    {zkErrorConstants::kTooManyObjects, "Too many objects."},
    {zkErrorConstants::kTooManyTargets, "Too many output files defined."},
    {zkErrorConstants::kTooManySubViews, "Too many subviews."},
    {zkErrorConstants::kTooManyAdditions, "Too many additions."},
    {zkErrorConstants::kTooManyBackgrounds, "Too many backgrounds."},
    {zkErrorConstants::kTooManyStyles, "Too many styles."},
    {zkErrorConstants::kTooManyColorStops, "Too many color stops."},
    {zkErrorConstants::kTooManyStrokeDashingSegments, "Too many stroke dashing segments."},
    {zkErrorConstants::kInvalidStrokeDashingSegment, "Invalid stroke dashing segment."},
    {zkErrorConstants::kInvalidByteMask, "Invalid byte mask."},
    {zkErrorConstants::kInvalidBitMask, "Invalid bit mask."},
    {zkErrorConstants::kInvalidBitmapPatternSize, "Invalid bitmap pattern size."},
    {zkErrorConstants::kInvalidPixelFormat, "Invalid pixel format."},
    {zkErrorConstants::kInvalidColorName, "Invalid color name."},
    {zkErrorConstants::kInvalidHexColorCode, "Invalid hex color value."},
    {zkErrorConstants::kInvalidSessionID, "Invalid session ID."},
    {zkErrorConstants::kSessionIDAmbiguous, "Session ID ambiguous."},
    {zkErrorConstants::kTooManySessions, "Too many sessions."},
    {zkErrorConstants::kPropertyMissing, "Property missing."},
    {zkErrorConstants::kPropertyKeyInvalid, "Property key invalid."},
    {zkErrorConstants::kDictionaryMissing, "Dictionary missing."},
    {zkErrorConstants::kDictionaryKeyInvalid, "Dictionary key invalid."},
    {zkErrorConstants::kLayerKeyInvalid, "Layer key invalid."},
    {zkErrorConstants::kObjectNameAmbiguous, "Object name ambiguous."},
    {zkErrorConstants::kXMLSyntaxError, "XML syntax error."},
    {zkErrorConstants::kXMLElementInvalid, "XML element invalid."},
    {zkErrorConstants::kXMLElementMissing, "XML element missing."},
    {zkErrorConstants::kXMLElementAmbiguous, "XML element ambiguous."},
    {zkErrorConstants::kXMLElementOpeningTagInvalid, "XML element opening tag invalid."},
    {zkErrorConstants::kXMLElementOpeningTagMissing, "XML element opening tag missing."},
    {zkErrorConstants::kXMLElementOpeningTagNotTerminated, "XML element opening tag not terminated."},
    {zkErrorConstants::kXMLElementClosingTagInvalid, "XML element closing tag invalid."},
    {zkErrorConstants::kXMLElementClosingTagMissing, "XML element closing tag missing."},
    {zkErrorConstants::kXMLElementClosingTagNotTerminated, "XML element closing tag not terminated."},
    {zkErrorConstants::kXMLElementNameCaseMismatch, "XML element name case mismatch."},
    {zkErrorConstants::kXMLElementNamesMismatch, "XML element names mismatch."},
    {zkErrorConstants::kXMLElementChildInvalid, "XML element child invalid."},
    {zkErrorConstants::kXMLElementChildAmbiguous, "XML element child ambiguous."},
    {zkErrorConstants::kXMLAttributeInvalid, "XML attribute invalid."},
    {zkErrorConstants::kXMLAttributeMissing, "XML attribute missing."},
    {zkErrorConstants::kXMLAttributeRedefined, "XML attribute redefined."},
    {zkErrorConstants::kXMLAttributeNameInvalid, "XML attribute name invalid."},
    {zkErrorConstants::kXMLAttributeNameMissing, "XML attribute name missing."},
    {zkErrorConstants::kXMLAttributeNameCaseMismatch, "XML attribute name case mismatch."},
    {zkErrorConstants::kXMLAttributeValueInvalid, "XML attribute value invalid."},
    {zkErrorConstants::kXMLAttributeValueMissing, "XML attribute value missing."},
    {zkErrorConstants::kXMLAttributeValueQuotesMissing, "XML attribute value quotes missing."},
    {zkErrorConstants::kXMLAttributeTypeInvalid, "XML attribute type invalid."},
    {zkErrorConstants::kXMLAttributeIDInvalid, "XML attribute ID invalid."},
    {zkErrorConstants::kXMLConstantNameInvalid, "XML constant name invalid."},
    {zkErrorConstants::kXMLConstantNameCaseMismatch, "XML constant name case mismatch."},
    {zkErrorConstants::kXMLTextOutsideRootElement, "XML text outside root element."},
    {zkErrorConstants::kXMLCommentContainsDoubleHyphen, "XML comment contains double hyphen."},
    {zkErrorConstants::kXMLCommentNotTerminated, "XML comment not terminated."},
    {zkErrorConstants::kXMLCDATANotTerminated, "XML CDATA not terminated."},
    {zkErrorConstants::kXMLCDATAOutsideRootElement, "XML CDATA outside root element."},
    {zkErrorConstants::kXMLDOCTYPENameMissing, "XML DOCTYPE name missing."},
    {zkErrorConstants::kXMLDOCTYPENotTerminated, "XML DOCTYPE not terminated."},
    {zkErrorConstants::kXMLDeclarationNotAtTheBeginning, "XML declaration not at the beginning."},
    {zkErrorConstants::kXMLDeclarationAmbiguous, "XML declaration ambiguous."},
    {zkErrorConstants::kXMLDeclarationNotTerminated, "XML declaration not terminated."},
    {zkErrorConstants::kXMLEntityInvalid, "XML entity invalid."},
    {zkErrorConstants::kXMLEndOfDataReached, "XML end of data reached."},
    {zkErrorConstants::kFileNotFound, "File not found."},
    {zkErrorConstants::kFileExistError, "File exist error."},
    {zkErrorConstants::kFileCreateError, "File creation error."},
    {zkErrorConstants::kFileOpenError, "File open error."},
    {zkErrorConstants::kFileReadError, "File read error."},
    {zkErrorConstants::kFileWriteError, "File write error."},
    {zkErrorConstants::kFileCloseError, "File close error."},
    {zkErrorConstants::kFileExchangeError, "File exchange error."},
    {zkErrorConstants::kFileDeleteError, "File delete error."},
    {zkErrorConstants::kFileSearchError, "File search error."},
    {zkErrorConstants::kFileNoVolumeError, "File error. No such volume."},
    {zkErrorConstants::kFileNameError, "File name error."},
    {zkErrorConstants::kFileSizeError, "File size error."},
    {zkErrorConstants::kFileFormatError, "File format unknown."},
    {zkErrorConstants::kFileDirectoryNotFound, "Directory not found."},
    {zkErrorConstants::kFileExtensionMissing, "File name extension missing."},
    {zkErrorConstants::kFileExtensionUnknown, "File name extension unknown."},
    {zkErrorConstants::kFileImageFormatNotSupported, "File image format not supported."},
    {zkErrorConstants::kFileUnexpectedEOF, "End of file reached."},
    {zkErrorConstants::kFileInvalidData, "File data invalid."},
    {zkErrorConstants::kFileUnknownType, "File type unknown."},
    {zkErrorConstants::kFileReadingHeaderError, "File header error."},
    {zkErrorConstants::kFileIncomplete, "File incomplete."},
    {zkErrorConstants::kFilePDFDocumentInvalid, "PDF document invalid."},
    {zkErrorConstants::kFilePDFDocumentEncrypted, "PDF document encrypted."},
    {zkErrorConstants::kPNGReadError, "PNG read error."},
    {zkErrorConstants::kPNGWriteError, "PNG write error."},
    {zkErrorConstants::kPNGInvalidFile, "PNG invalid file."},
    {zkErrorConstants::kPNGInvalidFileHeader, "PNG invalid file header."},
    {zkErrorConstants::kPNGInvalidImageSize, "PNG invalid image size."},
    {zkErrorConstants::kPNGInvalidBitDepth, "PNG invalid bit depth."},
    {zkErrorConstants::kPNGInvalidColorSpace, "PNG invalid color space."},
    {zkErrorConstants::kPNGInvalidCompressionMethod, "PNG invalid compression method."},
    {zkErrorConstants::kPNGInvalidFilterMethod, "PNG invalid filter method."},
    {zkErrorConstants::kPNGInvalidInterlaceMethod, "PNG invalid interlace method."},
    {zkErrorConstants::kPNGMissingColorPalette, "PNG missing color palette."},
    {zkErrorConstants::kPNGInvalidColorPalette, "PNG invalid color palette."},
    {zkErrorConstants::kPNGInvalidColorType, "PNG invalid color type."},
    {zkErrorConstants::kSWFTooManyColorStops, "SWF export: Too many color stops."},
    {zkErrorConstants::kClipboardError, "Clipboard error."},
    {zkErrorConstants::kClipboardImageFormatNotSupported, "Clipboard image format not supported."},
    {zkErrorConstants::kClipboardPDFDocumentInvalid, "Clipboard PDF document invalid."},
    {zkErrorConstants::kClipboardPDFDocumentEncrypted, "Clipboard PDF document encrypted."},
    {zkErrorConstants::kStreamError, "Stream error."},
    {zkErrorConstants::kStreamPDFDocumentInvalid, "Stream PDF document invalid."},
    {zkErrorConstants::kStreamPDFDocumentEncrypted, "Stream PDF document encrypted."},
    {zkErrorConstants::kOutOfMemory, "Out of memory."},
    {zkErrorConstants::kDivisionByZero, "Division by zero."},
    {zkErrorConstants::kInvalidLogValue, "Invalid logarithmic value."},
    {zkErrorConstants::kIndexOutOfRange, "Index out of range."},
    {zkErrorConstants::kLengthError, "Length error."},
    {zkErrorConstants::kNullPointer, "Null pointer."},
    {zkErrorConstants::kInvalidPointer, "Invalid pointer."},
    {zkErrorConstants::kStringFailure, "String failure."},
    {zkErrorConstants::kExternalFailure, "External failure."},
    {zkErrorConstants::kAscii85DecodeError, "Ascii85 decode error."},
    {zkErrorConstants::kUnicodeSourceExhausted, "Unicode conversion error: Source exhausted."},
    {zkErrorConstants::kUnicodeTargetExhausted, "Unicode conversion error: Target exhausted."},
    {zkErrorConstants::kUnicodeSourceIllegal, "Unicode conversion error: Source illegal."},
};

// Checks the order by comparing neighbours only, which is enough: if each id is smaller than the
// next, each is smaller than all that follow. Ids 10, 20, 30 pass; 10, 20, 20 fail because of the
// repeat, and 10, 30, 20 because of the order. The function is constexpr so that the assertion
// below can call it; a run-time check would let a misplaced row reach a running program.
constexpr bool isAscending()
{
    // Starts at 1 because each step also reads the row before it. The comparison uses >= and not
    // >, so equal ids are refused as well: a binary search for the first match would never reach
    // the second row, and its text would be lost without notice. With ids 10, 20, 15, step 1 finds
    // 10 below 20 and goes on, and step 2 finds 20 above 15 and returns false.
    for (std::size_t i = 1; i < std::size(kErrorTexts); ++i)
        if (kErrorTexts[i - 1].mErrorID >= kErrorTexts[i].mErrorID)
            return false;
    // Reached when no pair was out of order. A table with a single row has no pairs and also ends
    // here.
    return true;
}
// Stops the build when a row is out of place, since a binary search over unsorted rows would miss
// ids that are present. A new row therefore belongs where the value of its constant puts it, not
// beside a similar name or at the end. Renumbering a constant can trigger this too, even though no
// row was edited; move the row in that case.
static_assert(isAscending(), "the error text table must be sorted by id without repeats");

// The shared answer for an id outside 32 bits and for one without a row. No row in the table uses
// this wording, so seeing it in a message means that the lookup found nothing, not that some error
// carries this description.
constexpr char const* kUnknownErrorText = "Unknown error.";

} // namespace

// Has no trailing blank, so a caller that adds a line number needs its own separator: the direct
// join with 12 would read Line12. The same holds for the label in getFunctionText.
char const* zkErrorTexts_ENG::getLineText() { return "Line"; }
char const* zkErrorTexts_ENG::getFunctionText() { return "Function"; }
// Ends in # so that the number follows without a blank: with 3 appended the label reads Argument
// #3.
char const* zkErrorTexts_ENG::getArgumentText() { return "Argument #"; }
// Takes its number directly after the #, as the argument label does. The wide tables in
// zkErrorTexts have no label for elements, so this one has no German counterpart there.
char const* zkErrorTexts_ENG::getElementText() { return "Element #"; }

// Looks the id up and returns the text of its row, or the fallback if there is none. The result
// points to a string literal: the caller must neither free nor change it, and may keep the pointer
// for the life of the program. An unknown id is not signalled in any other way, so a caller who
// needs to know whether an id has a text cannot learn it from a null pointer.
char const* zkErrorTexts_ENG::getDescriptionText(long errorID)
{
    // A long beyond 32 bits is no id; it must not alias one after narrowing.
    if (errorID < INT32_MIN || errorID > INT32_MAX)
        return kUnknownErrorText;
    // Lossless, because the check above has limited the value to the range of int32_t, both ends
    // included. Without that check, 4294967301, which is 2 to the power of 32 plus 5, would
    // typically become 5 and fetch the text of a different error. Where long itself has 32 bits,
    // as on Windows, the check is never true and this cast changes nothing.
    auto const id = static_cast<int32_t>(errorID);
    // One past the last row. It bounds the search and also serves as its result when every id in
    // the table is smaller than the one sought, so it may be compared but not dereferenced.
    auto const* end = std::end(kErrorTexts);
    // Finds the first row whose id is not less than the one sought. The comparison takes the row
    // first and the value second, as std::lower_bound calls it, so a bare id can be searched for
    // without building a row around it. It must use the same ascending order that isAscending
    // verifies; changing one without the other breaks the search. With a little over two hundred
    // rows, at most eight comparisons are needed.
    auto const* found = std::lower_bound(
        std::begin(kErrorTexts), end, id,
        [](zkErrorText const& entry, int32_t value) { return entry.mErrorID < value; });
    // std::lower_bound returns a position and not a match, so both tests are needed. In a table
    // with ids 10, 20, 30, a search for 25 stops at 30, where the ids differ, and a search for 40
    // stops at the end. The test for the end has to come first, because it keeps the second one
    // from reading beyond the table.
    if (found == end || found->mErrorID != id)
        return kUnknownErrorText;
    // The ids are equal here, and since repeats are excluded at compile time this is the only row
    // for the id.
    return found->mText;
}

} // namespace zkGRAPH
