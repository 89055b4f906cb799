#ifndef ZKRUNTIMEERROR_H
#define ZKRUNTIMEERROR_H

#include <string>

// The secondary code of an old-generation platform failure, such as an operating-system
// result. Only zkError creates one.
class zkRuntimeError {
public:
    static constexpr wchar_t kClassName[] = L"zkRuntimeError";
    static constexpr short kNoError = 0;

    zkRuntimeError();
    explicit zkRuntimeError(zkRuntimeError const* other);
    zkRuntimeError(zkRuntimeError const& other) = default;
    zkRuntimeError& operator=(zkRuntimeError const& other) = default;
    virtual ~zkRuntimeError();

    virtual short getErrorCode() const;
    // "(" code ")", the same in every language.
    virtual std::wstring getDescription(short languageID) const;

    virtual void setDefaults();
    virtual void set(zkRuntimeError const* other);
    virtual void set(short errorCode);
    virtual void setErrorCode(short errorCode);

    virtual void dump(short level, std::wstring const& parentPath) const;

private:
    std::wstring mClassName;
    short mErrorCode;
};

#endif
