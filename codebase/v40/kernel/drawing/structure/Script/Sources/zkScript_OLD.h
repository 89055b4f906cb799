#ifndef ZKSCRIPT_OLD_H
#define ZKSCRIPT_OLD_H

#include <memory>
#include <string>
#include <vector>

#include "zkCharacter.h"

class zkAssign;
class zkDrawingSpecs;
class zkError;
class zkFontSettings;
class zkFloatArray;
class zkFunction;
class zkOutput;
class zkString_OLD;
class zkStringArray;
class zkStyleSettings;
class zkUserSettings;
class zkView;

// The chart-script interpreter. It reads the script statement by statement and executes
// each one as soon as it is read: the command name is looked up, the call order and the
// argument count are checked, every argument is typed into the one statement record and
// the record goes to its receiver (the output, the format settings or the current view).
// The first error ends the run and carries the line, the command, the argument and an
// excerpt of the script with the offending text marked.
//
// The interpreter's work is spread over several sources by subject: the run and dispatch
// here, the lexical layer, the error excerpts, the keyword lookups and the evaluators of
// numbers, arrays, texts, chart data and names each in a zkScript_OLD_*.cpp of their own.
class zkScript_OLD {
public:
    static constexpr wchar_t kClassName[] = L"zkScript";

    static constexpr wchar_t kLineSeparator = zkCharacter::kLineBreak;
    static constexpr wchar_t kCommentSpecifier = L'/';
    static constexpr wchar_t kFunctionOpenChar = L'(';
    static constexpr wchar_t kFunctionCloseChar = L')';
    static constexpr wchar_t kArgumentSeparator = L';';
    static constexpr wchar_t kStringSpecifier = zkCharacter::kDoubleQuote;
    static constexpr wchar_t kSpecialCharSpecifier = zkCharacter::kBackSlash;
    static constexpr wchar_t kElementSeparator = zkCharacter::kSpace;
    static constexpr wchar_t kCombineCharacter = L'+';
    static constexpr short kUnknownStringSpecifier = -1;

    zkScript_OLD(zkUserSettings* settings, zkDrawingSpecs* specs, zkView* view, zkOutput* output);
    zkScript_OLD(zkScript_OLD const&) = delete;
    zkScript_OLD& operator=(zkScript_OLD const&) = delete;
    virtual ~zkScript_OLD();

    virtual void setDrawingSpecsRef(zkDrawingSpecs* specs);
    virtual void setViewRef(zkView* view);
    virtual void setOutputRef(zkOutput* output);
    virtual std::wstring getText() const;
    virtual void setText(zkString_OLD* text);
    virtual void setText(std::wstring const& text);
    virtual void setText(wchar_t const* text);
    // One character per byte, read as ISO 8859-1.
    virtual void setText(long n, unsigned char const* bytes);
    virtual void tokenize();
    virtual void tokenize(std::wstring const& text);
    virtual zkAssign* getAssign() const;
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(zkError const* other);
    virtual void setError(short code);
    virtual void setError(short code, std::wstring const& location);
    virtual void setError(short code, std::wstring const& location, std::wstring const& addlInfo);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, std::wstring const& location);
    virtual void setError(short code, short subCode, std::wstring const& location,
                          std::wstring const& addlInfo);
    virtual void setError(short code, long line, std::wstring const& excerpt);
    virtual void setError(short code, long line, std::wstring const& fnName,
                          std::wstring const& excerpt);
    virtual void setError(short code, long line, std::wstring const& fnName, long argIndex,
                          std::wstring const& excerpt);
    virtual void resetError();
    virtual void dump(short level, std::wstring const& parentPath) const;

    // Command definitions by command index i and argument position j; a position past the
    // last definition reads the last one.
    zkFunction const* getFunction(long i) const;
    // Empties this interpreter's list of command definitions: every lookup answers none from
    // then on. The definitions stay with the process for the other interpreters.
    void deleteFunctions();
    long getNumOfArguments(long i) const;
    short getArgType(long i, long j) const;
    short getArgConstantType(long i, long j) const;
    bool getArgIsRequired(long i, long j) const;
    long getArgMaxRepeat(long i, long j) const;
    double getArgMinValue(long i, long j) const;
    double getArgMaxValue(long i, long j) const;

    // Error excerpts (positions of the current statement's arguments).
    long getCharPositionFrom(long k, bool exact) const;
    long getCharPositionTo(long k, bool exact) const;
    std::wstring extractErrScriptPart(long from, long to) const;
    std::wstring extractErrScriptPart(long from, long to, long element) const;
    std::wstring extractErrScriptPart(std::wstring const& text, long element) const;

    // Checks of the elements of a picture, hatching or symbol pattern list. They accept every
    // list and leave the index as it was: the Pattern evaluator checks no element of a list.
    static bool verifyPatternBitmap(zkStringArray const& elements, long* errorIndex);
    static bool verifyPatternHatching(zkStringArray const& elements, long* errorIndex);
    static bool verifyPatternSymbol(zkStringArray const& elements, long* errorIndex);

    // Keyword lookups that record 1160 on the current argument.
    std::wstring evaluateConstant(short id, std::wstring const& text);
    long evaluateCombinedConstants(short id, std::wstring const& text);

    bool is24HourDataItem(std::wstring const& text) const;

