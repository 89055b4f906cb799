/*
 * Splits a markup text into tokens, one per call of evaluateNextToken, with mCharIndex as the
 * cursor into its UTF-16 units. evaluateNextToken looks at the first units of a construct and
 * hands it to the matching evaluate method, which leaves its result in the mToken members. Those
 * members are shared and overwritten, so a caller takes what it needs before it asks for the next
 * token. mElementIDStack holds the open elements, against which closing tags are checked. Syntax
 * errors end in throwException, which adds the line index and often an excerpt.
 */
#include "zkXMLData.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSettingsSource.h"
#include "zkStreamStringOut.h"
#include "zkUTF16String.h"
#include "zkUTF16.h"
#include "zkXMLElement.h"
#include "zkplatform/characters.h"
#include "zkplatform/excerpt.h"

namespace zkGRAPH {

namespace {

// The markup's character classes are ASCII only.
bool isWhite(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isNameStart(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNameCharacter(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

bool isBreak(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

// The longest excerpt, in units, before it is shortened with an ellipsis (the platform's
// length of every excerpt); a cut falls between whole characters.
constexpr unsigned long kExcerptLength = zkplatform::kExcerptLength;

} // namespace

// The stack starts with kUndefined at the bottom, so that back() has an entry to read when a
// closing tag comes before any element has been opened.
zkXMLData::zkXMLData(zkSettings const& settings, zkString_v3 const& text)
    : mSettings(settings), mTokenElementID(zkXMLElement::kUndefined),
      mTokenAttributeValue(settings), mElementIDStack{zkXMLElement::kUndefined}
{
    if (text.isEmpty())
        return;
    // A conversion that throws, one that returns nothing and one that returns no units for a text
    // that is not empty all end in the same kOutOfMemory error; the details of the first exception
    // are dropped.
    try {
        mCharacters = zkConverter_MAC::createCFString(text);
    } catch (zkException const&) {
        mCharacters.reset();
    }
    if (!mCharacters || mCharacters->getLength() == 0)
        throw zkException(zkErrorConstants::kOutOfMemory, __LINE__, "zkXMLData", __FILE__,
                          zkDictionary());
    mNumOfChars = static_cast<unsigned long>(mCharacters->getLength());
}

zkXMLData::~zkXMLData() = default;

// Past the end this gives 0, which belongs to no character class and equals no delimiter.
// Lookahead therefore needs no bounds test, but a loop that waits for a delimiter must test for
// the end itself or it would run on.
char16_t zkXMLData::unitAt(unsigned long index) const
{
    return index < mNumOfChars ? mCharacters->getUnits()[index] : char16_t(0);
}

// Gives 0 for a start past the end, where the unsigned subtraction would wrap.
unsigned long zkXMLData::toEnd(unsigned long start) const
{
    return start < mNumOfChars ? mNumOfChars - start : 0;
}

unsigned long zkXMLData::getLineIndex() const
{
    unsigned long line = 1;
    unsigned long const end = std::min(mCharIndex, mNumOfChars);
    for (unsigned long i = 0; i < end; ++i) {
        char16_t const c = unitAt(i);
        if (c == u'\n' || (c == u'\r' && unitAt(i + 1) != u'\n'))
            ++line;
    }
    return line;
}

// ---- errors ----

void zkXMLData::throwException(long errorID) const
{
    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorScriptLineIndex, getLineIndex());
    throw zkException(errorID, __LINE__, "evaluateNextToken", __FILE__, info);
}

void zkXMLData::throwException(long errorID, zkString_v3 const& text) const
{
    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorScriptLineIndex, getLineIndex());
    info.addProperty(zkDictionary::kKeyErrorAddlInfo, text);
    throw zkException(errorID, __LINE__, "evaluateNextToken", __FILE__, info);
}

void zkXMLData::throwException(long errorID, unsigned long start, unsigned long length) const
{
    zkDictionary info;
    info.addProperty(zkDictionary::kKeyErrorScriptLineIndex, getLineIndex());
    info.addProperty(zkDictionary::kKeyErrorScriptLineCode, excerpt(start, length));
    throw zkException(errorID, __LINE__, "evaluateNextToken", __FILE__, info);
}

// The offending line around the span, the span between the marks of the settings, cut
// with an ellipsis where the whole would be longer than about 100 units.
zkString_v3 zkXMLData::excerpt(unsigned long start, unsigned long length) const
{
    // b, l and a will be the units of the line before, in and after the span, without the white
    // space at the line's ends. The marks, ellipses and blanks added around the pieces do not
    // count towards the limit.
    zkSettingsSource const& source = mSettings.getSourceSettings();
    zkString_v3 const& prefix = source.getScriptLineCodePrefix();
    zkString_v3 const& postfix = source.getScriptLineCodePostfix();
    zkString_v3 const& ellipsis = source.getScriptLineCodeEllipsisChars();
    zkString_v3 const space(" ");

    unsigned long const s = std::min(start, mNumOfChars);
    unsigned long const e = std::min(s + length, mNumOfChars);
    unsigned long const l = e - s;

    unsigned long lineStart = s;
    while (lineStart > 0 && !isBreak(unitAt(lineStart - 1)))
        --lineStart;
    while (lineStart < s && isWhite(unitAt(lineStart)))
        ++lineStart;
    unsigned long const b = s - lineStart;

    unsigned long lineEnd = e;
    while (lineEnd < mNumOfChars && !isBreak(unitAt(lineEnd)))
        ++lineEnd;
    while (lineEnd > e && isWhite(unitAt(lineEnd - 1)))
        --lineEnd;
    unsigned long const a = lineEnd - e;

    zkString_v3 const span = prefix + extractString(s, l) + postfix;
    if (b + l + a <= kExcerptLength)
        return extractString(lineStart, b) + space + span + space + extractString(e, a);
    if (l > kExcerptLength) {
        // The span alone is too long: its two ends, without context.
        unsigned long const half = kExcerptLength / 2;
        return prefix + headOf(s, half) + space + ellipsis + space + tailOf(e - half, half) + postfix;
    }
    // r units are left for context. Take a limit of 100 and a span of 20, so r is 80: with b = 10
    // and a = 200 the line's start stays whole and up to 70 units follow the span; with b = 200
    // and a = 10 it is the other way round; with 200 on both sides each gets up to 40.
    unsigned long const r = kExcerptLength - l;
    if (b < r)
        return extractString(lineStart, b) + space + span + space + headOf(e, r - b) + space + ellipsis;
    if (a < r)
        return ellipsis + space + tailOf(s - (r - a), r - a) + space + span + space + extractString(e, a);
    // Both b and a are at least r here, so s - h stays inside the line and cannot wrap. An odd r
    // is rounded up: 81 gives 41 on either side.
    unsigned long const h = r / 2 + r % 2;
    return ellipsis + space + tailOf(s - h, h) + space + span + space + headOf(e, h) + space + ellipsis;
}

// The first `length` units from `start`, or fewer, so that the piece ends between whole
// characters as a reader sees them; the last `length` units up to `start` + `length`, or
// fewer, so that it begins between them.
zkString_v3 zkXMLData::headOf(unsigned long start, unsigned long length) const
{
    std::u16string_view const units(mCharacters->getUnits());
    // Should the cut fall before start, max makes the piece empty where the unsigned length would
    // otherwise wrap; min does the same in tailOf.
    unsigned long const end = std::max<unsigned long>(start, zkplatform::characterCutBefore(units, start + length));
    return extractString(start, end - start);
}

zkString_v3 zkXMLData::tailOf(unsigned long start, unsigned long length) const
{
    std::u16string_view const units(mCharacters->getUnits());
    unsigned long const end = start + length;
    start = std::min<unsigned long>(end, zkplatform::characterCutAfter(units, start));
    return extractString(start, end - start);
}

// ---- characters ----

void zkXMLData::goToNextCharacter()
{
    // Advances before it tests, so after a throw the cursor is at the end of the data. It serves
    // places where the construct cannot be complete yet. skipWhiteSpace, by contrast, stops at the
    // end silently and leaves the test to its callers.
    ++mCharIndex;
    if (mCharIndex >= mNumOfChars)
        throwException(zkErrorConstants::kXMLEndOfDataReached);
}

void zkXMLData::skipWhiteSpace()
{
    while (mCharIndex < mNumOfChars && isWhite(unitAt(mCharIndex)))
        ++mCharIndex;
}

bool zkXMLData::isCharacter(wchar_t c, unsigned long index) const
{
    return static_cast<wchar_t>(unitAt(index)) == c;
}

bool zkXMLData::isCharacterLineBreak(unsigned long index) const
{
    return isBreak(unitAt(index));
}

bool zkXMLData::isCharacterWhiteSpace(unsigned long index) const
{
    return isWhite(unitAt(index));
}

bool zkXMLData::isValidXMLNameFirstCharacter() const
{
    return isNameStart(unitAt(mCharIndex));
}

bool zkXMLData::isValidXMLNameCharacter() const
{
    return isNameCharacter(unitAt(mCharIndex));
}

bool zkXMLData::isValidAttributeTokenCharacter() const
{
    char16_t const c = unitAt(mCharIndex);
    return c >= u'a' && c <= u'z';
}

// start and length count UTF-16 units, while the result is UTF-8. The range is not clamped here,
// so callers must keep it inside the text.
zkString_v3 zkXMLData::extractString(unsigned long start, unsigned long length) const
{
    if (!mCharacters || length == 0)
        return zkString_v3();
    return zkConverter_MAC::fromCFStringToUTF8(*mCharacters, start, length);
}

// ---- tokens ----

long zkXMLData::evaluateNextToken()
{
    // Reset first, so that a call that throws does not leave the previous token's id behind. At
    // the end of the data kTokenEndOfData is only returned, and mTokenID stays kTokenUndefined.
    mTokenID = zkXMLConstants::kTokenUndefined;
    skipWhiteSpace();
    if (mCharIndex >= mNumOfChars)
        return zkXMLConstants::kTokenEndOfData;
    // Text stops on the "<" of the next construct, which the next call has to see, so this path
    // returns before the final step past a ">". White space alone between two tags gives no token,
    // as it has been skipped by now.
    if (!isCharacter(L'<')) {
        evaluatePCDATA();
        return mTokenID;
    }
    unsigned long const p = mCharIndex;
    mTokenStart = p;
    goToNextCharacter();
    if (isCharacter(L'!')) {
        // Counted from the "!", the shortest construct is an empty comment with 6 units: the "!",
        // four hyphens and the ">".
        if (toEnd(mCharIndex) < 6)
            throwException(zkErrorConstants::kXMLSyntaxError, p, toEnd(p));
        if (isCharacter(L'-', mCharIndex + 1) && isCharacter(L'-', mCharIndex + 2))
            evaluateComment();
        else if (isCDATAPrefix())
            evaluateCDATA();
        else if (isDOCTYPEPrefix())
            evaluateDOCTYPE();
        else
            throwException(zkErrorConstants::kXMLSyntaxError, p, 3);
    } else if (isCharacter(L'?')) {
        // The XML declaration is the only construct accepted after "<?"; other processing
        // instructions are syntax errors.
        if (!isXMLPrefix())
            throwException(zkErrorConstants::kXMLSyntaxError, p, 3);
        evaluateDeclaration();
    } else if (isCharacter(L'/')) {
        goToNextCharacter();
        if (!isValidXMLNameFirstCharacter())
            throwException(zkErrorConstants::kXMLSyntaxError, p, 3);
        evaluateElementClosingTag();
    } else {
        if (!isValidXMLNameFirstCharacter())
            throwException(zkErrorConstants::kXMLSyntaxError, p, 2);
        evaluateElementOpeningTag();
    }
    ++mCharIndex; // past the construct's final ">"
    return mTokenID;
}

// The prefix is compared from the unit after the cursor, but minimum counts from the cursor and
// covers the shortest complete construct: 7 for "?xml", a white space and "?>"; 10 for "!DOCTYPE",
// a white space and ">"; 11 for "![CDATA[" and "]]>". Having fewer units left is an error, not a
// false result.
bool zkXMLData::hasPrefix(char const* prefix, unsigned long minimum) const
{
    if (toEnd(mCharIndex) < minimum)
        throwException(zkErrorConstants::kXMLSyntaxError, mTokenStart, toEnd(mTokenStart));
    for (unsigned long i = 0; prefix[i] != '\0'; ++i)
        if (!isCharacter(static_cast<wchar_t>(prefix[i]), mCharIndex + 1 + i))
            return false;
    return true;
}

bool zkXMLData::isXMLPrefix() const
{
    return hasPrefix("xml", 7) && isCharacterWhiteSpace(mCharIndex + 4);
}

bool zkXMLData::isCDATAPrefix() const
{
    return hasPrefix("[CDATA[", 11);
}

bool zkXMLData::isDOCTYPEPrefix() const
{
    return hasPrefix("DOCTYPE", 10) && isCharacterWhiteSpace(mCharIndex + 8);
}

bool zkXMLData::isCommentPrefix() const
{
    return hasPrefix("--", 6);
}

// mTokenElementID changes only once the name is recognized; the tag's attributes are then looked
// up under it. unknownErrorID lets opening and closing tags report an unknown name as their own
// error, while a name that differs only in case has one error for both.
void zkXMLData::takeElementName(unsigned long start, unsigned long end, long unknownErrorID)
{
    mTokenElementName = extractString(start, end - start);
    long const id = zkXMLElement(mTokenElementName).getElementID();
    if (id == zkXMLConstants::kElementNameUnknown)
        throwException(unknownErrorID, start, end - start);
    if (id == zkXMLConstants::kElementNameCaseMismatch)
        throwException(zkErrorConstants::kXMLElementNameCaseMismatch, start, end - start);
    mTokenElementID = id;
}

void zkXMLData::evaluateElementOpeningTag()
{
    // Only opening tags and the declaration clear the list, so the last attributes stay readable
    // through text, comment and closing tag tokens.
    mTokenAttributes.clear();
    unsigned long const n = mCharIndex;
    while (isValidXMLNameCharacter()) {
        ++mCharIndex;
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLElementOpeningTagNotTerminated, mTokenStart,
                           toEnd(mTokenStart));
    }
    long const invalid = zkErrorConstants::kXMLElementOpeningTagInvalid;
    if (isCharacter(L'>')) {
        takeElementName(n, mCharIndex, invalid);
        mTokenID = zkXMLConstants::kTokenElementOpen;
        mElementIDStack.push_back(mTokenElementID);
    } else if (isCharacter(L'/')) {
        // The name ends at the slash, so its position is kept while the cursor moves on to the
        // ">". An empty element is not pushed: no closing tag will come for it, and the next one
        // would fail the comparison.
        unsigned long const slash = mCharIndex;
        goToNextCharacter();
        if (!isCharacter(L'>'))
            throwException(invalid, slash, 1);
        takeElementName(n, slash, invalid);
        mTokenID = zkXMLConstants::kTokenElementEmpty;
    } else if (isCharacterWhiteSpace()) {
        // The element id must be set before the first attribute is read, because
        // evaluateAttributeName looks names up under it and uses it to tell a tag from a
        // declaration. At the end of the tag that method returns false and has set mTokenID to
        // open or empty, which decides the push below.
        takeElementName(n, mCharIndex, invalid);
        while (evaluateAttributeName()) {
            evaluateAttributeValue();
            mTokenAttributes.append(mTokenAttributeID, mTokenAttributeName, mTokenAttributeValue);
        }
        if (mTokenID != zkXMLConstants::kTokenElementEmpty)
            mElementIDStack.push_back(mTokenElementID);
    } else {
        throwException(invalid, mCharIndex, 1);
    }
}

void zkXMLData::evaluateDeclaration()
{
    mTokenAttributes.clear();
    // This id makes evaluateAttributeName expect "?>" as the end. Nothing is pushed, since a
    // declaration has no closing tag.
    mTokenElementID = zkXMLElement::kXMLDeclaration;
    mCharIndex += 4; // onto the white space after "xml"
    while (evaluateAttributeName()) {
        evaluateAttributeValue();
        mTokenAttributes.append(mTokenAttributeID, mTokenAttributeName, mTokenAttributeValue);
    }
}

// On entry the cursor is on the white space after the element name or on the closing quote of the
// last value, and steps over it. Returns true with the cursor on the "=" of a known attribute that
// is new to this tag, or false with the cursor on the final ">".
bool zkXMLData::evaluateAttributeName()
{
    long const invalid = zkErrorConstants::kXMLElementOpeningTagInvalid;
    goToNextCharacter();
    skipWhiteSpace();
    if (mCharIndex >= mNumOfChars)
        throwException(zkErrorConstants::kXMLElementOpeningTagNotTerminated, mNumOfChars - 2, 2);
    if (!isValidXMLNameFirstCharacter()) {
        unsigned long const at = mCharIndex;
        if (mTokenElementID == zkXMLElement::kXMLDeclaration) {
            if (!isCharacter(L'?'))
                throwException(invalid, at, 1);
            goToNextCharacter();
            if (!isCharacter(L'>'))
                throwException(invalid, at, 1);
            mTokenID = zkXMLConstants::kTokenDeclaration;
        } else if (isCharacter(L'>')) {
            mTokenID = zkXMLConstants::kTokenElementOpen;
        } else if (isCharacter(L'/')) {
            goToNextCharacter();
            if (!isCharacter(L'>'))
                throwException(invalid, at, 1);
            mTokenID = zkXMLConstants::kTokenElementEmpty;
        } else {
            throwException(invalid, at, 1);
        }
        return false;
    }

    unsigned long const s = mCharIndex;
    unsigned long white = 0;
    for (;;) {
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLAttributeValueMissing, s, toEnd(s));
        if (isValidXMLNameCharacter()) {
            // White space may stand only between the name and the "="; a name character after it
            // means two names in a row, as in "a b=".
            if (white > 0)
                throwException(zkErrorConstants::kXMLAttributeNameInvalid, s, mCharIndex - s + 1);
            ++mCharIndex;
        } else if (isCharacterWhiteSpace()) {
            ++mCharIndex;
            ++white;
        } else {
            break;
        }
    }
    if (!isCharacter(L'='))
        throwException(zkErrorConstants::kXMLAttributeNameInvalid, s, mCharIndex - s + 1);

