#include <gtest/gtest.h>

#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSettingsLocale.h"
#include "zkSettingsSource.h"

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
    EXPECT_EQ(3, copy.getLocaleSettings().getLanguageID());
}

TEST(zkSettings, SerializeIsEmptyAtLevelZero)
{
    zkSettings const settings;
    EXPECT_TRUE(settings.serialize(zkSerialize::kTargetXML, 3, 0, 0, zkString_v3()).isEmpty());
    EXPECT_EQ("<class name=\"zkSettings.cpp\">\n</class>\n",
              settings.serialize(zkSerialize::kTargetXML, 3, 1, 0, zkString_v3()).getStringSTL());
}

}  // namespace
