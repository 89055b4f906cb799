#ifndef ZK_XML_DATA_H
#define ZK_XML_DATA_H

#include <memory>
#include <vector>

#include "zkString_v3.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLValue.h"

namespace zkGRAPH {

class zkSettings;
class zkUTF16String;

// The tokenizer of one markup text. The text is read once, forward, as UTF-16 units (every
// position counts units from 0). Element names are looked up and attribute values typed
// while a tag is read, so the first unknown name or bad value ends the reading with its id,
// line and an excerpt of the line with the offending span marked.
//
// A line ends at a carriage return, a line feed or the pair of both, and every line break
// counts, wherever it stands: the line of an error is the line its position lies in.
class zkXMLData {
public:
    zkXMLData(zkSettings const& settings, zkString_v3 const& text);
    zkXMLData(zkXMLData const&) = delete;
    zkXMLData& operator=(zkXMLData const&) = delete;
    ~zkXMLData();

    // The kind of the next token (zkXMLConstants::kToken...), kTokenEndOfData at the end.
    long evaluateNextToken();

    long getTokenElementID() const { return mTokenElementID; }
    zkString_v3 const& getTokenElementName() const { return mTokenElementName; }
    zkString_v3 const& getTokenValue() const { return mTokenValue; }
    zkXMLAttributes const& getTokenAttributes() const { return mTokenAttributes; }
    std::vector<long> const& getElementIDStack() const { return mElementIDStack; }
    unsigned long getLineIndex() const;

    // The line index, and the excerpt of the span [start, start + length) or a text.
    [[noreturn]] void throwException(long errorID) const;
    [[noreturn]] void throwException(long errorID, zkString_v3 const& info) const;
    [[noreturn]] void throwException(long errorID, unsigned long start,
                                     unsigned long length) const;

    void goToNextCharacter();
    void skipWhiteSpace();
    bool isCharacter(wchar_t c) const { return isCharacter(c, mCharIndex); }
    bool isCharacter(wchar_t c, unsigned long index) const;
    bool isCharacterLineBreak() const { return isCharacterLineBreak(mCharIndex); }
    bool isCharacterLineBreak(unsigned long index) const;
    bool isCharacterWhiteSpace() const { return isCharacterWhiteSpace(mCharIndex); }
    bool isCharacterWhiteSpace(unsigned long index) const;
    bool isValidXMLNameFirstCharacter() const;
    bool isValidXMLNameCharacter() const;
    bool isValidAttributeTokenCharacter() const;
    zkString_v3 extractString(unsigned long start, unsigned long length) const;

    void evaluateDeclaration();
    void evaluateElementOpeningTag();
    void evaluateElementClosingTag();
    bool evaluateAttributeName();
    void evaluateAttributeValue();
    void evaluateEntity();
    void evaluatePCDATA();
    void evaluateCDATA();
    void evaluateDOCTYPE();
    void evaluateComment();
    bool isXMLPrefix() const;
    bool isDOCTYPEPrefix() const;
    bool isCDATAPrefix() const;
    bool isCommentPrefix() const;

    zkString_v3 serialize(long target, long what, long depth, long indent,
                          zkString_v3 const& path) const;

private:
    char16_t unitAt(unsigned long index) const;
    unsigned long toEnd(unsigned long start) const;
    void takeElementName(unsigned long start, unsigned long end, long unknownErrorID);
    bool hasPrefix(char const* prefix, unsigned long minimum) const;
    zkString_v3 excerpt(unsigned long start, unsigned long length) const;
    zkString_v3 headOf(unsigned long start, unsigned long length) const;
    zkString_v3 tailOf(unsigned long start, unsigned long length) const;

    zkSettings const& mSettings;
    unsigned long mNumOfChars = 0;
    unsigned long mCharIndex = 0;
    long mTokenID = zkXMLConstants::kTokenUndefined;
    long mTokenElementID;
    zkString_v3 mTokenElementName;
    zkString_v3 mTokenValue;
    zkXMLAttributes mTokenAttributes;
    long mTokenAttributeID = 0;
    zkString_v3 mTokenAttributeName;
    zkXMLValue mTokenAttributeValue;
    zkString_v3 mTokenEntity;
    std::vector<long> mElementIDStack;
    unsigned long mTokenStart = 0; // the "<" of the construct being read
    std::unique_ptr<zkUTF16String> mCharacters;
};

} // namespace zkGRAPH

#endif
