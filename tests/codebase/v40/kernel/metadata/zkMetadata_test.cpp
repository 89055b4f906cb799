/*
 * Checks the container that turns the dictionary children of a metadata element into dictionaries
 * kept by ID. The tests parse a document, build the container from its element with a counter that
 * supplies the reference ID, and read back the text form, single properties or the error for a bad
 * dictionary. Copies are read after their source is destroyed, since they must hold dictionaries
 * of their own while taking over its IDs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkMetadata.h"
#include "zkObjectCounter.h"
#include "zkXMLElement.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::Document;
using zkKernelTest::failureOf;

namespace {

// The result is a reference, so the document has to stay alive while it is used.
zkXMLNode const& metadataOf(Document const& document)
{
    return document.element(zkXMLElement::kMetadata);
}

// Both the dictionary and the property must exist: a missing one ends in an exception and not in
// an empty string.
std::string propertyOf(zkMetadata const& metadata, char const* dictionary, char const* property)
{
    return metadata.getDictionaries()
        .at(zkString_v3(dictionary))
        .getProperty(zkString_v3(property))
        .getStringSTL();
}

TEST(zkMetadata, AnEmptyElementHoldsNoDictionaries)
{
    Document const document(L"<zkgraph><metadata/></zkgraph>");
    zkObjectCounter counter;
    // Using up one number first separates the two counts: the reference ID becomes 2, while the
    // generated ID still ends in 1 for the first metadata element.
    counter.getNewRefID();
    zkMetadata const metadata(document.settings(), counter, metadataOf(document));
    EXPECT_FALSE(metadata.hasDictionaries());
    EXPECT_TRUE(metadata.toString().isEmpty());
    EXPECT_EQ(metadata.getRefID(), 2);
    EXPECT_EQ(metadata.getID().getStringSTL(), "_metadata-1");
    // The container refers to the caller's counter and holds no copy, so the counter must outlive
    // it.
    EXPECT_EQ(&metadata.getCounter(), &counter);
}

TEST(zkMetadata, DictionariesAreListedByIdAndALaterOneReplacesItsNamesake)
{
    struct Case {
        char const* name;
        wchar_t const* markup;
        char const* text;
    };
    // Dictionaries are listed by ID and not by position. A second one with the same ID replaces
    // the first entirely: old is gone, not merged with new. Order follows character codes, so SVG
    // (S is 83) comes before pdf (p is 112), and a dictionary without properties still prints its
    // heading.
    Case const cases[] = {
        {"ids out of order",
         L"<zkgraph><metadata>"
         L"<dictionary id='b'><property id='title'>Second</property></dictionary>"
         L"<dictionary id='a'><property id='title'><![CDATA[First & one]]></property></dictionary>"
         L"</metadata></zkgraph>",
         "Dictionary ID: a\ntitle: First & one\n\nDictionary ID: b\ntitle: Second\n\n"},
        {"same id twice",
         L"<zkgraph><metadata>"
         L"<dictionary id='a'><property id='old'>1</property></dictionary>"
         L"<dictionary id='a'><property id='new'>2</property></dictionary>"
         L"</metadata></zkgraph>",
         "Dictionary ID: a\nnew: 2\n\n"},
        {"text beyond Latin-1",
         L"<zkgraph><metadata><dictionary id='\u03a9'>"
         L"<property id='title'>\u65e5\u672c</property></dictionary></metadata></zkgraph>",
         "Dictionary ID: \u03a9\ntitle: \u65e5\u672c\n\n"},
        {"capitals before small letters",
         L"<zkgraph><metadata><dictionary id='pdf'/><dictionary id='SVG'/></metadata></zkgraph>",
         "Dictionary ID: SVG\n\nDictionary ID: pdf\n\n"},
    };
    for (Case const& c : cases) {
        Document const document(c.markup);
        zkObjectCounter counter;
        zkMetadata const metadata(document.settings(), counter, metadataOf(document));
        EXPECT_TRUE(metadata.hasDictionaries()) << c.name;
        // The text is compared as UTF-8 bytes, so the narrow literals above must be compiled to
        // UTF-8 for the case beyond Latin-1 to match.
        std::vector<unsigned char> const utf8 = metadata.toString().getUTF8();
        EXPECT_EQ(std::string(utf8.begin(), utf8.end()), c.text) << c.name;
    }
}

TEST(zkMetadata, ADictionaryNeedsAnId)
{
    // A missing id and an empty one are refused with the same error.
    for (wchar_t const* markup : {L"<zkgraph><metadata><dictionary/></metadata></zkgraph>",
                                  L"<zkgraph><metadata><dictionary id=''/></metadata></zkgraph>"}) {
        Document const document(markup);
        zkObjectCounter counter;
        auto const thrown =
            failureOf([&] { zkMetadata(document.settings(), counter, metadataOf(document)); });
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kDictionaryKeyInvalid);
        EXPECT_EQ(thrown.function, "addDictionary");
    }
}

TEST(zkMetadata, ADictionaryThatFailsToBuildLeavesItsNamesakeInPlace)
{
    Document const document(L"<zkgraph><metadata>"
                            L"<dictionary id='a'><property id='kept'>yes</property></dictionary>"
                            L"</metadata></zkgraph>");
    // The replacement has the same dictionary ID, but its property lacks an id, so the error
    // arises while the new dictionary is being built.
    Document const broken(L"<zkgraph><metadata>"
                          L"<dictionary id='a'><property>no id</property></dictionary>"
                          L"</metadata></zkgraph>");
    zkObjectCounter counter;
    zkMetadata metadata(document.settings(), counter, metadataOf(document));
    zkXMLNode const& replacement = metadataOf(broken).getChildNode(0);
    auto const thrown = failureOf([&] { metadata.addDictionary(replacement); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kPropertyKeyInvalid);
    // The new dictionary must be complete before it takes the old one's place; removing the old
    // one first would lose the property kept.
    EXPECT_EQ(propertyOf(metadata, "a", "kept"), "yes");
}

TEST(zkMetadata, CopiesOwnTheirDictionaries)
{
    Document const document(L"<zkgraph><drawing><metadata>"
                            L"<dictionary id='doc'>"
                            L"<property id='author'>Ann</property></dictionary>"
                            L"</metadata></drawing></zkgraph>");
    // The metadata lies inside the drawing here, so it is reached as the first child of that
    // element.
    zkXMLNode const& node = document.element(zkXMLElement::kDrawing).getChildNode(0);
    zkObjectCounter counter;
    auto source = std::make_unique<zkMetadata>(document.settings(), counter, node);
    std::unique_ptr<zkMetadata> const cloned(source->clone());
    zkMetadata const copied(*source);

    // The assignment target comes from another document and counter, so that what it takes over
    // can be told from what it keeps.
    Document const other(L"<zkgraph><metadata/></zkgraph>");
    zkObjectCounter otherCounter;
    zkMetadata assigned(other.settings(), otherCounter, metadataOf(other));
    assigned = *source;
    // From here on a copy that shared dictionaries with its source would read freed memory.
    source.reset();

    std::vector<zkMetadata const*> const copies{cloned.get(), &copied, &assigned};
    for (zkMetadata const* metadata : copies) {
        EXPECT_EQ(propertyOf(*metadata, "doc", "author"), "Ann");
        // Copying draws no new number: a fresh one from the same counter would be 2.
        EXPECT_EQ(metadata->getRefID(), 1);
        EXPECT_EQ(metadata->getID().getStringSTL(), "_metadata-1");
    }
    // A clone stays with the counter of its source, whereas an assigned object keeps the one it
    // was built with.
    EXPECT_EQ(&cloned->getCounter(), &counter);
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    std::string const text = assigned.serialize(2, 3, -1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(text.find("Dictionary ID: doc"), std::string::npos) << text;
}

} // namespace
