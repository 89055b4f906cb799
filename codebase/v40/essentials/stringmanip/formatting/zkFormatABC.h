#ifndef ZKFORMATABC_H
#define ZKFORMATABC_H

#include "zkString_v3.h"

namespace zkGRAPH {

// Base of the formatters. A format text is a prefix, "|", a specifier, "|" and a
// postfix ("Total: |f2| EUR"); the base splits and joins it, the derived class
// says what a specifier means. A text without "|" is all prefix and shows no value.
class zkFormatABC {
public:
    static constexpr long kUnknown = 0;
    static constexpr long kNumber = 1;
    static constexpr long kDateTime = 2;
    static constexpr wchar_t kSeparator = L'|';

    zkFormatABC() = default;
    zkFormatABC(zkFormatABC const& other) = default;
    zkFormatABC& operator=(zkFormatABC const& other);
    virtual ~zkFormatABC() = default;

    virtual long getTypeID() const = 0;
    virtual zkString_v3 toString(double value) = 0;
    virtual zkString_v3 toString(double value, zkString_v3 const& format) = 0;
    virtual zkString_v3 serialize(long target, long what, long levels, long indent,
                                  zkString_v3 const& path) const;

    // Throws kInvalidNumberFormat (info "format") for a text with a single "|";
    // the parts then keep their values.
    void setFormat(zkString_v3 const& format);
    zkString_v3 getFormat() const;
    // parts[1] holds the format text on entry; on return parts[0..2] hold prefix,
    // specifier and postfix. Returns kNoError or kInvalidNumberFormat.
    static long splitFormat(zkString_v3* parts);
    static zkString_v3 attachSeparators(zkString_v3 const& text);

    bool hasFormatSpecifier() const;
    zkString_v3 getPrefixString() const;
    zkString_v3 getPostfixString() const;
    zkString_v3 getFormatSpecifier() const;
    void setPrefixString(zkString_v3 const& text);
    void setPostfixString(zkString_v3 const& text);
    void setFormatSpecifier(zkString_v3 const& text);

protected:
    zkString_v3 mPrefixString;
    zkString_v3 mPostfixString;
    zkString_v3 mFormatSpecifier;
};

} // namespace zkGRAPH

#endif
