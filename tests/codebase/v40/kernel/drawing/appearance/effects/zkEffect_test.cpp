/*
 * Checks the four effect classes (bevel, blur, glow and shadow) by parsing small markup strings
 * and building effects from the resulting nodes. One helper wraps an effect element in a fixed
 * drawing, and a second gives the path under which elementFrom finds it again. The constructor
 * reads its values from the node and takes ids from the counter, and setRefSize later changes what
 * percentages resolve to. The tests go from defaults over opacities and lengths to copies, which
 * must keep working after their source is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../zkMarkupTestSupport.h"
#include "zkEffectBevel.h"
#include "zkEffectBlur.h"
#include "zkEffectGlow.h"
#include "zkEffectShadow.h"
#include "zkErrorConstants.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;
using zkMarkupValueTest::failureOf;

namespace {

// The flag goes straight to treeOf and decides what an out-of-range value does: with false the
// read fails, with true the value is pulled to its limit.
zkXMLTree effect(std::string const& element, bool doAllowSilentFallbacks = false)
{
    return treeOf("<drawing><circle><effects>" + element + "</effects></circle></drawing>",
                  doAllowSilentFallbacks);
}

std::string pathOf(char const* name)
{
    return std::string("drawing/circle/effects/") + name;
}

} // namespace

TEST(zkEffect, Defaults)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree =
        effect("<effect_bevel/><effect_blur/><effect_glow/><effect_shadow/>");
    zkEffectBevel const bevel(settings, counter, elementFrom(tree, pathOf("effect_bevel")));
    zkEffectBlur const blur(settings, counter, elementFrom(tree, pathOf("effect_blur")));
    zkEffectGlow const glow(settings, counter, elementFrom(tree, pathOf("effect_glow")));
    zkEffectShadow const shadow(settings, counter, elementFrom(tree, pathOf("effect_shadow")));
    EXPECT_EQ(bevel.getClassID(), zkEffect_ABC::kBevel);
    EXPECT_EQ(blur.getClassID(), zkEffect_ABC::kBlur);
    EXPECT_EQ(glow.getClassID(), zkEffect_ABC::kGlow);
    EXPECT_EQ(shadow.getClassID(), zkEffect_ABC::kShadow);
    // The casts give the braced list one element type; four different pointer types could not be
    // deduced as one list.
    for (zkEffect_ABC const* e : {static_cast<zkEffect_ABC const*>(&bevel),
                                  static_cast<zkEffect_ABC const*>(&blur),
                                  static_cast<zkEffect_ABC const*>(&glow),
                                  static_cast<zkEffect_ABC const*>(&shadow)}) {
        EXPECT_TRUE(e->getIsEnabled());
        EXPECT_EQ(e->getRefLength(), 1.0);
    }
    // The default is the literal 2.356, about 135 degrees in radians, so the exact comparison
    // holds where 0.75 * pi would not.
    EXPECT_EQ(shadow.getAngle(), 2.356);
    EXPECT_EQ(shadow.getDistance(), 3.0);
    EXPECT_EQ(shadow.getBlur(), 2.0);
    EXPECT_TRUE(shadow.getColor() == zkColor(zkColor::kBlack, 0.5));
    EXPECT_EQ(bevel.getAngle(), 2.356);
    EXPECT_TRUE(bevel.getHighlightColor() == zkColor(zkColor::kBlack, 1.0));
    EXPECT_TRUE(bevel.getShadowColor() == zkColor(zkColor::kBlack, 0.5));
    EXPECT_EQ(blur.getBlur(), 2.0);
    EXPECT_TRUE(glow.getColor() == zkColor(zkColor::kBlack, 0.5));
    // Default ids count per element name: the glow is the third effect built on this counter, yet
    // its number is 1.
    EXPECT_EQ(glow.getID().getStringSTL(), "_effect_glow-1");
}

// A colour's own alpha never survives: the opacity attribute sets it wherever it stands,
// and without one the colour takes its default opacity.
TEST(zkEffect, OpacitiesSetTheAlphaOfTheirColours)
{
    struct Case {
        char const* element;
        char const* name;
        double alpha;
        double otherAlpha; // the bevel's shadow colour
    };
    // In the first row the hex alpha 33 is 51/255 = 0.2, yet the highlight ends at its default
    // 1.0, and the unset shadow stays at 0.5. The two glow rows swap the attributes to show that
    // their order has no influence.
    Case const cases[] = {
        {"<effect_bevel highlight_color=\"#00000033\"/>", "effect_bevel", 1.0, 0.5},
        {"<effect_bevel shadow_opacity=\"0.9\" highlight_opacity=\"0.1\" "
         "shadow_color=\"#FF0000\"/>",
         "effect_bevel", 0.1, 0.9},
        {"<effect_glow opacity=\"0.8\" color=\"#0000FF20\"/>", "effect_glow", 0.8, 0},
        {"<effect_glow color=\"#0000FF20\" opacity=\"0.8\"/>", "effect_glow", 0.8, 0},
        {"<effect_shadow color=\"#00FF00\"/>", "effect_shadow", 0.5, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        zkSettings const settings;
        zkObjectCounter counter;
        zkXMLTree const tree = effect(c.element);
        zkXMLNode const& node = elementFrom(tree, pathOf(c.name));
        if (std::string(c.name) == "effect_bevel") {
            zkEffectBevel const bevel(settings, counter, node);
            EXPECT_NEAR(bevel.getHighlightColor().getAlpha(), c.alpha, 1e-9);
            EXPECT_NEAR(bevel.getShadowColor().getAlpha(), c.otherAlpha, 1e-9);
        } else if (std::string(c.name) == "effect_glow") {
            EXPECT_NEAR(zkEffectGlow(settings, counter, node).getColor().getAlpha(), c.alpha,
                        1e-9);
        } else {
            zkEffectShadow const shadow(settings, counter, node);
            EXPECT_NEAR(shadow.getColor().getAlpha(), c.alpha, 1e-9);
            EXPECT_EQ(shadow.getColor().getRGBGreen(), 1.0);
        }
    }
}

TEST(zkEffect, LengthsAnglesAndTheSwitch)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkXMLTree const tree = effect(
        "<effect_shadow enabled=\"false\" angle=\"90\" distance=\"5\" blur=\"10%\" id=\"s\"/>");
    zkEffectShadow shadow(settings, counter, elementFrom(tree, pathOf("effect_shadow")));
    EXPECT_FALSE(shadow.getIsEnabled());
    EXPECT_NEAR(shadow.getAngle(), M_PI / 2, 1e-9);
    EXPECT_EQ(shadow.getDistance(), 5.0);
    // Until a size is set the reference length is 1.0, so 10% reads as 0.1.
    EXPECT_NEAR(shadow.getBlur(), 0.1, 1e-12);
    // The reference length is the diagonal divided by sqrt(2): a 300 by 400 area has the diagonal
    // 500, 500 / sqrt(2) = 353.6, and 10% of that is 35.36. The plain distance of 5 does not
    // scale.
    shadow.setRefSize(zkSize2D(300, 400));
    EXPECT_NEAR(shadow.getBlur(), 50 / std::sqrt(2.0), 1e-9);
    EXPECT_EQ(shadow.getDistance(), 5.0);
    EXPECT_EQ(shadow.getID().getStringSTL(), "s");

    // The reader holds distances to their limits.
    zkXMLTree const silent = effect("<effect_bevel distance=\"2000\"/>", true);
    EXPECT_EQ(zkEffectBevel(settings, counter, elementFrom(silent, pathOf("effect_bevel")))
                  .getDistance(),
              1000.0);
    // No effect is constructed here: parsing alone raises the error when silent fallbacks are off.
    EXPECT_EQ(failureOf([&] { effect("<effect_bevel distance=\"2000\"/>"); }).errorID,
              zkErrorConstants::kIndexOutOfRange);
}

TEST(zkEffect, ClonesAreWholeEffects)
{
    zkSettings const settings;
    zkObjectCounter counter;
    zkObjectCounter otherCounter;
    zkXMLTree const tree = effect(
        "<effect_bevel id=\"b\" enabled=\"false\" blur=\"7\" highlight_color=\"#FFFFFF\"/>");
    zkXMLNode const& node = elementFrom(tree, pathOf("effect_bevel"));
    auto source = std::make_unique<zkEffectBevel>(settings, counter, node);
    source->setRefSize(zkSize2D(30, 40));
    std::unique_ptr<zkEffect_ABC> const cloned(source->clone());
    zkXMLTree const other = effect("<effect_bevel/>");
    // Built on another counter and with default values, so the checks below show what assignment
    // overwrites and what it leaves alone.
    zkEffectBevel assigned(settings, otherCounter, elementFrom(other, pathOf("effect_bevel")));
    assigned = *source;
    // Destroyed before the checks, so values the copies had merely borrowed from the source would
    // be gone.
    source.reset();
    auto const* copy = dynamic_cast<zkEffectBevel const*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    for (zkEffectBevel const* bevel : {copy, static_cast<zkEffectBevel const*>(&assigned)}) {
        EXPECT_EQ(bevel->getRefID(), 1);
        EXPECT_EQ(bevel->getID().getStringSTL(), "b");
        EXPECT_FALSE(bevel->getIsEnabled());
        // A size of 30 by 40 has the diagonal 50, so the length is 50 / sqrt(2) = 35.36; blur 7 is
        // no percentage and stays 7.
        EXPECT_NEAR(bevel->getRefLength(), 50 / std::sqrt(2.0), 1e-9);
        EXPECT_EQ(bevel->getBlur(), 7.0);
        EXPECT_EQ(bevel->getHighlightColor().getRGBRed(), 1.0);
    }
    EXPECT_EQ(&assigned.getCounter(), &otherCounter);
    std::string const dump =
        cloned->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                          zkSerialize::kAddAllSubLevels, 0, "").getStringSTL();
    for (char const* name : {"kHighlightOpacityDefault", "mShadowColor", "kIsEnabledDefault",
                             "mRefLength"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
