/*
 * Pins down how zkFontFamily takes in names: the constructors and the list setter keep them as
 * given, while the text setter reads them word by word, and both setters put the constructor's
 * names behind the new ones. It also covers quoting for CSS, copying and the dump, and how
 * zkFontSize turns a length into points. The family tests mostly read results back through
 * namesOf, so order, count and spelling are compared in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkFontFamily.h"
#include "zkFontSize.h"
#include "zkLength.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

std::vector<std::string> namesOf(zkFontFamily const& family)
{
    std::vector<std::string> names;
    for (zkString_v3 const& name : family.getFamilies())
        names.push_back(name.getStringSTL());
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(zkFontFamily, ConstructorsKeepNamesWhole)
{
    EXPECT_EQ(namesOf(zkFontFamily(zkString_v3("Arial,Helvetica"))), Names{"Arial,Helvetica"});
    EXPECT_EQ(namesOf(zkFontFamily(std::vector<zkString_v3>{"Times New Roman", "serif"})),
              (Names{"Times New Roman", "serif"}));
}

TEST(zkFontFamily, TextsAreReadAsWordsBeforeTheDefaultNames)
{
    struct Case {
        char const* text;
        Names names;
    };
    // A blank or semicolon ends a word, a comma does not, and letters are lower-cased. Duplicates
    // stay. A bracket or quote stops the reading: "Times (x" keeps only times, and "'Times'" stops
    // at its first character, so just Verdana is left.
    Case const cases[] = {
        {"Times Courier", {"times", "courier", "Verdana"}},
        {"Arial,Helvetica", {"arial,helvetica", "Verdana"}},
        {"", {"Verdana"}},
        {"'Times'", {"Verdana"}},
        {"a ; b", {"a", "b", "Verdana"}},
        {"Times (x", {"times", "Verdana"}},
        {"same same", {"same", "same", "Verdana"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        zkFontFamily family(zkString_v3("Verdana"));
        family.setFamilies(zkString_v3(c.text));
        EXPECT_EQ(namesOf(family), c.names);
        family.setFamilies(zkString_v3(c.text));
        EXPECT_EQ(namesOf(family), c.names) << "the default names are not repeated";
    }
    // The list setter does no word reading, so capitals and blanks survive, yet Verdana is still
    // appended.
    zkFontFamily family(zkString_v3("Verdana"));
    family.setFamilies(std::vector<zkString_v3>{"Times New Roman"});
    EXPECT_EQ(namesOf(family), (Names{"Times New Roman", "Verdana"}));
}

TEST(zkFontFamily, CSSQuotesEveryNameAndEscapesWhatWouldEndTheQuotes)
{
    struct Case {
        std::vector<zkString_v3> names;
        char const* css;
    };
    // Line break and tab vanish without a blank in their place, so the two words join as twolines.
    // The doubled backslashes are C++ escapes: O'Brien gains a single backslash in the CSS.
    Case const cases[] = {
        {{}, ""},
        {{"Arial"}, "'Arial'"},
        {{"a", "b"}, "'a','b'"},
        {{"sans-serif"}, "'sans-serif'"},
        {{"O'Brien Sans"}, "'O\\'Brien Sans'"},
        {{"back\\slash"}, "'back\\\\slash'"},
        {{"two\nlines\t<x>"}, "'twolines<x>'"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.css);
        EXPECT_EQ(zkFontFamily(c.names).getFamiliesAsCSS().getStringSTL(), c.css);
    }
}

TEST(zkFontFamily, CopiesAreIndependentAndTheDumpListsBothLists)
{
    zkFontFamily family(zkString_v3("Verdana"));
    zkFontFamily copy(family);
    family.setFamilies(zkString_v3("times"));
    EXPECT_EQ(namesOf(copy), Names{"Verdana"});
    copy = family;
    EXPECT_EQ(namesOf(copy), (Names{"times", "Verdana"}));
    std::string const text = family.serialize(zkSerialize::kTargetDebug,
                                              zkSerialize::kAddVariablesAndConstants,
                                              zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    // The two entries are times and the appended Verdana.
    EXPECT_NE(text.find("mFamilies: 2"), std::string::npos) << text;
    EXPECT_NE(text.find("\"times\""), std::string::npos) << text;
    EXPECT_NE(text.find("kGenericSansSerif[]: \"sans-serif\""), std::string::npos) << text;
}

TEST(zkFontSize, ResolvesToPointsAgainstItsReference)
{
    struct Case {
        zkLength length;
        double reference;
        double points;
    };
    Case const cases[] = {
        {zkLength(12.0, zkLength::kUnitNumber), 1.0, 12.0},
        {zkLength(1.0, 11), 1.0, 72.0},  // inch
        {zkLength(1.5, zkLength::kUnitPercent), 1.0, 1.5},
        {zkLength(0.5, zkLength::kUnitPercent), 20.0, 10.0},
    };
    for (Case const& c : cases) {
        zkFontSize size(c.length);
        // Rows with reference 1.0 skip setRefSize and so test the initial reference: a percent
        // value of 1.5 gives 1.5 only if that is 1. With 20 set, 0.5 gives 10.
        if (c.reference != 1.0)
            size.setRefSize(c.reference);
        EXPECT_DOUBLE_EQ(size.getSize(), c.points);
    }
    zkFontSize size(zkLength(12.0, zkLength::kUnitNumber));
    // The new length replaces the old one: 2 picas of 12 points make 24.
    size.setSize(zkLength(2.0, 7));  // pica
    EXPECT_DOUBLE_EQ(size.getSize(), 24.0);
}
