#ifndef ZKPARSINGFNCSCRIPT_H
#define ZKPARSINGFNCSCRIPT_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zkFunction.h"
#include "zkString_v3.h"
#include "zkTokenFunction.h"

namespace zkGRAPH {

class zkSettings_OLD;

// Reads a chart script of function-call statements ("OpenDrawing(300;200)") one
// statement at a time: blanks, line separators, "//" and "/* */" comments, the
// command name and the extent of the argument list. Command lookup and argument
// evaluation are not part of this reader: every statement comes out with the
// command index 0 and no arguments. Errors are thrown as zkExceptionInput with the
// script line.
class zkParsingFNCScript {
public:
    static constexpr wchar_t kLineSeparator = 13;
    static constexpr wchar_t kStringSpecifier = 34;
    static constexpr wchar_t kSpecialCharSpecifier = 92;
    static constexpr wchar_t kElementSeparator = 32;
    static constexpr wchar_t kArgumentSeparator = 59;
    static constexpr wchar_t kFunctionOpenChar = 40;
    static constexpr wchar_t kFunctionCloseChar = 41;
    static constexpr wchar_t kCombineCharacter = 43;
    static constexpr wchar_t kCommentSpecifier = 47;
    static constexpr wchar_t kUnknownStringSpecifier = 0xFFFF;

    zkParsingFNCScript(zkSettings_OLD const& settings, std::wstring const& script);
    zkParsingFNCScript(zkParsingFNCScript const& other);
    zkParsingFNCScript& operator=(zkParsingFNCScript const& other);
    ~zkParsingFNCScript() = default;

    // True when one more statement was read into the statement record.
    bool getNextFunction();
    zkTokenFunction const& getTokenFunction() const;
    [[noreturn]] void throwException(long errorID);
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

    void extractFunctionName();
    void extractArguments();
    void evaluateArguments();
    void verifyNumOfArguments();
    void skipComment();
    // The string at the read position, returned between plain double quotes.
    std::wstring extractString();
    bool isStringOpenSpecifier(wchar_t c);
    bool isStringCloseSpecifier(wchar_t c) const;
    bool isDoubleStringSpecifier(int32_t position) const;
    void evaluateString();
    void evaluateShort();
    void evaluatePattern();
    bool is24HourDataItem(std::wstring const& text) const;
    int32_t getCharPositionFrom(int32_t n, bool exact) const;
    int32_t getCharPositionTo(int32_t n, bool exact) const;

    bool isWhiteSpaceCharacter(wchar_t c) const;
    bool isNewLineCharacter(wchar_t c) const;
    bool isCommentSpecifier(wchar_t c) const;

    // Parts that a command table would fill; they answer constants here.
    void createFunctions();
    long getNumOfArguments(long command) const;
    long getArgType(long command, long argument) const;
    double getArgMinValue(long command, long argument) const;
    double getArgMaxValue(long command, long argument) const;
    long getArgMaxRepeat(long command, long argument) const;
    bool getArgIsRequired(long command, long argument) const;
    long getArgConstantType(long command, long argument) const;
    // Typed evaluators of the current argument; without a command table they read nothing.
    void evaluateLong();
    void evaluateFloat();
    void evaluateDouble();
    void evaluateDataItem();
    void evaluateAngle();
    void evaluateStringArray();
    void evaluateShortArray();
    void evaluateLongArray();
    void evaluateFloatArray();
    void evaluateDoubleArray();
    void evaluateDataArray();
    void evaluateAngleArray();
    void evaluateFontName();
    void evaluateSourceName();
    void evaluateTargetName();
    void evaluateLineShape();
    void evaluateStroke();
    void evaluateColor();
    void evaluateShadow();
    void evaluatePolygon();
    void evaluateIndexArray();
    void verifyFunctionIndex(long command, long line);
    void extractSingleArgument();
    // Reads the escape at the backslash: the next character stands for itself.
    std::wstring extractSpecialCharacter();
    std::wstring extractErrScriptPart(int32_t from, int32_t to) const;
    std::wstring extractErrScriptPart(std::wstring const& text, int32_t position) const;
    std::wstring extractErrScriptPart(int32_t from, int32_t to, int32_t count) const;
    std::wstring evaluateConstant(long keywordTable, std::wstring const& text) const;
    long evaluateCombinedConstants(long keywordTable, std::wstring const& text) const;

    // The tests look at the reading state.
    friend struct zkParsingFNCScriptProbe;

private:
    [[noreturn]] void throwLineError(long errorID, unsigned long line, char const* function) const;
    [[noreturn]] void throwStatementError(long errorID, unsigned long line, char const* function,
                                          bool withArgument) const;
    bool skipSpacing();
    wchar_t at(int32_t position) const { return mScript[static_cast<std::size_t>(position)]; }

    zkSettings_OLD const& mSettings;
    zkTokenFunction mTokenFunction;
    // Command definitions cannot be copied; the list stays empty in this reader, so
    // copies of the reader start with an empty one as well.
    std::vector<std::unique_ptr<zkFunction>> mFunctions;
    std::wstring mScript;
    std::wstring mFunctionName;
    std::vector<std::wstring> mArguments;
    int32_t mLastPosition;
    int32_t mPosition;
    int32_t mFnIndex;
    int32_t mArgIndex;
    int32_t mLineNumber;
    short mStringSpecifier;
    bool mFlag1;
    bool mFlag2;
    std::vector<int32_t> mCharPositions;
};

} // namespace zkGRAPH

#endif
