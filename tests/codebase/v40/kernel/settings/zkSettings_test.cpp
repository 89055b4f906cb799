/*
 * Checks the settings object that holds the source, locale, graphics and text parts. It can be
 * built with defaults or from an element node, in which case a zkObjectCounter supplies its
 * reference number and, where the element has no id, the number in its name. The cases follow the
 * parts and this identity through copies, and check the order of the parts in the debug text. The
 * helper settingsElement builds the nodes that the element cases need.
 */
#include <gtest/gtest.h>

#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSettingsLocale.h"
#include "zkSettingsSource.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLNode.h"
#include "zkXMLValue.h"

using namespace zkGRAPH;

namespace {

TEST(zkSettings, DefaultsShowEverythingWithoutPrefixAndNoLanguage)
{
    zkSettings const settings;
    zkSettingsSource const& source = settings.getSourceSettings();
    EXPECT_TRUE(source.getDoShowErrorID());
    EXPECT_TRUE(source.getDoShowDescription());
    EXPECT_TRUE(source.getDoShowScriptLineCode());
    EXPECT_TRUE(source.getDoShowAddlInfo());
    EXPECT_TRUE(source.getMessagePrefix().isEmpty());
    EXPECT_EQ(0, settings.getLocaleSettings().getLanguageID());
}

// The local source object is reused: it goes into the original with prefix P, is changed to Q and
// then goes into the copy. The original must still read P, so it may share its part neither with
// the local object nor with the copy.
TEST(zkSettings, CopiesKeepTheirOwnParts)
{
    zkSettingsSource source;
    source.setMessagePrefix(zkString_v3("P"));
    source.setDoShowAddlInfo(false);
    zkSettingsLocale locale;
    locale.setLanguageID(zkSettingsLocale::kLanguageIDGerman);
    zkSettings original;
    original.setSourceSettings(source);
    original.setLocaleSettings(locale);
    zkSettings copy(original);
    source.setMessagePrefix(zkString_v3("Q"));
    copy.setSourceSettings(source);
    EXPECT_EQ("P", original.getSourceSettings().getMessagePrefix().getStringSTL());
    EXPECT_FALSE(original.getSourceSettings().getDoShowAddlInfo());
    EXPECT_EQ("Q", copy.getSourceSettings().getMessagePrefix().getStringSTL());
    // The copy's locale part was never set directly, so the 3 for German came from the original.
    EXPECT_EQ(3, copy.getLocaleSettings().getLanguageID());
}

TEST(zkSettings, SerializeIsEmptyAtLevelZero)
{
    zkSettings const settings;
    EXPECT_TRUE(settings.serialize(zkSerialize::kTargetXML, 3, 0, 0, zkString_v3()).isEmpty());
    EXPECT_EQ("<class name=\"zkSettings\">\n</class>\n",
              settings.serialize(zkSerialize::kTargetXML, 3, 1, 0, zkString_v3()).getStringSTL());
}

// Element ids as the markup reader would number them; only their being distinct matters here.
constexpr long kSettingsElement = 300;
constexpr long kGraphicsElement = 301;

// Builds a settings node. With a null id the node gets no attributes, which is the case where a
// name has to be generated.
zkXMLNode settingsElement(zkXMLNodeCounter& counter, char const* id)
{
    // Static, so the settings outlive each value that is constructed from them.
    static zkSettings const defaults;
    zkXMLAttributes attributes;
    if (id != nullptr) {
        zkXMLValue value(defaults);
        // The raw text has to be in place before it is evaluated, and both steps come before the
        // attribute is appended, so the list receives a finished value.
        value.setRawValue(zkString_v3(id));
        value.evaluateString();
        attributes.append(zkXMLConstants::kAttrConstID, zkString_v3("id"), value);
    }
    return zkXMLNode(counter, kSettingsElement, zkString_v3("settings"), attributes);
}

// Named elements use up a number too: s1 takes 1, so the two unnamed ones become _settings-2 and
// _settings-3.
TEST(zkSettings, ElementsAreNamedByTheirIdOrTheirCount)
{
    zkXMLNodeCounter nodes;
    zkObjectCounter counter;
    zkSettings const named(counter, settingsElement(nodes, "s1"));
    EXPECT_EQ("s1", named.getID().getStringSTL());
    EXPECT_EQ(1, named.getRefID());
    zkSettings const first(counter, settingsElement(nodes, nullptr));
    zkSettings const second(counter, settingsElement(nodes, nullptr));
    EXPECT_EQ("_settings-2", first.getID().getStringSTL());
    EXPECT_EQ("_settings-3", second.getID().getStringSTL());
    EXPECT_EQ(3, second.getRefID());

    // A new object counter starts again at 1 although the node counter has already been used for
    // three nodes, so the number in the name depends on the object counter alone.
    zkObjectCounter fresh;
    EXPECT_EQ("_settings-1", zkSettings(fresh, settingsElement(nodes, nullptr)).getID().getStringSTL());
    zkSettings const standard;
    // Default settings take part in no counting; they keep reference number 0 and an empty id.
    EXPECT_EQ(0, standard.getRefID());
    EXPECT_TRUE(standard.getID().isEmpty());
}

TEST(zkSettings, PartElementsLeaveThePartsAtTheirDefaults)
{
    zkXMLNodeCounter nodes;
    zkObjectCounter counter;
    zkXMLNode node = settingsElement(nodes, "s1");
    // The child carries no attributes, so it gives the four setters below nothing to change.
    node.appendChildNode(zkXMLNode(nodes, kGraphicsElement, zkString_v3("settings_graphics"),
                                   zkXMLAttributes()));
    zkSettings settings(counter, node);
    // These are the overloads that take a node. The same child serves for each part, whatever its
    // element name.
    settings.setGraphicsSettings(node.getChildNode(0));
    settings.setTextSettings(node.getChildNode(0));
    settings.setSourceSettings(node.getChildNode(0));
    settings.setLocaleSettings(node.getChildNode(0));
    zkSettingsGraphics const& g = settings.getGraphicsSettings();
    EXPECT_EQ(2, g.getPixelInterpolation());
    EXPECT_EQ(-1, g.getAntialiasing());
    EXPECT_EQ(1, g.getFractionalMetrics());
    EXPECT_EQ(9.0, settings.getTextSettings().getSize());
    EXPECT_TRUE(settings.getSourceSettings().getDoAllowSilentFallbacks());
    EXPECT_FALSE(settings.getLocaleSettings().isDateOrderDefined());
}

TEST(zkSettings, CopiesCarryTheIdentity)
{
    zkXMLNodeCounter nodes;
    zkObjectCounter counter;
    zkSettings const named(counter, settingsElement(nodes, "s1"));
    zkSettings assigned;
    assigned = named;
    EXPECT_EQ("s1", assigned.getID().getStringSTL());
    // A copy keeps the number of its source and does not draw a new one from the counter.
    EXPECT_EQ(1, assigned.getRefID());
    // Going through a reference makes this a self-assignment that compilers do not warn about. It
    // must leave the id intact.
    zkSettings const& alias = assigned;
    assigned = alias;
    EXPECT_EQ("s1", zkSettings(assigned).getID().getStringSTL());
}

TEST(zkSettings, DumpNestsThePartsInOrder)
{
    zkSettings const settings;
    // A level of -1 makes the dump descend into the parts.
    std::string const text =
        settings.serialize(zkSerialize::kTargetDebug, 3, -1, 0, zkString_v3()).getStringSTL();
    std::size_t const source = text.find("zkSettingsSource");
    std::size_t const locale = text.find("zkSettingsLocale");
    std::size_t const graphics = text.find("zkSettingsGraphics");
    std::size_t const fonts = text.find("zkSettingsText");
    // Checking the last position is enough. A missing name gives npos, the largest value, so if
    // one of the earlier three were absent, its EXPECT_LT would fail.
    ASSERT_NE(std::string::npos, fonts) << text;
    EXPECT_LT(source, locale);
    EXPECT_LT(locale, graphics);
    EXPECT_LT(graphics, fonts);
}

}  // namespace
