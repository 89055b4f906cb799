/*
 * Turns short markup strings into a zkStates and checks what the part and its status items report.
 * Built carries a string through the XML tree to the finished part, and the tests then query the
 * items by status constant or compare debug dumps taken with dumpOf. Failing getters run inside
 * failureOf, which hands back the error ID, the function name and the info text of what was
 * thrown. The copy test destroys the source first, so anything a copy still shared with it would
 * show up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zkColor.h"
#include "zkEffects.h"
#include "zkErrorConstants.h"
#include "zkFill.h"
#include "zkObjectCounter.h"
#include "zkSerialize.h"
#include "zkStates.h"
#include "zkStroke.h"

#include "../zkMarkupTestSupport.h"

using namespace zkGRAPH;
using zkMarkupValueTest::failureOf;

namespace {

// The states part of a rectangle, read as the kernel reads it.
struct Built {
    // The given text has to be a complete states element, because it is wrapped in drawing and
    // rect and then looked up by the path drawing/rect/states.
    explicit Built(std::string const& states)
        : tree(zkMarkupTest::treeOf("<drawing><rect>" + states + "</rect></drawing>")),
          part(std::make_unique<zkStates>(zkMarkupValueTest::settings(false), counter,
                                          zkMarkupTest::elementFrom(tree, "drawing/rect/states")))
    {
    }

    // The order of these members matters: the part is built from the tree and the counter, so both
    // must be initialised before it, and the part is destroyed before them.
    zkXMLTree tree;
    zkObjectCounter counter;
    std::unique_ptr<zkStates> part;
};

// Serves as a fingerprint: two parts count as equal in the copy test when their variable dumps
// match character for character.
std::string dumpOf(zkStates const& states)
{
    return states.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesOnly, -1, 0, "")
        .getStringSTL();
}

} // namespace

TEST(zkStates, AnEmptyPartIsEnabledAndNamesNoStatus)
{
    Built const built("<states/>");
    zkStates const& states = *built.part;
    EXPECT_FALSE(states.hasStates());
    EXPECT_TRUE(states.getIsEnabled());
    // The counter is new in each Built, so the part draws number 1, and the generated ID ends in
    // that same number.
    EXPECT_EQ(states.getRefID(), 1);
    EXPECT_EQ(states.getID().getStringSTL(), "_states-1");
    // A missing status is an error and not a null result. The info text carries the status that
    // was asked for, here 3 for kSelected.
    auto const thrown = failureOf([&] { states.getStatus(zkStates::kSelected); });
    EXPECT_EQ(thrown.errorID, zkErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(thrown.function, "getStatus");
    EXPECT_EQ(thrown.info, "type: 3\n");
}

TEST(zkStates, EachStatusElementFillsItsStatusOnly)
{
    struct Case {
        char const* element;
        long status;
    };
    Case const cases[] = {
        {"status_disabled", zkStates::kDisabled},
        {"status_hover", zkStates::kHoverNormal},
        {"status_pushed", zkStates::kPushed},
        {"status_selected", zkStates::kSelected},
        {"status_selected_hover", zkStates::kHoverSelected},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.element);
        Built const built(std::string("<states><") + c.element + "/></states>");
        EXPECT_TRUE(built.part->hasStates());
        // Walks the whole range from kDeleted to kHoverSelected, so the one status named by the
        // element must be present and its neighbours absent. A new constant outside this range
        // would go unchecked.
        for (long status = zkStates::kDeleted; status <= zkStates::kHoverSelected; ++status)
            EXPECT_EQ(built.part->hasStatus(status), status == c.status) << status;
        // No other status stands in for a missing one.
        EXPECT_EQ(failureOf([&] { built.part->getStatus(zkStates::kNormal); }).errorID,
                  zkErrorConstants::kIndexOutOfRange);
    }
}

TEST(zkStates, SwitchedOffTheItemsAreStillBuilt)
{
    // The part is switched off, yet its item must exist, and the markup comment in front of the
    // item must be skipped. The explicit id replaces the generated one.
    Built const built("<states enabled='false' id='looks'><!-- pressed --><status_pushed/>"
                      "</states>");
    EXPECT_FALSE(built.part->getIsEnabled());
    EXPECT_EQ(built.part->getID().getStringSTL(), "looks");
    EXPECT_TRUE(built.part->hasStatus(zkStates::kPushed));
}

TEST(zkStatusItem, PartsAreOptionalAndOwned)
{
    // The first item has no parts and no attributes, the second has them all, so one string covers
    // both the defaults and the filled case. The handles word must match the reader's spelling
    // letter for letter.
    Built const built("<states><status_hover/><status_selected handles='topbotttom' "
                      "transform='translate(1 2)' id='sel'><fill color='#FF0000'/>"
                      "<stroke thickness='3'/><effects/></status_selected></states>");
    zkStatusItem const& hover = built.part->getStatus(zkStates::kHoverNormal);
    EXPECT_FALSE(hover.hasFill());
    EXPECT_FALSE(hover.hasStroke());
    EXPECT_FALSE(hover.hasEffects());
    EXPECT_FALSE(hover.hasTransformations());
    EXPECT_EQ(hover.getSelectionHandles(), zkStates::kHandlesNone);
    struct Case {
        char const* getter;
        std::function<void()> call;
    };
    // Asking for an absent part throws kNullPointer under the getter's own name, unlike a missing
    // status, which is kIndexOutOfRange. Callers are expected to ask the has method first.
    Case const absent[] = {{"getFill", [&] { hover.getFill(); }},
                           {"getStroke", [&] { hover.getStroke(); }},
                           {"getEffects", [&] { hover.getEffects(); }}};
    for (Case const& c : absent) {
        auto const thrown = failureOf(c.call);
        EXPECT_EQ(thrown.errorID, zkErrorConstants::kNullPointer) << c.getter;
        EXPECT_EQ(thrown.function, c.getter);
    }

    zkStatusItem const& selected = built.part->getStatus(zkStates::kSelected);
    EXPECT_EQ(selected.getID().getStringSTL(), "sel");
    EXPECT_EQ(selected.getSelectionHandles(), zkStates::kHandlesTopBottom);
    EXPECT_TRUE(selected.hasTransformations());
    EXPECT_EQ(selected.getFill().getSolidColor(), zkColor(1.0, 0.0, 0.0, 1.0));
    EXPECT_EQ(selected.getStroke().getThickness(), 3.0);
    // An empty effects element still makes an effects object, so the getter succeeds and its list
    // is empty.
    EXPECT_TRUE(selected.getEffects().getEffects().empty());
    // The part, then each item and its parts in document order.
    EXPECT_EQ(built.part->getRefID(), 1);
    // An item takes its number before its parts do: hover has no parts and uses only 2, the
    // selected item takes 3 and its fill 4.
    EXPECT_EQ(hover.getRefID(), 2);
    EXPECT_EQ(selected.getRefID(), 3);
    EXPECT_EQ(selected.getFill().getRefID(), 4);
}

// The reader refuses a second element of a status, so the second comes by hand.
TEST(zkStates, TheFirstItemOfAStatusStays)
{
    Built built("<states><status_hover id='first'/></states>");
    Built const more("<states><status_hover id='second'/></states>");
    // Status hover is already taken, so this call must leave the existing item alone and must not
    // throw.
    built.part->setStatus(zkMarkupTest::elementFrom(more.tree, "drawing/rect/states/status_hover"));
    EXPECT_EQ(built.part->getStatus(zkStates::kHoverNormal).getID().getStringSTL(), "first");
    // Another element adds nothing.
    built.part->setStatus(zkMarkupTest::elementFrom(more.tree, "drawing/rect"));
    // Equal first and last positions mean that the word occurs once. The check above has already
    // shown that an item exists, so the two cannot agree merely by both finding nothing.
    EXPECT_EQ(dumpOf(*built.part).find("statusType"), dumpOf(*built.part).rfind("statusType"));
}

TEST(zkStates, CopiesOutliveTheirSource)
{
    auto source = std::make_unique<Built>(
        "<states><status_disabled><fill color='#00FF00' opacity='0.5'/></status_disabled>"
        "<status_selected handles='all'><stroke thickness='2'/></status_selected></states>");
    std::string const before = dumpOf(*source->part);
    std::unique_ptr<zkStates> const cloned(source->part->clone());
    zkStates const copied(*source->part);
    // The target starts with a hover item that the source lacks, so the assignment has to drop old
    // items as well as add new ones.
    Built target("<states><status_hover/></states>");
    *target.part = *source->part;
    // Takes the source's part, counter and tree away before the copies are read; a copy that
    // pointed into any of them would now read freed memory.
    source.reset();

    for (zkStates const* states :
         std::vector<zkStates const*>{cloned.get(), &copied, target.part.get()}) {
        EXPECT_EQ(dumpOf(*states), before);
        EXPECT_FALSE(states->hasStatus(zkStates::kHoverNormal));
        EXPECT_EQ(states->getStatus(zkStates::kDisabled).getFill().getSolidColor(),
                  zkColor(0.0, 1.0, 0.0, 0.5));
        EXPECT_EQ(states->getStatus(zkStates::kSelected).getSelectionHandles(),
                  zkStates::kHandlesAll);
    }
    // Assignment brings over the items but leaves the target on its own counter, since the
    // source's counter is already gone here.
    EXPECT_EQ(&target.part->getCounter(), &target.counter);
    zkStates& same = *target.part;
    // Assigning a part to itself must not clear the items before copying them.
    same = *target.part;
    EXPECT_EQ(dumpOf(same), before);

    zkStatusItem const item(cloned->getStatus(zkStates::kSelected));
    zkStatusItem assigned(cloned->getStatus(zkStates::kDisabled));
    // The target has a fill and no stroke, the source a stroke and no fill, so one assignment
    // shows both the removal and the addition of a part.
    assigned = item;
    EXPECT_FALSE(assigned.hasFill());
    EXPECT_EQ(assigned.getStroke().getThickness(), 2.0);
}

TEST(zkStates, DumpListsTheItemsInStatusOrder)
{
    // The elements stand out of status order on purpose; a dump in document order would fail the
    // comparison below.
    Built const built("<states><status_selected_hover/><status_hover/><status_pushed/>"
                      "<status_selected/><status_disabled/></states>");
    std::string const dump = dumpOf(*built.part);
    std::vector<std::string> order;
    // Picks the single character after the next colon and space, which works as long as the status
    // numbers have one digit.
    for (std::size_t at = dump.find("statusType"); at != std::string::npos;
         at = dump.find("statusType", at + 1))
        order.push_back(dump.substr(dump.find(": ", at) + 2, 1));
    EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "4", "5", "6"})) << dump;
    for (char const* item : {"mIsEnabled", "mSelectionHandles", "zkFill*", "ZK_NULL_PTR"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
    std::string const constants =
        built.part
            ->serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants, -1, 0,
                        "")
            .getStringSTL();
    // With constants added, the dump also lists the constant names and the markup words, including
    // the handles word in the same spelling that the reader takes.
    for (char const* item : {"kHoverSelected", "hoverselected", "kHandlesTopBottom",
                             "topbotttom", "kIsEnabledDefault"})
        EXPECT_NE(constants.find(item), std::string::npos) << item;
}
