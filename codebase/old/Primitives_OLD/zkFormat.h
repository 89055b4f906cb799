#ifndef ZKFORMAT_H
#define ZKFORMAT_H

// The abstract base of the old format objects. A format keeps a prefix, a specifier that
// the derived class interprets and a postfix; scripts and data files write the three as
// one text "prefix|specifier|postfix".
//
// A recorded error sticks: setFormat never clears an earlier one, only resetError() and
// setDefaults() do, so a caller that tests isError() after a run of calls sees them all.

#include <memory>
#include <string>

class zkError;

class zkFormat
{
public:
    static constexpr wchar_t kClassName[] = L"zkFormat";

    static constexpr short kUnknown = 0;
    static constexpr short kNumber = 1;
    static constexpr short kDateTime = 2;

    static constexpr wchar_t kSeparator[] = L"|";

    // Interval brackets of class labels; no terminating zero, index 0 to 7.
    static constexpr wchar_t kRangeCharacters[8] = {
        L'<', L'\u2264', L'[', L'(', L')', L']', L'\u2265', L'>'};

    zkFormat();
    zkFormat(zkFormat const& other);
    zkFormat& operator=(zkFormat const& other);
    virtual ~zkFormat();

    virtual short getID() const = 0;
    virtual std::wstring toString(double value) = 0;
    virtual std::wstring toString(double value, std::wstring const& formatText) = 0;

    virtual std::wstring getFormat() const;
    virtual std::wstring getPrefixString() const;
    virtual std::wstring getPostfixString() const;
    virtual std::wstring getFormatSpecifier() const;
    virtual bool hasFormatSpecifier() const;

    virtual void setDefaults();
    virtual void setFormat(std::wstring const& text);
    virtual void setPrefixString(std::wstring const& text);
    virtual void setPostfixString(std::wstring const& text);
    virtual void setFormatSpecifier(std::wstring const& text);

    // The caller does not own the record.
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(zkError const* other);
    virtual void setError(short code);
    virtual void setError(short code, std::wstring const& location);
    virtual void setError(short code, std::wstring const& location, std::wstring const& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, std::wstring const& location);
    virtual void setError(short code, short subCode, std::wstring const& location,
                          std::wstring const& detail);
    virtual void resetError();

    virtual void dump(short level, std::wstring const& parentPath) const;

    // On entry parts[1] holds the whole format text; on return parts holds prefix,
    // specifier and postfix. A text with one "|" only gives kInvalidNumberFormat, with
    // parts[0] already replaced and parts[1] still holding the text.
    static short splitFormat(std::wstring* parts);
    static std::wstring attachSeparators(std::wstring specifier);

protected:
    // A failed allocation leaves the record null.
    void createError();
    void deleteError();
    // The start every kind's copy shares: no source restores the defaults, otherwise the
    // source's error is taken over and, when it holds none, its three parts. True when the
    // kind goes on to copy its own members.
    bool beginCopy(zkFormat const* other);

private:
    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    std::wstring mPrefixString;
    std::wstring mPostfixString;
    std::wstring mFormatSpecifier;
};

#endif