    // Takes off the white space before the "=": "width  =" read from s = 10 stops at 17 with white
    // = 2, so the length is 17 - 2 - 10 = 5.
    unsigned long const length = mCharIndex - white - s;
    mTokenAttributeName = extractString(s, length);
    mTokenAttributeID = zkXMLElement(mTokenElementID).getAttributeID(mTokenAttributeName);
    if (mTokenAttributeID == zkXMLConstants::kAttributeNameUnknown)
        throwException(zkErrorConstants::kXMLAttributeNameInvalid, s, length);
    if (mTokenAttributeID == zkXMLConstants::kAttributeNameCaseMismatch)
        throwException(zkErrorConstants::kXMLAttributeNameCaseMismatch, s, length);
    // append would accept a second entry with the same id, and getIndex would then find only the
    // first.
    if (mTokenAttributes.has(mTokenAttributeID))
        throwException(zkErrorConstants::kXMLAttributeRedefined, s, length);
    return true;
}

void zkXMLData::evaluateAttributeValue()
{
    goToNextCharacter();
    skipWhiteSpace();
    if (mCharIndex >= mNumOfChars)
        throwException(zkErrorConstants::kXMLAttributeValueMissing, mNumOfChars - 2, 2);
    if (!isCharacter(L'"') && !isCharacter(L'\''))
        throwException(zkErrorConstants::kXMLAttributeValueQuotesMissing, mCharIndex, 1);
    // The value runs to the same kind of quote that opened it, so the other kind may be part of
    // the value.
    wchar_t const quote = static_cast<wchar_t>(unitAt(mCharIndex));
    ++mCharIndex;
    unsigned long const v = mCharIndex;
    while (!isCharacter(quote)) {
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLAttributeValueQuotesMissing, v, toEnd(v));
        ++mCharIndex;
    }
    // Each attribute starts from a fresh value: nothing an earlier attribute was read as
    // may pass for this one's result.
    mTokenAttributeValue = zkXMLValue(mSettings);
    // The raw text is stored as written, entities included, and has to be in place before
    // evaluateValue, which is given only the attribute id and this object. The cursor stays on the
    // closing quote.
    mTokenAttributeValue.setRawValue(extractString(v, mCharIndex - v));
    zkXMLElement(mTokenElementID).evaluateValue(mTokenAttributeID, mTokenAttributeValue);
}

