/*
 * Splits a format text into prefix, specifier and postfix, keeps the three pieces and joins them
 * again. setFormat() lets splitFormat() work on a local array and takes the pieces over only on
 * success; the derived formatters then read the stored members. The specifier is passed through
 * uninterpreted, so a meaningless one is accepted here.
 */
#include "zkFormatABC.h"

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

zkFormatABC& zkFormatABC::operator=(zkFormatABC const& other)
{
    if (this != &other) {
        mPrefixString = other.mPrefixString;
        mPostfixString = other.mPostfixString;
        mFormatSpecifier = other.mFormatSpecifier;
    }
    return *this;
}

long zkFormatABC::splitFormat(zkString_v3* parts)
{
    // The copy is needed because the array serves for input and output, and parts[1] is
    // overwritten below.
    zkString_v3 const text = parts[1];
    zkString_v3 const separator(kSeparator);
    if (text.isEmpty()) {
        parts[0] = zkString_v3();
        parts[2] = zkString_v3();
        return zkErrorConstants::kNoError;
    }
    unsigned long const p1 = text.find(separator);
    if (p1 == zkString_v3::kNoPosition) {
        parts[0] = text;
        parts[1] = zkString_v3();
        parts[2] = zkString_v3();
        return zkErrorConstants::kNoError;
    }
    // On the error return below, parts[0] is already changed while parts[1] still holds the whole
    // text, so callers must ignore the array after a failure.
    parts[0] = text.getSubString(0, p1);
    unsigned long const p2 = text.find(separator, p1 + 1);
    if (p2 == zkString_v3::kNoPosition)
        return zkErrorConstants::kInvalidNumberFormat;
    // In "Total: |f2| EUR" the separators are at 7 and 10, so the specifier starts at 8 and has 10
    // - 7 - 1 = 2 characters. A third "|" simply belongs to the postfix.
    parts[2] = text.getSubString(p2 + 1);
    parts[1] = text.getSubString(p1 + 1, p2 - p1 - 1);
    return zkErrorConstants::kNoError;
}

void zkFormatABC::setFormat(zkString_v3 const& format)
{
    zkString_v3 parts[3] = { zkString_v3(), format, zkString_v3() };
    long const result = splitFormat(parts);
    if (result != zkErrorConstants::kNoError) {
        zkDictionary info;
        info.addProperty(zkString_v3("format"), format);
        throw zkException(result, __LINE__, "setFormat", __FILE__, info);
    }
    mPrefixString = parts[0];
    mFormatSpecifier = parts[1];
    mPostfixString = parts[2];
}

// Writes both separators even around an empty specifier: a format set as "abc" comes back as
// "abc||".
zkString_v3 zkFormatABC::getFormat() const
{
    zkString_v3 const separator(kSeparator);
    return mPrefixString + separator + mFormatSpecifier + separator + mPostfixString;
}

// Makes a bare specifier into a full format: "f2" becomes "|f2|", with empty prefix and postfix.
zkString_v3 zkFormatABC::attachSeparators(zkString_v3 const& text)
{
    zkString_v3 const separator(kSeparator);
    return separator + text + separator;
}

bool zkFormatABC::hasFormatSpecifier() const
{
    return !mFormatSpecifier.isEmpty();
}

zkString_v3 zkFormatABC::getPrefixString() const { return mPrefixString; }
zkString_v3 zkFormatABC::getPostfixString() const { return mPostfixString; }
zkString_v3 zkFormatABC::getFormatSpecifier() const { return mFormatSpecifier; }
void zkFormatABC::setPrefixString(zkString_v3 const& text) { mPrefixString = text; }
void zkFormatABC::setPostfixString(zkString_v3 const& text) { mPostfixString = text; }
void zkFormatABC::setFormatSpecifier(zkString_v3 const& text) { mFormatSpecifier = text; }

zkString_v3 zkFormatABC::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    // Zero levels ends the nesting; derived classes pass on one level less than they received.
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mPrefixString   ", mPrefixString);
        writer.addVariable(out, "zkString_v3", "mFormatSpecifier", mFormatSpecifier);
        writer.addVariable(out, "zkString_v3", "mPostfixString  ", mPostfixString);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
