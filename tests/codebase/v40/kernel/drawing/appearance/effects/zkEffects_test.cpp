/*
 * Checks the part that holds a list of effects: reading it from markup, its enabled switch, and
 * copying. A fixture parses the markup and builds the part in one step. The tests then read the
 * effects through getEffects, and clone, assign, append and delete them to show that each part
 * owns its own list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../zkMarkupTestSupport.h"
#include "zkEffects.h"
#include "zkObjectCounter.h"
#include "zkSettings.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

// Members initialise in declaration order, and value is built from settings, counter and tree, so
// it has to stay last; it is also destroyed first.
struct Effects {
    Effects(std::string const& attributes, std::string const& children)
        : tree(treeOf("<drawing><rect><effects" + attributes + ">" + children +
                      "</effects></rect></drawing>")),
          value(settings, counter, elementFrom(tree, "drawing/rect/effects"))
    {
    }
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkEffects value;
};

} // namespace

TEST(zkEffects, EffectsInDocumentOrderAndTheSwitch)
{
    Effects const none("", "");
    EXPECT_TRUE(none.value.getIsEnabled());
    EXPECT_FALSE(none.value.hasEffects());
    EXPECT_EQ(none.value.getID().getStringSTL(), "_effects-1");

    Effects const off(" enabled=\"false\"", "<effect_shadow/>");
    EXPECT_FALSE(off.value.getIsEnabled());
    EXPECT_TRUE(off.value.hasEffects());

    Effects const three("", "<effect_shadow/><!-- a note --><effect_blur/><effect_shadow/>");
    ASSERT_EQ(three.value.getEffects().size(), 3u);
    // Class ids of shadow, blur and shadow; the markup comment between them must not count as an
    // effect.
    long const ids[] = {4, 2, 4};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(three.value.getEffects()[i]->getClassID(), ids[i]);
    // The part takes one reference id, each effect its own.
    EXPECT_EQ(three.value.getRefID(), 1);
    // Ids run in build order: the part takes 1 and its effects 2, 3 and 4.
    EXPECT_EQ(three.value.getEffects()[2]->getRefID(), 4);
}

TEST(zkEffects, CopiesOwnTheirEffects)
{
    auto source = std::make_unique<Effects>(" id=\"e\"", "<effect_glow/><effect_bevel/>");
    std::unique_ptr<zkEffects> const cloned(source->value.clone());
    Effects target("", "<effect_blur/><effect_blur/><effect_blur/>");
    // Replaces the three blurs rather than adding to them: the size below is 2, not 5.
    target.value = *cloned;
    zkEffects const& same = target.value;
    target.value = same; // assigning a part to itself keeps it
    source.reset();
    zkEffects const* const copies[] = {cloned.get(), &target.value};
    for (zkEffects const* copy : copies) {
        EXPECT_EQ(copy->getID().getStringSTL(), "e");
        EXPECT_EQ(copy->getRefID(), 1);
        ASSERT_EQ(copy->getEffects().size(), 2u);
        EXPECT_EQ(copy->getEffects()[0]->getClassID(), zkEffect_ABC::kGlow);
        EXPECT_EQ(copy->getEffects()[1]->getClassID(), zkEffect_ABC::kBevel);
    }
    EXPECT_EQ(&target.value.getCounter(), &target.counter);
    // copyEffects appends, unlike assignment: 2 held + 2 copied = 4.
    target.value.copyEffects(cloned->getEffects());
    EXPECT_EQ(target.value.getEffects().size(), 4u);
    // Clears the target's list only; the clone keeps its two effects.
    target.value.deleteEffects();
    EXPECT_FALSE(target.value.hasEffects());
    EXPECT_EQ(cloned->getEffects().size(), 2u);
    std::string const dump =
        cloned->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                          zkSerialize::kAddAllSubLevels, 0, "")
            .getStringSTL();
    for (char const* name : {"kIsEnabledDefault", "mIsEnabled", "zkEffectGlow.cpp",
                             "zkEffectBevel.cpp"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}