void zkXMLData::evaluateElementClosingTag()
{
    unsigned long const n = mCharIndex;
    unsigned long white = 0;
    long const invalid = zkErrorConstants::kXMLElementClosingTagInvalid;
    for (;;) {
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLElementClosingTagNotTerminated, mTokenStart,
                           toEnd(mTokenStart));
        if (isValidXMLNameCharacter()) {
            if (white > 0)
                throwException(invalid, mCharIndex, 1);
            ++mCharIndex;
        } else if (isCharacter(L'>')) {
            break;
        } else if (isCharacterWhiteSpace()) {
            ++white;
            ++mCharIndex;
        } else {
            throwException(invalid, mCharIndex, 1);
        }
    }
    // White space before the ">" is allowed and is not part of the name.
    takeElementName(n, mCharIndex - white, invalid);
    // The element opened last must be closed first. If a is opened, then b, and the closing tag of
    // a comes next, the top of the stack is b, and the error names b as the element without a
    // closing tag.
    if (mTokenElementID != mElementIDStack.back()) {
        zkString_v3 const open(zkXMLElement::getName(mElementIDStack.back()));
        throwException(zkErrorConstants::kXMLElementClosingTagMissing,
                       "<" + open + zkString_v3("> has no closing tag </") + open +
                           zkString_v3(">"));
    }
    mElementIDStack.pop_back();
    mTokenID = zkXMLConstants::kTokenElementClose;
}

