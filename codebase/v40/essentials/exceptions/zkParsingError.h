#ifndef ZKPARSINGERROR_H
#define ZKPARSINGERROR_H

#include <string>

// Where in the chart script an old-generation error happened. Only zkError creates one.
class zkParsingError {
public:
    static constexpr wchar_t kClassName[] = L"zkParsingError";
    // Line and argument index when the caller did not give one.
    static constexpr long kUndefined = -1;

    zkParsingError();
    explicit zkParsingError(zkParsingError const* other);
    zkParsingError(zkParsingError const& other) = default;
    zkParsingError& operator=(zkParsingError const& other) = default;
    virtual ~zkParsingError();

    // "Line 3: Function "BarChart": Argument #2: ", each piece only when given.
    virtual std::wstring getLocation(short languageID) const;
    virtual std::wstring getErrScriptPart() const;

    virtual void setDefaults();
    virtual void set(zkParsingError const* other);
    virtual void set(long line, std::wstring const& errScriptPart);
    virtual void set(long line, std::wstring const& fnName, std::wstring const& errScriptPart);
    virtual void set(long line, std::wstring const& fnName, long argIndex,
                     std::wstring const& errScriptPart);

    virtual void dump(short level, std::wstring const& parentPath) const;

private:
    std::wstring mClassName;
    long mLineNumber;
    long mArgIndex;
    std::wstring mFnName;
    std::wstring mErrScriptPart;
};

#endif
