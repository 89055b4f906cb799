/*
 * Reads markup token by token and checks the tokens, the element stack and the errors. One reader
 * holds the text and its position; each call for the next token replaces the current name,
 * attributes and value, until the end of the data is reported or an exception ends the reading.
 * Errors carry a line number and mostly an excerpt, in which the faulty span stands between two
 * marks. Much of the code pins down how that line is counted and how a long excerpt is cut.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkDictionary.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "../../zkMarkupValueTestSupport.h"
#include "zkXMLConstants.h"
#include "zkXMLData.h"
#include "zkXMLElement.h"
#include "zkSettings.h"
#include "zkSettingsSource.h"

using namespace zkGRAPH;
using zkMarkupValueTest::Failure;
using zkMarkupValueTest::failureOf;
using zkMarkupValueTest::settings;

namespace {

// Every token of a text, one per line: its kind and what it carries.
std::string tokensOf(std::string const& text)
{
    zkXMLData data(settings(true), zkString_v3(text));
    std::string out;
    // The loop is left through the end token, or through an exception when the text is malformed.
    for (;;) {
        long const token = data.evaluateNextToken();
        switch (token) {
        case zkXMLConstants::kTokenEndOfData:
            return out + "end";
        case zkXMLConstants::kTokenElementOpen:
        case zkXMLConstants::kTokenElementEmpty:
        case zkXMLConstants::kTokenDeclaration:
            // The word for a declaration has no trailing space because its element name is empty;
            // the attributes that follow bring their own space.
            out += token == zkXMLConstants::kTokenElementOpen    ? "open "
                   : token == zkXMLConstants::kTokenElementEmpty ? "empty "
                                                                 : "declaration";
            out += data.getTokenElementName().getStringSTL();
            // Attributes are shown by id, with the raw value in brackets, so width="5" on a
            // drawing becomes 1014[5].
            for (unsigned long i = 0; i < data.getTokenAttributes().getNumOfAttributes(); ++i)
                out += " " + std::to_string(data.getTokenAttributes().getID(i)) + "[" +
                       data.getTokenAttributes().getValue(i).getStringSTL() + "]";
            break;
        case zkXMLConstants::kTokenElementClose:
            out += "close " + data.getTokenElementName().getStringSTL();
            break;
        default:
            // Doctype is the fallback of this chain, so a kind not named above would also be
            // printed as one.
            out += (token == zkXMLConstants::kTokenPCDATA    ? "text["
                    : token == zkXMLConstants::kTokenCDATA   ? "cdata["
                    : token == zkXMLConstants::kTokenComment ? "comment["
                                                             : "doctype[") +
                   data.getTokenValue().getStringSTL() + "]";
        }
        out += "\n";
    }
}

// The failure of reading a whole text: its id and the line, excerpt and text it carries.
Failure failureReading(std::string const& text)
{
    // The reader is built inside the call, so a failure of the constructor is caught as well as
    // one while reading.
    return failureOf([&] {
        zkXMLData data(settings(true), zkString_v3(text));
        // The body is empty because the reading itself is what is tested; an error appears when
        // the scan reaches it.
        while (data.evaluateNextToken() != zkXMLConstants::kTokenEndOfData) {
        }
    });
}

// The failure text shows the marks of the default settings, three bullets, as "???".
std::string const kBullets = "???";

} // namespace

TEST(zkXMLData, Tokens)
{
    // White space between elements gives no token, but inside a text with other characters it is
    // kept. Entities are resolved in text and left alone in CDATA and attribute values. In a CDATA
    // section ending in three brackets, the last two belong to the terminator and the first to the
    // content. The final case leaves its element open and still ends normally: the token reader
    // does not complain when the data stops right after an opening tag.
    struct Case {
        std::string text;
        std::string tokens;
    } const cases[] = {
        {"", "end"},
        {" \r\n\t ", "end"},
        {"<zkgraph>  one &amp; two </zkgraph>", "open zkgraph\ntext[  one & two ]\nclose zkgraph\nend"},
        {"<zkgraph>&quot;&apos;&lt;&gt;</zkgraph>", "open zkgraph\ntext[\"'<>]\nclose zkgraph\nend"},
        {"<!-- a - b --><drawing/>", "comment[ a - b ]\nempty drawing\nend"},
        {"<zkgraph><![CDATA[x]]]></zkgraph>", "open zkgraph\ncdata[x]]\nclose zkgraph\nend"},
        {"<zkgraph><![CDATA[<a>&amp;]]></zkgraph>", "open zkgraph\ncdata[<a>&amp;]\nclose zkgraph\nend"},
        {"<!DOCTYPE x SYSTEM 'y'>", "doctype[x SYSTEM 'y']\nend"},
        {"<!DOCTYPE ><zkgraph/>", "doctype[]\nempty zkgraph\nend"},
        {"<?xml version=\"1.1\" encoding='UTF-8 '?>", "declaration 9001[1.1] 9002[UTF-8 ]\nend"},
        // Values keep "<", "&" and the other kind of quote as written.
        {"<dictionary id='say \"a&amp;b<\"'/>", "empty dictionary 1[say \"a&amp;b<\"]\nend"},
        {"<drawing width = \"5\" height='6'\r\n resize=\"auto\" >",
         "open drawing 1014[5] 1015[6] 1061[auto]\nend"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(tokensOf(c.text), c.tokens) << c.text;
}

TEST(zkXMLData, SyntaxErrors)
{
    // The span covers what the scan had taken when it gave up. An attribute name runs up to the
    // equals sign, so "id w" is marked as one name, while a prefixed name is refused at its colon.
    // An entity is refused at the first character that matches none of the known ones, which marks
    // "&#" and "&Q". A lone opening bracket at the end of the data has no excerpt, just the line.
    struct Case {
        std::string text;
        long errorID;
        // For a closing tag that does not match, the text names the innermost open element, here
        // the drawing, together with the line the closing tag stands on. With nothing open the
        // name is empty, which leaves the bare brackets.
        std::string info; // line (10000), then excerpt (10003) or text (10004)
    } const cases[] = {
        {"<dictionary id=\"a\" id=\"b\"/>", zkErrorConstants::kXMLAttributeRedefined,
         "10000: 1\n10003: <dictionary id=\"a\"  " + kBullets + "id**** =\"b\"/>\n"},
        {"<drawing Width=\"5\"/>", zkErrorConstants::kXMLAttributeNameCaseMismatch,
         "10000: 1\n10003: <drawing  " + kBullets + "Width**** =\"5\"/>\n"},
        {"<drawing size=\"5\"/>", zkErrorConstants::kXMLAttributeNameInvalid,
         "10000: 1\n10003: <drawing  " + kBullets + "size**** =\"5\"/>\n"},
        {"<drawing id w=\"5\"/>", zkErrorConstants::kXMLAttributeNameInvalid,
         "10000: 1\n10003: <drawing  " + kBullets + "id w**** =\"5\"/>\n"},
        {"<zkgraph xmlns:x=\"5\"/>", zkErrorConstants::kXMLAttributeNameInvalid,
         "10000: 1\n10003: <zkgraph  " + kBullets + "xmlns:**** x=\"5\"/>\n"},
        {"<drawing id=5/>", zkErrorConstants::kXMLAttributeValueQuotesMissing,
         "10000: 1\n10003: <drawing id= " + kBullets + "5**** />\n"},
        {"<foo id=\"5\"/>", zkErrorConstants::kXMLElementOpeningTagInvalid,
         "10000: 1\n10003: < " + kBullets + "foo****  id=\"5\"/>\n"},
        {"<Drawing>", zkErrorConstants::kXMLElementNameCaseMismatch,
         "10000: 1\n10003: < " + kBullets + "Drawing**** >\n"},
        {"<zkgraph", zkErrorConstants::kXMLElementOpeningTagNotTerminated,
         "10000: 1\n10003:  " + kBullets + "<zkgraph**** \n"},
        {"<zkgraph>\n<drawing></zkgraph>", zkErrorConstants::kXMLElementClosingTagMissing,
         "10000: 2\n10004: <drawing> has no closing tag </drawing>\n"},
        {"</zkgraph>", zkErrorConstants::kXMLElementClosingTagMissing,
         "10000: 1\n10004: <> has no closing tag </>\n"},
        {"<!-- a -- b -->", zkErrorConstants::kXMLCommentContainsDoubleHyphen,
         "10000: 1\n10003: <!-- a  " + kBullets + "--****  b -->\n"},
        {"<!-- a --->", zkErrorConstants::kXMLCommentContainsDoubleHyphen,
         "10000: 1\n10003: <!-- a  " + kBullets + "--**** ->\n"},
        {"<zkgraph>&#65;</zkgraph>", zkErrorConstants::kXMLEntityInvalid,
         "10000: 1\n10003: <zkgraph> " + kBullets + "&#**** 65;</zkgraph>\n"},
        {"<zkgraph>&QUOT;</zkgraph>", zkErrorConstants::kXMLEntityInvalid,
         "10000: 1\n10003: <zkgraph> " + kBullets + "&Q**** UOT;</zkgraph>\n"},
        {"<zkgraph>&amp <", zkErrorConstants::kXMLEntityInvalid,
         "10000: 1\n10003: <zkgraph> " + kBullets + "&amp <**** \n"},
        {"<!doctype html>", zkErrorConstants::kXMLSyntaxError,
         "10000: 1\n10003:  " + kBullets + "<!d**** octype html>\n"},
        {"<?XML version=\"1.0\"?>", zkErrorConstants::kXMLSyntaxError,
         "10000: 1\n10003:  " + kBullets + "<?X**** ML version=\"1.0\"?>\n"},
        {"<zkgraph>text", zkErrorConstants::kXMLElementClosingTagMissing,
         "10000: 1\n10003: <zkgraph> " + kBullets + "text**** \n"},
        {"<zkgraph><", zkErrorConstants::kXMLEndOfDataReached, "10000: 1\n"},
    };
    for (auto const& c : cases) {
        Failure const failure = failureReading(c.text);
        EXPECT_EQ(failure.errorID, c.errorID) << c.text;
        EXPECT_EQ(failure.info, c.info) << c.text;
    }
}

// A line ends at a carriage return, a line feed, or both in a row, wherever it stands.
TEST(zkXMLData, EveryLineBreakFormCountsOnce)
{
    for (std::string const lineEnd : {"\r\n", "\n", "\r"}) {
        std::string const text = "<zkgraph>" + lineEnd + "<!-- a" + lineEnd + "b -->" + lineEnd +
                                 "<dictionary id=\"a" + lineEnd + "b\">x" + lineEnd + "y" +
                                 lineEnd + "</dictionary><foo/>";
        Failure const failure = failureReading(text);
        EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLElementOpeningTagInvalid);
        // The excerpt starts after the last line end, so it shows the closing tag that shares the
        // line and nothing from the lines before.
        EXPECT_EQ(failure.info, "10000: 7\n10003: </dictionary>< " + kBullets + "foo**** />\n")
            << lineEnd.size();
    }

    // An error found at the end is on the line the scan reached there.
    std::string text = "<zkgraph>\r\r<!-- open";
    for (int i = 0; i < 7; ++i)
        text += "\rline";
    // The first ten characters are exactly the line entry with its line feed; the excerpt after it
    // is not compared.
    EXPECT_EQ(failureReading(text).info.substr(0, 10), "10000: 10\n");
}

// The excerpt keeps about 100 units around the span, cut with an ellipsis.
TEST(zkXMLData, LongLinesAreCut)
{
    // The name takes 60 of the 100 units and leaves 20 for each side. On the left these are 18
    // times x, the quote and the space; on the right the equals sign, the quote and 18 times y.
    std::string const name(60, 'a');
    std::string const before = "<drawing id=\"" + std::string(120, 'x') + "\" ";
    std::string const after = "=\"" + std::string(120, 'y') + "\"/>";
    Failure const failure = failureReading(before + name + after);
    EXPECT_EQ(failure.errorID, zkErrorConstants::kXMLAttributeNameInvalid);
    EXPECT_EQ(failure.info, "10000: 1\n10003: ... " + std::string(18, 'x') + "\"  " + kBullets +
                                name + "**** =\"" + std::string(18, 'y') + " ...\n");

    // Only one side is long: the other is shown whole.
    Failure const left = failureReading("<drawing id=\"" + std::string(150, 'x') + "\" foo=\"1\"/>");
    // The right side needs 6 units and the name 3, so the left may use the other 91: 89 times x,
    // the quote and the space. The second space before the bullets belongs to the mark.
    EXPECT_EQ(left.info, "10000: 1\n10003: ... " + std::string(89, 'x') + "\"  " + kBullets +
                             "foo**** =\"1\"/>\n");
}

// A cut falls between whole characters: the ellipsis stands for the half of a pair and for a
// letter's combining marks, never a replacement character.
TEST(zkXMLData, LongLinesAreCutBetweenWholeCharacters)
{
    std::string const emoji = "\xF0\x9F\x98\x80"; // two units
    std::string const marked = "e\xCC\x81";         // e and a combining acute accent, two units
    auto times = [](std::string const& text, int n) {
        std::string all;
        for (int i = 0; i < n; ++i)
            all += text;
        return all;
    };
    std::string const name(60, 'a');
    // Each side again has 20 units, and the x or y with its neighbours takes 3 of them. The
    // remaining 17 would hold eight pairs and a half, so the odd unit is dropped and eight whole
    // characters are left on either side.
    std::string const text = "<drawing id=\"" + times(emoji, 60) + "x\" " + name + "=\"y" + times(marked, 60) + "\"/>";
    // The text and the excerpt as UTF-8, so that the characters are seen whole.
    std::string message;
    try {
        zkXMLData data(settings(true), zkString_v3(std::vector<unsigned char>(text.begin(), text.end())));
        while (data.evaluateNextToken() != zkXMLConstants::kTokenEndOfData) {
        }
    } catch (zkException const& e) {
        // The excerpt is taken from the exception's information under its own key, without the
        // line entry that failureOf would put in front.
        std::vector<unsigned char> const& bytes = e.getInfo().getProperty(zkDictionary::kKeyErrorScriptLineCode).getUTF8();
        message.assign(bytes.begin(), bytes.end());
    }
    // If nothing was thrown the message is still empty, so this comparison also catches a missing
    // exception.
    EXPECT_EQ(message, "... " + times(emoji, 8) + "x\"  \xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2" + name + "**** =\"y" +
                           times(marked, 8) + " ...");
}

TEST(zkXMLData, ElementStack)
{
    // The first token opens the outer element, the second is the empty drawing, which leaves
    // nothing on the stack, and the third opens the metadata. The undefined entry at the bottom is
    // there before any element.
    zkXMLData data(settings(true), zkString_v3("<zkgraph><drawing/><metadata>"));
    data.evaluateNextToken();
    data.evaluateNextToken();
    data.evaluateNextToken();
    EXPECT_EQ(data.getElementIDStack(),
              (std::vector<long>{zkXMLElement::kUndefined, zkXMLElement::kZKGRAPH,
                                 zkXMLElement::kMetadata}));
}

// The marks and the ellipsis are the source settings' own.
TEST(zkXMLData, ExcerptMarksComeFromTheSettings)
{
    zkSettingsSource source;
    source.setScriptLineCodePrefix(zkString_v3(">>"));
    source.setScriptLineCodePostfix(zkString_v3("<<"));
    source.setScriptLineCodeEllipsisChars(zkString_v3("[cut]"));
    zkSettings marked;
    // The marks have to be in the settings before the reader is built from them and starts to
    // read.
    marked.setSourceSettings(source);
    Failure const failure = failureOf([&] {
        zkXMLData data(marked, zkString_v3("<zkgraph> " + std::string(120, 'x') + " &bad; y</zkgraph>"));
        while (data.evaluateNextToken() != zkXMLConstants::kTokenEndOfData) {
        }
    });
    // The entity is refused at its b, so the span is 2 units. The 15 units after it fit whole,
    // which leaves 83 for the left side: 82 times x and one space.
    EXPECT_EQ(failure.info,
              "10000: 1\n10003: [cut] " + std::string(82, 'x') + "  >>&b<< ad; y</zkgraph>\n");
}

// Each reading error tells what went wrong in words of its own.
TEST(zkXMLData, ErrorMessages)
{
    // Neighbouring cases differ in small ways. A closing tag with an unknown name is invalid,
    // while a known name that does not match the open element means that a closing tag is missing.
    // An attribute that breaks off after its name lacks a value, and one with a bare value lacks
    // the quotes.
    struct Case {
        std::string text;
        char const* message;
    } const cases[] = {
        {"<!doctype html>", "XML syntax error."},
        {"<foo/>", "XML element opening tag invalid."},
        {"<zkgraph", "XML element opening tag not terminated."},
        {"<zkgraph></foo>", "XML element closing tag invalid."},
        {"<zkgraph></drawing>", "XML element closing tag missing."},
        {"<zkgraph></zkgraph", "XML element closing tag not terminated."},
        {"<Zkgraph>", "XML element name case mismatch."},
        {"<drawing id=\"a\" id=\"b\">", "XML attribute redefined."},
        {"<drawing foo=\"a\">", "XML attribute name invalid."},
        {"<drawing ID=\"a\">", "XML attribute name case mismatch."},
        {"<drawing id", "XML attribute value missing."},
        {"<drawing id=a>", "XML attribute value quotes missing."},
        {"<!-- a -- b -->", "XML comment contains double hyphen."},
        {"<!-- a - b", "XML comment not terminated."},
        {"<![CDATA[ abc", "XML CDATA not terminated."},
        {"<!DOCTYPE abc", "XML DOCTYPE not terminated."},
        {"<zkgraph>&nbsp;</zkgraph>", "XML entity invalid."},
        {"<zkgraph><", "XML end of data reached."},
    };
    for (auto const& c : cases) {
        // A fresh message for each case stays empty when nothing is thrown, so a text that is
        // wrongly accepted fails the comparison below.
        std::string message;
        try {
            zkXMLData data(settings(true), zkString_v3(c.text));
            while (data.evaluateNextToken() != zkXMLConstants::kTokenEndOfData) {
            }
        } catch (zkException const& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message) << c.text;
    }
}