// pending marks the first unit not yet copied, so text is taken over in runs that break only at
// entities: "x &lt; y" is put together from "x ", the replaced character and " y". Text has to
// stop at a "<"; meeting the end of the data first is reported as a missing closing tag.
void zkXMLData::evaluatePCDATA()
{
    mTokenValue = zkString_v3();
    // The white space skipped before the text belongs to it.
    unsigned long pending = mCharIndex;
    while (pending > 0 && isWhite(unitAt(pending - 1)))
        --pending;
    for (;;) {
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLElementClosingTagMissing, pending,
                           toEnd(pending));
        if (isCharacter(L'<')) {
            mTokenValue += extractString(pending, mCharIndex - pending);
            mTokenID = zkXMLConstants::kTokenPCDATA;
            return;
        }
        if (isCharacter(L'&')) {
            mTokenValue += extractString(pending, mCharIndex - pending);
            evaluateEntity();
            mTokenValue += mTokenEntity;
            // Reading resumes behind the entity and its replacement is not scanned again, so
            // "&amp;lt;" becomes the text "&lt;" and not "<".
            pending = mCharIndex;
            continue;
        }
        ++mCharIndex;
    }
}

void zkXMLData::evaluateEntity()
{
    unsigned long const at = mCharIndex;
    // Text must be followed by another construct. "&lt;" takes 4 units and the shortest tag 3, a
    // one-letter name between its brackets, so fewer than 7 cannot be complete.
    if (toEnd(at) < 7)
        throwException(zkErrorConstants::kXMLEntityInvalid, at, toEnd(at));
    struct Entity {
        char const* name;
        wchar_t character;
    };
    // The semicolon is part of each name, so "&lt" without it does not match. Character references
    // by number are not in the table and end in kXMLEntityInvalid.
    static Entity const kEntities[] = {
        {"lt;", L'<'}, {"gt;", L'>'}, {"amp;", L'&'}, {"apos;", L'\''}, {"quot;", L'"'},
    };
    for (Entity const& entity : kEntities) {
        unsigned long i = 0;
        while (entity.name[i] != '\0' &&
               isCharacter(static_cast<wchar_t>(entity.name[i]), at + 1 + i))
            ++i;
        if (entity.name[i] == '\0') {
            mTokenEntity = zkString_v3(entity.character);
            // With at = 5, "&lt;" gives i = 3 and the cursor goes to 9, the first unit after the
            // semicolon.
            mCharIndex = at + 1 + i;
            return;
        }
    }
    throwException(zkErrorConstants::kXMLEntityInvalid, at, 2);
}

