/*
 * Checks how a scripts element yields one piece of code and a list of script references. A helper
 * struct parses the markup and builds the scripts part with its own counter, and the tests read
 * code, references and IDs from it. Code and references may be mixed in the markup; the code is
 * gathered into one string, while references keep their document order. Copying and assigning a
 * single reference is tested separately, because the two treat the counter differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkObjectCounter.h"
#include "zkScripts.h"
#include "zkSerialize.h"
#include "zkXMLElement.h"

#include "../zkKernelTestSupport.h"

using namespace zkGRAPH;
using zkKernelTest::Document;

namespace {

// The scripts part of a document, with a counter of its own.
struct Scripts {
    explicit Scripts(std::wstring const& content)
        : document(L"<zkgraph><scripts>" + content + L"</scripts></zkgraph>"),
          scripts(document.settings(), counter, document.element(zkXMLElement::kScripts))
    {
    }

    // Members are initialised in the order declared, and scripts needs both the document and the
    // counter, so it must stay last.
    Document document;
    zkObjectCounter counter;
    zkScripts scripts;
};

TEST(zkScripts, WithoutChildrenThereIsNoCodeAndNoReference)
{
    Scripts const s(L"");
    EXPECT_FALSE(s.scripts.hasCode());
    EXPECT_FALSE(s.scripts.hasReferences());
    EXPECT_EQ(s.scripts.getRefID(), 1);
    EXPECT_EQ(s.scripts.getID().getStringSTL(), "_scripts-1");
    EXPECT_EQ(&s.scripts.getCounter(), &s.counter);
}

// Code written as plain text is kept as well as code in CDATA, both in document order.
TEST(zkScripts, TheCodeIsTheTextAndCDATAOfItsElement)
{
    struct Case {
        wchar_t const* content;
        std::wstring code;
    };
    // Text and CDATA are joined without a separator. Text made up only of white space is dropped,
    // so the line breaks around f(); vanish, but the space before g(); stays as part of a longer
    // text. Entities are decoded, which turns the escaped ampersands into &&, and comments are
    // left out.
    Case const cases[] = {
        {L"<script_code><![CDATA[if (a < b) draw();]]></script_code>", L"if (a < b) draw();"},
        {L"<script_code>var x = 1;</script_code>", L"var x = 1;"},
        {L"<script_code>var x = 1;<![CDATA[ if (x < 2) f();]]> g();</script_code>",
         L"var x = 1; if (x < 2) f(); g();"},
        {L"<script_code>\n  <![CDATA[f();]]>\n</script_code>", L"f();"},
        {L"<script_code>a &amp;&amp; b<!-- not code --></script_code>", L"a && b"},
        {L"<script_code><![CDATA[\u00e9t\u00e9 \u4e2d]]></script_code>", L"\u00e9t\u00e9 \u4e2d"},
        {L"<script_code/>", L""},
    };
    for (Case const& c : cases) {
        Scripts const s(c.content);
        EXPECT_EQ(s.scripts.getCode().getWStringSTL(), c.code);
        // An element that is present but empty counts as having no code.
        EXPECT_EQ(s.scripts.hasCode(), !c.code.empty());
    }
}

TEST(zkScripts, ReferencesAreKeptInDocumentOrderEachWithItsOwnIds)
{
    Scripts const s(L"<script_reference href='a.js'/>"
                    L"<script_code><![CDATA[x();]]></script_code>"
                    L"<script_reference href='http://example.org/b.js' enabled='false' id='b'/>"
                    L"<!-- between --><script_reference enabled='true'/>");
    std::vector<zkScriptReference> const& references = s.scripts.getReferences();
    // This stops the test on a wrong count, before the loop indexes past the end.
    ASSERT_EQ(references.size(), 3u);
    struct Expected {
        long refID;
        char const* id;
        bool isEnabled;
        char const* reference;
    };
    // The scripts part takes 1, so the references run 2, 3, 4; the code element between them uses
    // no number. The second has a written id but is counted all the same, which is why the third
    // is _script_reference-3. Without an enabled attribute a reference is enabled.
    Expected const expected[] = {{2, "_script_reference-1", true, "a.js"},
                                 {3, "b", false, "http://example.org/b.js"},
                                 {4, "_script_reference-3", true, ""}};
    for (unsigned long i = 0; i < 3; ++i) {
        EXPECT_EQ(references[i].getRefID(), expected[i].refID) << i;
        EXPECT_EQ(references[i].getID().getStringSTL(), expected[i].id) << i;
        EXPECT_EQ(references[i].getIsEnabled(), expected[i].isEnabled) << i;
        EXPECT_EQ(references[i].getReference().getStringSTL(), expected[i].reference) << i;
        // The third element has no href: it stays in the list, but with an empty reference.
        EXPECT_EQ(references[i].hasReference(), *expected[i].reference != '\0') << i;
    }
    EXPECT_EQ(s.scripts.getRefID(), 1);
    EXPECT_EQ(s.scripts.getCode().getStringSTL(), "x();");
}

TEST(zkScripts, ACopiedReferenceKeepsItsIdsAndAnAssignedOneItsCounter)
{
    Scripts const s(L"<script_reference href='a.js' id='a'/><script_reference/>");
    zkScriptReference const& first = s.scripts.getReferences()[0];
    // A copy repeats the reference ID and takes no new number, so two objects can carry the same
    // one.
    zkScriptReference const copy(first);
    EXPECT_EQ(copy.getRefID(), first.getRefID());
    EXPECT_EQ(copy.getReference().getStringSTL(), "a.js");

    zkObjectCounter other;
    Document const document(L"<zkgraph><scripts><script_reference enabled='false'/>"
                            L"</scripts></zkgraph>");
    zkScripts const mine(document.settings(), other, document.element(zkXMLElement::kScripts));
    // Starts out disabled and tied to the other counter, so each change made by the assignment
    // below can be seen.
    zkScriptReference assigned(mine.getReferences()[0]);
    assigned = first;
    // The counter is the one thing kept by the target; ID and enabled state come from the source,
    // the latter going from false to true.
    EXPECT_EQ(&assigned.getCounter(), &other);
    EXPECT_EQ(assigned.getID().getStringSTL(), "a");
    EXPECT_TRUE(assigned.getIsEnabled());
    EXPECT_EQ(assigned.getRefID(), first.getRefID());
}

TEST(zkScripts, TheDumpHoldsTheCodeAndEachReference)
{
    Scripts const s(L"<script_code><![CDATA[run();]]></script_code>"
                    L"<script_reference href='lib.js'/>");
    std::string const dump = s.scripts
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    // The names come from two levels: mCode belongs to the scripts part, while mReference and
    // lib.js appear only if the dump goes down into its references.
    for (char const* item : {"mCode", "run();", "kIsEnabledDefault", "mReference", "lib.js"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}

} // namespace
