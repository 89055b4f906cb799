/*
 * Pins the numeric value of each error id and the text that the ENG, GER and JAP tables return for
 * it. One table, kIds, holds the expected pairs, and kLanguages holds one description function per
 * language, so the tests walk ids and languages in nested loops. The first test proves that the
 * listed ids have the right text, and the scan over a wide range proves that no other value there
 * has one. The remaining tests cover values that are no id, the ends of some id groups, and the
 * short labels, the one place where German differs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zkErrorConstants.h"
#include "zkErrorTexts_ENG.h"
#include "zkErrorTexts_GER.h"
#include "zkErrorTexts_JAP.h"

using namespace zkGRAPH;

namespace {

// One expected id. The number stands here twice, once through the named constant and once as a
// literal, so that renumbering a constant makes a test fail instead of silently changing both
// sides. A new id needs a row with all three parts; with its own text but no row, the size test
// finds one text more than the rows account for.
struct IdRow {
    long constant;
    // Literal number the constant must have. Values must be unique across the rows that have a
    // text of their own, because the size test counts rows on one side and distinct numbers on the
    // other.
    long value;
    // Text expected from all three languages, so it is English for GER and JAP too. "Unknown
    // error." marks an id without a text of its own: 1141 and 5850, for example, are declared but
    // read just like a number that is no id. It also labels the failure message when the number is
    // wrong.
    char const* description;
};

// Every declared id in declaration order, with the text a message shows for it.
IdRow const kIds[] = {
    {zkErrorConstants::kNoError, 0, "Unknown error."},
    {zkErrorConstants::kUnknownError, -1, "Unknown error."},
    {zkErrorConstants::kSyntaxError, 1000, "Syntax error."},
    {zkErrorConstants::kInvalidComment, 1001, "Invalid comment."},
    {zkErrorConstants::kInvalidFunctionName, 1010, "Invalid function name."},
    {zkErrorConstants::kInvalidFontName, 1020, "Invalid font name."},
    {zkErrorConstants::kTooFewArguments, 1100, "Too few arguments."},
    {zkErrorConstants::kTooManyArguments, 1101, "Too many arguments."},
    {zkErrorConstants::kInvalidNumOfArguments, 1102, "Invalid number of arguments."},
    {zkErrorConstants::kTooFewElements, 1110, "Too few elements."},
    {zkErrorConstants::kTooManyElements, 1111, "Too many elements."},
    {zkErrorConstants::kInvalidNumOfElements, 1112, "Invalid number of elements."},
    {zkErrorConstants::kTooFewPoints, 1113, "Too few points."},
    {zkErrorConstants::kTooManyPoints, 1114, "Too many points."},
    {zkErrorConstants::kValueOutOfRange, 1120, "Value out of range."},
    {zkErrorConstants::kInvalidString, 1130, "Invalid string."},
    {zkErrorConstants::kStringTooShort, 1131, "String too short."},
    {zkErrorConstants::kStringTooLong, 1132, "String too long."},
    {zkErrorConstants::kValueError, 1140, "Value error."},
    {zkErrorConstants::kInvalidHexCode, 1141, "Unknown error."},
    {zkErrorConstants::kInvalidConstant, 1160, "Invalid constant."},
    {zkErrorConstants::kNotEnoughData, 1170, "Not enough data."},
    {zkErrorConstants::kResourceError, 1180, "Can't find resource."},
    {zkErrorConstants::kMissingOpenDrawing, 1200, "Function OpenDrawing(...) missing."},
    {zkErrorConstants::kMultipleOpenDrawing, 1201, "Multiple call of function: OpenDrawing()"},
    {zkErrorConstants::kMissingCloseDrawing, 1210, "Function CloseDrawing(...) missing."},
    {zkErrorConstants::kMultipleCloseDrawing, 1211, "Multiple call of function: CloseDrawing()"},
    {zkErrorConstants::kFunctionAfterCloseDrawing, 1212, "Invalid function after CloseDrawing()"},
    {zkErrorConstants::kInvalidNestedComponents, 1219, "Invalid nested components."},
    {zkErrorConstants::kMissingOpenView, 1220, "Function OpenView(...) missing."},
    {zkErrorConstants::kMissingCloseView, 1230, "Function CloseView(...) missing."},
    {zkErrorConstants::kInvalidNestedCharts, 1240, "Nested chart definitions."},
    {zkErrorConstants::kMissingOpenChart, 1241, "Function OpenChart(...) missing."},
    {zkErrorConstants::kNoChartDefined, 1242, "No chart function defined."},
    {zkErrorConstants::kInvalidNestedTables, 1250, "Nested table definitions."},
    {zkErrorConstants::kMissingOpenTable, 1251, "Function OpenTable(...) missing."},
    {zkErrorConstants::kNoTableDefined, 1252, "No table function defined."},
    {zkErrorConstants::kInvalidNestedCalendars, 1260, "Nested calendar definitions."},
    {zkErrorConstants::kMissingOpenCalendar, 1261, "Function OpenCalendar(...) missing."},
    {zkErrorConstants::kNoCalendarDefined, 1262, "No calendar function defined."},
    {zkErrorConstants::kInvalidAxisIndex, 1300, "Invalid axis index."},
    {zkErrorConstants::kInvalidFormat, 2000, "Invalid format"},
    {zkErrorConstants::kInvalidNumberFormat, 2001, "Invalid number format"},
    {zkErrorConstants::kInvalidDateTimeFormat, 2002, "Invalid date/time format."},
    {zkErrorConstants::kInvalidLengthUnit, 2003, "Invalid length unit."},
    {zkErrorConstants::kInvalidAngleUnit, 2004, "Invalid angle unit."},
    {zkErrorConstants::kInvalidTimeUnit, 2005, "Invalid time unit."},
    {zkErrorConstants::kInvalidChartData, 2010, "ChartData(): Invalid value."},
    {zkErrorConstants::kInvalidImageSource, 2020, "Invalid image source."},
    {zkErrorConstants::kInvalidImageDimension, 2021, "Invalid image dimension."},
    {zkErrorConstants::kInvalidImageFormat, 2022, "Invalid image format."},
    {zkErrorConstants::kInvalidEncodeFormat, 2023, "Invalid image encode format."},
    {zkErrorConstants::kScalingError, 2100, "Invalid scaling values."},
    {zkErrorConstants::kChartTooSmall, 2200, "Frame too small to draw chart."},
    {zkErrorConstants::kCurveFittingError, 2300, "Curve fitting error: Not enough data."},
    {zkErrorConstants::kMovingAverageError, 2350, "Moving average error: Not enough data."},
    {zkErrorConstants::kPathError, 2400, "Path error."},
    {zkErrorConstants::kTooManyObjects, 3000, "Too many objects."},
    {zkErrorConstants::kTooManyTargets, 3001, "Too many output files defined."},
    {zkErrorConstants::kTooManySubViews, 3002, "Too many subviews."},
    {zkErrorConstants::kTooManyAdditions, 3003, "Too many additions."},
    {zkErrorConstants::kTooManyBackgrounds, 3004, "Too many backgrounds."},
    {zkErrorConstants::kTooManyStyles, 3005, "Too many styles."},
    {zkErrorConstants::kTooManyColorStops, 3100, "Too many color stops."},
    {zkErrorConstants::kTooManyStrokeDashingSegments, 3101, "Too many stroke dashing segments."},
    {zkErrorConstants::kInvalidStrokeDashingSegment, 3102, "Invalid stroke dashing segment."},
    {zkErrorConstants::kInvalidByteMask, 3103, "Invalid byte mask."},
    {zkErrorConstants::kInvalidBitMask, 3104, "Invalid bit mask."},
    {zkErrorConstants::kInvalidBitmapPatternSize, 3105, "Invalid bitmap pattern size."},
    {zkErrorConstants::kInvalidPixelFormat, 3106, "Invalid pixel format."},
    {zkErrorConstants::kInvalidColorName, 3107, "Invalid color name."},
    {zkErrorConstants::kInvalidHexColorCode, 3108, "Invalid hex color value."},
    {zkErrorConstants::kInvalidSessionID, 3110, "Invalid session ID."},
    {zkErrorConstants::kSessionIDAmbiguous, 3111, "Session ID ambiguous."},
    {zkErrorConstants::kTooManySessions, 3112, "Too many sessions."},
    {zkErrorConstants::kPropertyMissing, 3120, "Property missing."},
    {zkErrorConstants::kPropertyKeyInvalid, 3121, "Property key invalid."},
    {zkErrorConstants::kDictionaryMissing, 3122, "Dictionary missing."},
    {zkErrorConstants::kDictionaryKeyInvalid, 3123, "Dictionary key invalid."},
    {zkErrorConstants::kLayerKeyInvalid, 3124, "Layer key invalid."},
    {zkErrorConstants::kObjectNameAmbiguous, 3200, "Object name ambiguous."},
    {zkErrorConstants::kXMLSyntaxError, 3500, "XML syntax error."},
    {zkErrorConstants::kXMLElementInvalid, 3501, "XML element invalid."},
    {zkErrorConstants::kXMLElementMissing, 3502, "XML element missing."},
    {zkErrorConstants::kXMLElementAmbiguous, 3503, "XML element ambiguous."},
    {zkErrorConstants::kXMLElementOpeningTagInvalid, 3504, "XML element opening tag invalid."},
    {zkErrorConstants::kXMLElementOpeningTagMissing, 3505, "XML element opening tag missing."},
    {zkErrorConstants::kXMLElementOpeningTagNotTerminated, 3506, "XML element opening tag not terminated."},
    {zkErrorConstants::kXMLElementClosingTagInvalid, 3507, "XML element closing tag invalid."},
    {zkErrorConstants::kXMLElementClosingTagMissing, 3508, "XML element closing tag missing."},
    {zkErrorConstants::kXMLElementClosingTagNotTerminated, 3509, "XML element closing tag not terminated."},
    {zkErrorConstants::kXMLElementNameCaseMismatch, 3510, "XML element name case mismatch."},
    {zkErrorConstants::kXMLElementNamesMismatch, 3511, "XML element names mismatch."},
    {zkErrorConstants::kXMLElementChildInvalid, 3512, "XML element child invalid."},
    {zkErrorConstants::kXMLElementChildAmbiguous, 3513, "XML element child ambiguous."},
    {zkErrorConstants::kXMLAttributeInvalid, 3514, "XML attribute invalid."},
    {zkErrorConstants::kXMLAttributeMissing, 3515, "XML attribute missing."},
    {zkErrorConstants::kXMLAttributeRedefined, 3516, "XML attribute redefined."},
    {zkErrorConstants::kXMLAttributeNameInvalid, 3517, "XML attribute name invalid."},
    {zkErrorConstants::kXMLAttributeNameMissing, 3518, "XML attribute name missing."},
    {zkErrorConstants::kXMLAttributeNameCaseMismatch, 3519, "XML attribute name case mismatch."},
    {zkErrorConstants::kXMLAttributeValueInvalid, 3520, "XML attribute value invalid."},
    {zkErrorConstants::kXMLAttributeValueMissing, 3521, "XML attribute value missing."},
    {zkErrorConstants::kXMLAttributeValueQuotesMissing, 3522, "XML attribute value quotes missing."},
    {zkErrorConstants::kXMLAttributeTypeInvalid, 3523, "XML attribute type invalid."},
    {zkErrorConstants::kXMLAttributeIDInvalid, 3524, "XML attribute ID invalid."},
    {zkErrorConstants::kXMLConstantNameInvalid, 3525, "XML constant name invalid."},
    {zkErrorConstants::kXMLConstantNameCaseMismatch, 3526, "XML constant name case mismatch."},
    {zkErrorConstants::kXMLTextOutsideRootElement, 3527, "XML text outside root element."},
    {zkErrorConstants::kXMLCommentContainsDoubleHyphen, 3528, "XML comment contains double hyphen."},
    {zkErrorConstants::kXMLCommentNotTerminated, 3529, "XML comment not terminated."},
    {zkErrorConstants::kXMLCDATANotTerminated, 3530, "XML CDATA not terminated."},
    {zkErrorConstants::kXMLCDATAOutsideRootElement, 3531, "XML CDATA outside root element."},
    {zkErrorConstants::kXMLDOCTYPENameMissing, 3532, "XML DOCTYPE name missing."},
    {zkErrorConstants::kXMLDOCTYPENotTerminated, 3533, "XML DOCTYPE not terminated."},
    {zkErrorConstants::kXMLDeclarationNotAtTheBeginning, 3534, "XML declaration not at the beginning."},
    {zkErrorConstants::kXMLDeclarationAmbiguous, 3535, "XML declaration ambiguous."},
    {zkErrorConstants::kXMLDeclarationNotTerminated, 3536, "XML declaration not terminated."},
    {zkErrorConstants::kXMLEntityInvalid, 3537, "XML entity invalid."},
    {zkErrorConstants::kXMLEndOfDataReached, 3538, "XML end of data reached."},
    {zkErrorConstants::kFileNotFound, 4000, "File not found."},
    {zkErrorConstants::kFileExistError, 4001, "File exist error."},
    {zkErrorConstants::kFileCreateError, 4002, "File creation error."},
    {zkErrorConstants::kFileOpenError, 4003, "File open error."},
    {zkErrorConstants::kFileReadError, 4004, "File read error."},
    {zkErrorConstants::kFileWriteError, 4005, "File write error."},
    {zkErrorConstants::kFileCloseError, 4006, "File close error."},
    {zkErrorConstants::kFileExchangeError, 4007, "File exchange error."},
    {zkErrorConstants::kFileDeleteError, 4008, "File delete error."},
    {zkErrorConstants::kFileSearchError, 4009, "File search error."},
    {zkErrorConstants::kFileNoVolumeError, 4010, "File error. No such volume."},
    {zkErrorConstants::kFileNameError, 4011, "File name error."},
    {zkErrorConstants::kFileSizeError, 4012, "File size error."},
    {zkErrorConstants::kFileFormatError, 4013, "File format unknown."},
    {zkErrorConstants::kFileDirectoryNotFound, 4014, "Directory not found."},
    {zkErrorConstants::kFileExtensionMissing, 4015, "File name extension missing."},
    {zkErrorConstants::kFileExtensionUnknown, 4016, "File name extension unknown."},
    {zkErrorConstants::kFileImageFormatNotSupported, 4017, "File image format not supported."},
    {zkErrorConstants::kFileUnexpectedEOF, 4018, "End of file reached."},
    {zkErrorConstants::kFileInvalidData, 4019, "File data invalid."},
    {zkErrorConstants::kFileUnknownType, 4020, "File type unknown."},
    {zkErrorConstants::kFileReadingHeaderError, 4021, "File header error."},
    {zkErrorConstants::kFileIncomplete, 4022, "File incomplete."},
    {zkErrorConstants::kFilePDFDocumentInvalid, 4040, "PDF document invalid."},
    {zkErrorConstants::kFilePDFDocumentEncrypted, 4041, "PDF document encrypted."},
    {zkErrorConstants::kPNGReadError, 4050, "PNG read error."},
    {zkErrorConstants::kPNGWriteError, 4051, "PNG write error."},
    {zkErrorConstants::kPNGInvalidFile, 4060, "PNG invalid file."},
    {zkErrorConstants::kPNGInvalidFileHeader, 4061, "PNG invalid file header."},
    {zkErrorConstants::kPNGInvalidImageSize, 4062, "PNG invalid image size."},
    {zkErrorConstants::kPNGInvalidBitDepth, 4063, "PNG invalid bit depth."},
    {zkErrorConstants::kPNGInvalidColorSpace, 4064, "PNG invalid color space."},
    {zkErrorConstants::kPNGInvalidCompressionMethod, 4065, "PNG invalid compression method."},
    {zkErrorConstants::kPNGInvalidFilterMethod, 4066, "PNG invalid filter method."},
    {zkErrorConstants::kPNGInvalidInterlaceMethod, 4067, "PNG invalid interlace method."},
    {zkErrorConstants::kPNGMissingColorPalette, 4068, "PNG missing color palette."},
    {zkErrorConstants::kPNGInvalidColorPalette, 4069, "PNG invalid color palette."},
    {zkErrorConstants::kPNGInvalidColorType, 4070, "PNG invalid color type."},
    {zkErrorConstants::kSVGTagTypeInvalid, 4301, "Unknown error."},
    {zkErrorConstants::kSWFTooManyColorStops, 4400, "SWF export: Too many color stops."},
    {zkErrorConstants::kClipboardError, 4500, "Clipboard error."},
    {zkErrorConstants::kClipboardImageFormatNotSupported, 4501, "Clipboard image format not supported."},
    {zkErrorConstants::kClipboardPDFDocumentInvalid, 4502, "Clipboard PDF document invalid."},
    {zkErrorConstants::kClipboardPDFDocumentEncrypted, 4503, "Clipboard PDF document encrypted."},
    {zkErrorConstants::kStreamError, 4600, "Stream error."},
    {zkErrorConstants::kStreamPDFDocumentInvalid, 4601, "Stream PDF document invalid."},
    {zkErrorConstants::kStreamPDFDocumentEncrypted, 4602, "Stream PDF document encrypted."},
    {zkErrorConstants::kOutOfMemory, 5000, "Out of memory."},
    {zkErrorConstants::kDivisionByZero, 5010, "Division by zero."},
    {zkErrorConstants::kInvalidLogValue, 5011, "Invalid logarithmic value."},
    {zkErrorConstants::kIndexOutOfRange, 5012, "Index out of range."},
    {zkErrorConstants::kLengthError, 5013, "Length error."},
    {zkErrorConstants::kNullPointer, 5100, "Null pointer."},
    {zkErrorConstants::kInvalidPointer, 5101, "Invalid pointer."},
    {zkErrorConstants::kStringFailure, 5200, "String failure."},
    {zkErrorConstants::kExternalFailure, 5201, "External failure."},
    {zkErrorConstants::kAscii85DecodeError, 5801, "Ascii85 decode error."},
    {zkErrorConstants::kBarcodeInvalidCharacter, 5850, "Unknown error."},
    {zkErrorConstants::kBarcodeInvalidParameter, 5851, "Unknown error."},
    {zkErrorConstants::kBarcodeTextTooLong, 5852, "Unknown error."},
    {zkErrorConstants::kUnicodeConversionError, 5900, "Unknown error."},
    {zkErrorConstants::kUnicodeSourceExhausted, 5901, "Unicode conversion error: Source exhausted."},
    {zkErrorConstants::kUnicodeTargetExhausted, 5902, "Unicode conversion error: Target exhausted."},
    {zkErrorConstants::kUnicodeSourceIllegal, 5903, "Unicode conversion error: Source illegal."},
    {zkErrorConstants::kQuickTimeError, -6001, "QuickTime error."},
    {zkErrorConstants::kInvalidColorSpace, -6002, "Invalid color space."},
    {zkErrorConstants::kMemoryAllocationError, -7000, "Windows memory allocation error."},
    {zkErrorConstants::kLoadBitmapError, -7001, "Windows load bitmap error."},
    {zkErrorConstants::kOpenClipboardError, -7002, "Windows open clipboard error."},
    {zkErrorConstants::kSetClipboardDataError, -7003, "Windows set clipboard data error."},
    {zkErrorConstants::kNewPointArrayError, -7004, "Windows point array creation error."},
    {zkErrorConstants::kNewPBITMAPINFOError, -7005, "Windows PBITMAPINFO error."},
    {zkErrorConstants::kNewLPBYTEError, -7006, "Windows LPBYTE error."},
    {zkErrorConstants::kNewHBITMAPError, -7007, "Windows HBITMAP error."},
    {zkErrorConstants::kNewHDCError, -7008, "Windows HDC creation error."},
    {zkErrorConstants::kBitBltError, -7009, "Windows BitBlt error."},
    {zkErrorConstants::kCloseMetaFileError, -7010, "Windows Metafile close error."},
    {zkErrorConstants::kCloseEnhMetaFileError, -7011, "Windows Enhanced Metafile close error."},
    {zkErrorConstants::kWINGenericError, -7100, "Windows generic error."},
    {zkErrorConstants::kWINInvalidParameter, -7101, "Windows invalid parameter."},
    {zkErrorConstants::kWINOutOfMemory, -7102, "Windows out of memory."},
    {zkErrorConstants::kWINObjectBusy, -7103, "Windows object busy."},
    {zkErrorConstants::kWINInsufficientBuffer, -7104, "Windows insufficient buffer."},
    {zkErrorConstants::kWINNotImplemented, -7105, "Windows component not implemented."},
    {zkErrorConstants::kWINWin32Error, -7106, "Windows Win32 error."},
    {zkErrorConstants::kWINWrongState, -7107, "Windows wrong state."},
    {zkErrorConstants::kWINAborted, -7108, "Windows aborted."},
    {zkErrorConstants::kWINFileNotFound, -7109, "Windows file not found."},
    {zkErrorConstants::kWINValueOverflow, -7110, "Windows value overflow."},
    {zkErrorConstants::kWINAccessDenied, -7111, "Windows access denied."},
    {zkErrorConstants::kWINUnknownImageFormat, -7112, "Windows unknown image format."},
    {zkErrorConstants::kWINFontFamilyNotFound, -7113, "Windows font family not found."},
    {zkErrorConstants::kWINFontStyleNotFound, -7114, "Windows font style not found."},
    {zkErrorConstants::kWINNotTrueTypeFont, -7115, "Windows not a TrueType font."},
    {zkErrorConstants::kWINUnsupportedGdiplusVersion, -7116, "Windows unsupported GDI+ version."},
    {zkErrorConstants::kWINGdiplusNotInitialized, -7117, "Windows GDI+ not initialized."},
    {zkErrorConstants::kWINPropertyNotFound, -7118, "Windows property not found."},
    {zkErrorConstants::kWINPropertyNotSupported, -7119, "Windows property not supported."},
    {zkErrorConstants::kWINProfileNotFound, -7120, "Windows profile not found."},
};

using DescriptionFn = char const* (*)(long);

// Pairs a language with its lookup function. The functions are held as plain pointers of type
// DescriptionFn, so a language fits in only if its getDescriptionText takes a long and returns a
// char const*.
struct Language {
    // Used only in failure output, to tell which of the three tables gave the wrong text.
    char const* name;
    DescriptionFn description;
};

// The position in this array matters to the size test, where withText[i] counts the texts of
// kLanguages[i]. The range loops in the other tests pick up a further row by themselves, but the
// size test has the count 3 written into its array and into two loops, so those must grow together
// with this table.
Language const kLanguages[] = {
    {"ENG", zkErrorTexts_ENG::getDescriptionText},
    {"GER", zkErrorTexts_GER::getDescriptionText},
    {"JAP", zkErrorTexts_JAP::getDescriptionText},
};

// Checks each row in two steps, first the number behind the constant and then the text in each
// language. All checks are EXPECT, so a wrong row is reported and the loop goes on, and one run
// lists all mismatches. This test looks only at listed ids; a text returned for an unlisted number
// goes unnoticed here and is left to the size test.
TEST(zkErrorTexts, EveryIdHasItsValueAndItsTextInEveryLanguage)
{
    for (IdRow const& row : kIds) {
        // Compares the literal with the constant. If kFileNotFound became 4001, this would report
        // 4000 against 4001 and print "File not found." as the label, since the number alone would
        // not show which row is meant.
        EXPECT_EQ(row.value, row.constant) << row.description;
        // The lookup gets the constant, not the literal, so the text is tied to the name callers
        // use. EXPECT_STREQ compares the characters and not the addresses, which matters because
        // the tables and this file hold separate string literals. A failure reads, for example,
        // "GER 4000".
        for (Language const& language : kLanguages)
            EXPECT_STREQ(row.description, language.description(row.constant))
                << language.name << " " << row.value;
    }
}

// Counts the texts each language returns over a range of numbers and compares that with the rows
// in kIds that have a text. Once the first test passes, each such row adds one to every count, so
// equal counts mean that no unlisted number in the range has a text. If GER answered 1234 with a
// text of its own, withText[1] would be one higher than declaredWithText and the failure would be
// labelled GER.
TEST(zkErrorTexts, TheLanguageTablesAgreeInSize)
{
    // Every value that could be an id, well beyond both ends of the numbering.
    long withText[3] = {0, 0, 0};
    // Both ends are included, which gives 21001 numbers and 63003 lookups. The listed ids run from
    // -7120 to 5903, so the scan goes 1880 below the lowest and 6097 above the highest. An id with
    // a text outside these bounds would be counted in declaredWithText but not in withText, so the
    // bounds must be widened before such an id is added. The std::string built from each answer
    // needs a non-null pointer, so every number scanned must yield some text.
    for (long id = -9000; id <= 12000; ++id)
        for (int i = 0; i < 3; ++i)
            if (std::string(kLanguages[i].description(id)) != "Unknown error.")
                ++withText[i];
    // Holds the expected count, taken from kIds at run time, so adding a row needs no change to a
    // number here.
    long declaredWithText = 0;
    // Rows reading "Unknown error." are left out, because the scan cannot tell them from numbers
    // that are no id. Counting 0, -1 or 1141 here would make the expected number larger than any
    // table could reach.
    for (IdRow const& row : kIds)
        if (std::string(row.description) != "Unknown error.")
            ++declaredWithText;
    // Each language is compared with the count from kIds and not with its neighbour, so an extra
    // text shared by all three tables still fails, and the name shows which tables are affected.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(declaredWithText, withText[i]) << kLanguages[i].name;
}

// Checks that a lookup falls back to "Unknown error." for numbers between, beside and far beyond
// the ids. The size test already scans the near ones; this test names them one by one and adds
// values outside the scanned range.
TEST(zkErrorTexts, ValuesThatAreNoIdReadAsUnknownError)
{
    // 1234 lies in the gap between 1230 and 1240, 3999 just below 4000, -2 and -6000 next to -1
    // and -6001, and -7121 one past the lowest id. The two sums catch a lookup that narrows its
    // argument to 32 bits: 4000 + 2^32 is 4294971296, whose low 32 bits are 4000 and would read
    // "File not found.", and 1000 - 2^32 would likewise turn into 1000 and read "Syntax error.".
    // Both need a long wider than 32 bits. INT32_MIN and INT32_MAX are the ends of the 32-bit
    // range.
    long const notIds[] = {1234, 3999, 9999, -2, -6000, -7121, 4000L + (1L << 32),
                           1000L - (1L << 32), INT32_MIN, INT32_MAX};
    // The number is printed next to the language, since the expected text is the same for all of
    // them and would not show which value failed.
    for (long id : notIds)
        for (Language const& language : kLanguages)
            EXPECT_STREQ("Unknown error.", language.description(id)) << language.name << " " << id;
}

// Spot checks that pass bare numbers instead of constants, so they hold the mapping from number to
// text even if kIds and the constants were edited together.
TEST(zkErrorTexts, GroupEndsAndTheMendedFileNotFound)
{
    // 1000 is the lowest positive id in kIds.
    EXPECT_STREQ("Syntax error.", zkErrorTexts_ENG::getDescriptionText(1000));
    // 3538 ends the unbroken run of XML ids that starts at 3500; the next id in kIds is 4000.
    EXPECT_STREQ("XML end of data reached.", zkErrorTexts_ENG::getDescriptionText(3538));
    // -6001 is the first id below -1, so the negative groups begin here.
    EXPECT_STREQ("QuickTime error.", zkErrorTexts_ENG::getDescriptionText(-6001));
    // -7120 is the lowest id of all. Its neighbour -7121 must read as unknown, which the test
    // above checks, and the two together fix the lower end exactly.
    EXPECT_STREQ("Windows profile not found.", zkErrorTexts_ENG::getDescriptionText(-7120));
    // 4000 is a declared id with its own text, not an unknown value.
    EXPECT_EQ(4000, zkErrorConstants::kFileNotFound);
    // Asked of the GER table on purpose: the description stays English there, although the labels
    // of the same table are German.
    EXPECT_STREQ("File not found.", zkErrorTexts_GER::getDescriptionText(4000));
}

// Checks the four label getters of each language. ENG and JAP must give identical labels, while
// GER has its own words for line and function and other endings for argument and element. Together
// with the first test this settles how far the languages differ: in these labels, not in the
// descriptions.
TEST(zkErrorTexts, OnlyTheGermanLabelsDiffer)
{
    // A local table of getters, so that the same four comparisons serve each language. The getters
    // take no argument and are stored as plain function pointers; they are called only in the loop
    // below.
    struct {
        char const* name;
        // The four pointers have the same type, so the compiler accepts them in any order. Each
        // row must list them as line, function, argument, element, or a getter is compared with
        // the label of another.
        char const* (*line)();
        char const* (*function)();
        char const* (*argument)();
        char const* (*element)();
        // Expected labels in the same order as the pointers: index 0 is line, 1 function, 2
        // argument and 3 element. The last character counts: ENG and JAP end the argument and
        // element labels with "#", GER ends them with a space, so "Argument" without the space
        // would fail.
        char const* expected[4];
    } const cases[] = {
        {"ENG", zkErrorTexts_ENG::getLineText, zkErrorTexts_ENG::getFunctionText,
         zkErrorTexts_ENG::getArgumentText, zkErrorTexts_ENG::getElementText,
         {"Line", "Function", "Argument #", "Element #"}},
        {"GER", zkErrorTexts_GER::getLineText, zkErrorTexts_GER::getFunctionText,
         zkErrorTexts_GER::getArgumentText, zkErrorTexts_GER::getElementText,
         {"Zeile", "Funktion", "Argument ", "Element "}},
        {"JAP", zkErrorTexts_JAP::getLineText, zkErrorTexts_JAP::getFunctionText,
         zkErrorTexts_JAP::getArgumentText, zkErrorTexts_JAP::getElementText,
         {"Line", "Function", "Argument #", "Element #"}},
    };
    // Each call goes through the stored pointer. The language name is added to the output because
    // the ENG and JAP rows expect the same texts, and the expected value alone would not tell them
    // apart.
    for (auto const& c : cases) {
        EXPECT_STREQ(c.expected[0], c.line()) << c.name;
        EXPECT_STREQ(c.expected[1], c.function()) << c.name;
        EXPECT_STREQ(c.expected[2], c.argument()) << c.name;
        // "Element #" for ENG and JAP, "Element " for GER. As with the other three, this is an
        // EXPECT, so a wrong label in one language does not hide a wrong one in the next.
        EXPECT_STREQ(c.expected[3], c.element()) << c.name;
    }
}

}  // namespace