void zkXMLData::evaluateComment()
{
    unsigned long const p = mTokenStart;
    // From the "!" past the two hyphens to the first unit of the content.
    mCharIndex += 3;
    unsigned long const c = mCharIndex;
    if (mCharIndex >= mNumOfChars)
        throwException(zkErrorConstants::kXMLCommentNotTerminated, p, toEnd(p));
    for (;;) {
        if (isCharacter(L'-')) {
            goToNextCharacter();
            if (isCharacter(L'-'))
                break;
            continue;
        }
        ++mCharIndex;
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLCommentNotTerminated, p, toEnd(p));
    }
    // Two hyphens in a row must be the end of the comment. Anything but ">" after them is an
    // error, a third hyphen included, so the content cannot end in a hyphen.
    unsigned long const hyphens = mCharIndex - 1;
    goToNextCharacter();
    if (!isCharacter(L'>'))
        throwException(zkErrorConstants::kXMLCommentContainsDoubleHyphen, hyphens, 2);
    mTokenValue = extractString(c, hyphens - c);
    mTokenID = zkXMLConstants::kTokenComment;
}

void zkXMLData::evaluateCDATA()
{
    unsigned long const p = mTokenStart;
    // From the "!" past the seven units of "[CDATA[". Nothing in the section is replaced, so "&"
    // and "<" stay as written.
    mCharIndex += 8;
    unsigned long const c = mCharIndex;
    for (;;) {
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLCDATANotTerminated, p, toEnd(p));
        if (isCharacter(L']')) {
            goToNextCharacter();
            if (isCharacter(L']')) {
                // Further "]" are content; the terminator is the last two before ">".
                while (isCharacter(L']', mCharIndex + 1))
                    goToNextCharacter();
                goToNextCharacter();
                if (isCharacter(L'>')) {
                    // The cursor is on the ">", and the two brackets before it are not content.
                    // For x]]]> with c = 9 the ">" is at 13, and 13 - 2 - 9 = 2 units remain: the
                    // x and one bracket.
                    mTokenValue = extractString(c, mCharIndex - 2 - c);
                    mTokenID = zkXMLConstants::kTokenCDATA;
                    return;
                }
            }
            continue;
        }
        ++mCharIndex;
    }
}