private:
    // Run and dispatch.
    void init();
    void createError();
    void createAssign(zkUserSettings const* settings);
    void createFunctions();
    void deleteAssign();
    void deleteError();
    void deleteArguments();
    bool isAssignError();
    void loadText(std::wstring&& text);
    void verifyFunctionIndex(long from, long to);
    void verifyNumOfArguments();
    void evaluateArguments();
    void evaluateArgument(short type);
    void assignFunction();
    void assignMisc();
    void assignDrawingSpecs();

    // Lexical layer.
    bool isStringOpenSpecifier(wchar_t c);
    bool isStringCloseSpecifier(wchar_t c) const;
    bool isDoubleStringSpecifier(long position) const;
    bool isWhiteSpaceCharacter(wchar_t c) const;
    bool isNewLineCharacter(wchar_t c) const;
    bool isCommentSpecifier(wchar_t c) const;
    static bool isPlainArgumentCharacter(wchar_t c);
    static bool isPlainStringCharacter(wchar_t c);
    bool isSlashData() const;
    bool skipComment();
    void extractFunctionName();
    void extractArguments();
    void extractSingleArgument(bool startsWithSlash);
    void extractString();
    void extractSpecialCharacter();
    wchar_t characterOfEscapedUnit(long unit);
    long getLastLineNumber() const;

    // Evaluator frame.
    std::wstring const& currentArgument() const;
    std::wstring argumentExcerpt() const;
    std::wstring elementExcerpt(long element) const;
    void setArgumentError(short code);
    void setElementError(short code, long element);
    bool handleEmptyArgument();
    void takeOverAssignError();
    bool lookUpKeyword(std::wstring const& text, std::wstring& valueText);

    // Evaluators.
    void evaluateString();
    void evaluateFontName();
    void evaluateShort();
    void evaluateLong();
    void evaluateFloat();
    void evaluateDouble();
    void evaluateAngle();
    void evaluateNumber(short type);
    void evaluateShortArray();
    void evaluateLongArray();
    void evaluateFloatArray();
    void evaluateDoubleArray();
    void evaluateAngleArray();
    void evaluateIndexArray();
    void evaluateStringArray();
    void evaluateNumberArray(short type);
    void evaluateDataItem();
    void evaluateDataArray();
    void evaluateSourceName();
    void verifyClipboardWithoutSourceName();
    void evaluateTargetName();
    void evaluateColor();
    void evaluatePolygon();
    void evaluateShadow();
    void evaluateStroke();
    void evaluateBoundedList(long maxCount);
    void evaluateLineShape();
    void evaluatePattern();
    bool readNumberList(zkFloatArray& values);
    void appendNumberList(zkFloatArray const& values);
    bool completeFileName(std::wstring& name, bool isTarget);
    bool passesFileCheck(std::wstring const& path, bool isTarget) const;

    std::wstring mClassName;
    zkUserSettings* mUserSettings;
    zkStyleSettings* mStyleSettings;
    zkFontSettings* mFontSettings;
    zkDrawingSpecs* mDrawingSpecs;
    zkView* mView;
    zkOutput* mOutput;
    zkError* mError;
    zkAssign* mAssign;
    // The command definitions are the same for every script: one table per process, each
    // definition made on its first use and only read afterwards.
    class FunctionTable;
    FunctionTable* mFunctions;

    std::wstring mSrcString;
    std::wstring mFnName;
    std::wstring mArgument;
    std::vector<std::wstring> mArguments;
    std::vector<long> mCharPositions;
    bool mIsDrawingOpened;
    bool mIsDrawingClosed;
    bool mInArgumentList;
    long mMaxCharIndex;
    long mCharIndex;
    long mFnIndex;
    long mArgIndex;
    long mLineNumber;
    short mStringSpecifierType;
};

#endif