void zkXMLData::evaluateDOCTYPE()
{
    unsigned long const p = mTokenStart;
    // From the "!" past the seven letters and one white space; further white space stays in the
    // value, which runs to the first ">".
    mCharIndex += 9;
    unsigned long const d = mCharIndex;
    while (!isCharacter(L'>')) {
        if (mCharIndex >= mNumOfChars)
            throwException(zkErrorConstants::kXMLDOCTYPENotTerminated, p, toEnd(p));
        ++mCharIndex;
    }
    mTokenValue = extractString(d, mCharIndex - d);
    mTokenID = zkXMLConstants::kTokenDOCTYPE;
}

zkString_v3 zkXMLData::serialize(long target, long what, long depth, long indent,
                                 zkString_v3 const& path) const
{
    if (depth == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tUInt", "mNumOfChars", mNumOfChars);
        writer.addVariable(out, "tUInt", "mCharIndex", mCharIndex);
        // Worked out for the dump from mCharIndex, so it costs a scan of the text up to the
        // cursor.
        writer.addVariable(out, "tUInt", "mLineIndex", getLineIndex());
        writer.addVariable(out, "tSInt", "mTokenID", mTokenID);
        writer.addVariable(out, "tSInt", "mTokenElementID", mTokenElementID);
        writer.addVariable(out, "zkString_v3", "mTokenElementName", mTokenElementName);
        writer.addVariable(out, "zkString_v3", "mTokenValue", mTokenValue);
        zkString_v3 const nested = writer.getNewPath(path, __FILE__);
        // The attribute list and the current value are nested dumps, one level further in and with
        // one level less of depth.
        out << mTokenAttributes.serialize(target, what, depth - 1, indent + 1, nested);
        writer.addVariable(out, "tSInt", "mTokenAttributeID", mTokenAttributeID);
        writer.addVariable(out, "zkString_v3", "mTokenAttributeName", mTokenAttributeName);
        writer.addVariable(out, "zkString_v3", "mTokenEntity", mTokenEntity);
        out << mTokenAttributeValue.serialize(target, what, depth - 1, indent + 1, nested);
        writer.addVariable(out, "std::vector<tSInt>", "mElementIDStack", mElementIDStack);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
