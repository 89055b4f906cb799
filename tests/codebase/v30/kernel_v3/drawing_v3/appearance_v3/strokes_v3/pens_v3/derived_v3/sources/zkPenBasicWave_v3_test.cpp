/*
 * Tests the basic and the wave pen side by side, since both can be built from a predefined number,
 * from markup, or by copying. The predefined numbers are checked first, including the error for
 * numbers past the table, followed by copies and clones, and then markup. The last tests put both
 * kinds into the holder to check its typed getters, and compare the debug text of a wave pen with
 * fixed labels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkPenBasic_v3.h"
#include "zkPenConstants_v3.h"
#include "zkPenWave_v3.h"
#include "zkPen_v3.h"
#include "zkSerialize.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"

#include "../../../../../../../zkMarkupTestNodes.h"
#include "../../../../zkAppearanceTestSupport.h"

using namespace zkGRAPH;
using zkAppearanceTest::failureOf;
using zkAppearanceTest::thrownBy;
using zkMarkupTest::element;

namespace {

std::string dump(zkPen_v3 const& pen)
{
    return pen.serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                         zkSerialize::kAddAllSubLevels, 0, "")
        .getStringSTL();
}

// Covers everything in the essentials except the thickness, which differs between the predefined
// pens and is checked by the callers.
void expectDefaultGeometry(zkPenEssentials_v3 const& e)
{
    EXPECT_EQ(e.getAlignment(), zkPenConstants_v3::kAlignMid);
    EXPECT_EQ(e.getLineCapStart(), zkPenConstants_v3::kCapSquare);
    EXPECT_EQ(e.getLineCapEnd(), zkPenConstants_v3::kCapSquare);
    EXPECT_EQ(e.getLineJoin(), zkPenConstants_v3::kJoinMiter);
    EXPECT_DOUBLE_EQ(e.getMiterLimit(), 10.0);
    EXPECT_FALSE(e.hasCustomCap());
}

} // namespace

TEST(zkPenBasic_v3, PredefinedNumbersGiveTheInvisibleAndTheUnitPen)
{
    struct Case {
        unsigned long number;
        double thickness;
        bool hasPen;
    };
    // Number 0 has thickness 0.0 and so counts as no pen, while number 1 has thickness 1.0 and is
    // visible.
    for (Case const c : {Case{0, 0.0, false}, Case{1, 1.0, true}}) {
        SCOPED_TRACE(c.number);
        zkPenBasic_v3 const basic(c.number, zkMetadata_v3());
        EXPECT_DOUBLE_EQ(basic.getEssentials().getThickness(), c.thickness);
        EXPECT_EQ(basic.hasPen(), c.hasPen);
        // The index is signed because -1 stands for a user-defined pen, hence the cast from the
        // unsigned number.
        EXPECT_EQ(basic.getPenIndex(), static_cast<long>(c.number));
        EXPECT_EQ(basic.getClassID(), zkPenConstants_v3::kBasic);
        expectDefaultGeometry(basic.getEssentials());

        zkPenWave_v3 const wave(c.number, zkMetadata_v3());
        EXPECT_DOUBLE_EQ(wave.getEssentials().getThickness(), c.thickness);
        EXPECT_EQ(wave.hasPen(), c.hasPen);
        EXPECT_EQ(wave.getPenIndex(), static_cast<long>(c.number));
        EXPECT_EQ(wave.getClassID(), zkPenConstants_v3::kWave);
        // Length 10 and amplitude 5 are the same for both numbers; only the thickness depends on
        // the number.
        EXPECT_DOUBLE_EQ(wave.getLength(), 10.0);
        EXPECT_DOUBLE_EQ(wave.getAmplitude(), 5.0);
        expectDefaultGeometry(wave.getEssentials());
    }
}

TEST(zkPenBasic_v3, NumbersPastTheTableThrowWithAThirtyTwoBitDetail)
{
    struct Case {
        unsigned long number;
        char const* info;
    };
    // The detail holds the rejected number followed by the table size. Number 2 is the first one
    // past the end and gives "2 2". Converting -1 yields the largest unsigned long, of which the
    // detail shows the low 32 bits, 4294967295, even where the type has 64 bits.
    for (Case const c : {Case{2, "2 2"}, Case{static_cast<unsigned long>(-1), "4294967295 2"}}) {
        SCOPED_TRACE(c.info);
        auto const basic = thrownBy([&] { zkPenBasic_v3(c.number, zkMetadata_v3()); });
        EXPECT_EQ(basic.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(basic.info, c.info);
        auto const wave = thrownBy([&] { zkPenWave_v3(c.number, zkMetadata_v3()); });
        EXPECT_EQ(wave.errorID, zkErrorConstants::kIndexOutOfRange);
        EXPECT_EQ(wave.info, c.info);
    }
    // Each constructor reports its own name, so the error tells which pen kind was asked for.
    EXPECT_EQ(failureOf([] { zkPenBasic_v3(5, zkMetadata_v3()); }).function, "zkPenBasic_v3");
    EXPECT_EQ(failureOf([] { zkPenWave_v3(5, zkMetadata_v3()); }).function, "zkPenWave_v3");
}

TEST(zkPenBasic_v3, CopiesAndClonesKeepTheNumber)
{
    zkPenBasic_v3 const basic(1, zkMetadata_v3());
    std::unique_ptr<zkPenABC_v3> const clone(basic.clone());
    // An ASSERT, because the static_cast below is unchecked and is valid only if the clone really
    // is a basic pen.
    ASSERT_EQ(clone->getClassID(), zkPenConstants_v3::kBasic);
    EXPECT_EQ(static_cast<zkPenBasic_v3 const&>(*clone).getPenIndex(), 1);

    // Starts as the invisible pen 0, so an assignment that missed the index or the essentials
    // would show up in the next two checks.
    zkPenBasic_v3 assigned(0, zkMetadata_v3());
    assigned = basic;
    EXPECT_EQ(assigned.getPenIndex(), 1);
    EXPECT_TRUE(assigned.hasPen());
    assigned = assigned;
    EXPECT_EQ(assigned.getPenIndex(), 1);
}

TEST(zkPenBasic_v3, MarkupKeepsTheDefaultsButReadsTheCaps)
{
    zkXMLNodeCounter n;
    // "id" on the pen element is not applied: the pen's own attributes are not read.
    zkPenBasic_v3 const pen(element(n, zkXMLElement::kPenBasic, {{zkXMLConstants::kAttrConstID, "p"}},
                                    {element(n, zkXMLElement::kLineCapEnd, {})}));
    // The thickness equals that of predefined pen 1, but a pen read from markup still counts as
    // user-defined.
    EXPECT_EQ(pen.getPenIndex(), zkPenBasic_v3::kUserDefined);
    EXPECT_DOUBLE_EQ(pen.getEssentials().getThickness(), 1.0);
    // An empty cap element is enough to make the end custom; the start, which has no element,
    // stays square.
    EXPECT_EQ(pen.getEssentials().getLineCapEnd(), zkPenConstants_v3::kCapCustom);
    EXPECT_EQ(pen.getEssentials().getLineCapStart(), zkPenConstants_v3::kCapSquare);
}

TEST(zkPenWave_v3, MarkupReadsLengthAndAmplitudeTheLaterWinning)
{
    zkXMLNodeCounter n;
    long const length = zkXMLConstants::kAttrConstPenWaveLength;
    long const amplitude = zkXMLConstants::kAttrConstPenWaveAmplitude;
    struct Case {
        char const* name;
        zkXMLNode node;
        double length;
        double amplitude;
    };
    // Attributes are taken one by one, so one that is absent keeps its default: with lengths 3 and
    // 7 the result is 7 while the amplitude stays 5. Amplitude may come before length, and the
    // values 0 and -2 are stored as they are.
    Case const cases[] = {
        {"no attributes: the defaults", element(n, zkXMLElement::kPenWave, {}), 10.0, 5.0},
        {"both read", element(n, zkXMLElement::kPenWave, {{length, "4", true}, {amplitude, "2.5", true}}),
         4.0, 2.5},
        {"the later length wins",
         element(n, zkXMLElement::kPenWave, {{length, "3", true}, {length, "7", true}}), 7.0, 5.0},
        {"negative and zero values are stored",
         element(n, zkXMLElement::kPenWave, {{amplitude, "-2", true}, {length, "0", true}}), 0.0, -2.0},
        {"other attributes are ignored",
         element(n, zkXMLElement::kPenWave, {{zkXMLConstants::kAttrConstGap, "9", true}}), 10.0, 5.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        zkPenWave_v3 const pen(c.node);
        EXPECT_DOUBLE_EQ(pen.getLength(), c.length);
        EXPECT_DOUBLE_EQ(pen.getAmplitude(), c.amplitude);
        // Markup cannot select a predefined pen in these cases; the index is user-defined
        // whichever attributes are present.
        EXPECT_EQ(pen.getPenIndex(), zkPenWave_v3::kUserDefined);
        EXPECT_DOUBLE_EQ(pen.getEssentials().getThickness(), 1.0);
        expectDefaultGeometry(pen.getEssentials());
    }
}

TEST(zkPenWave_v3, CopiesKeepEverySetting)
{
    zkPenEssentials_v3 essentials = zkPenABC_v3::getDefaultEssentials();
    essentials.setThickness(3.0);
    zkPenWave_v3 const wave(essentials, 12.0, -1.5, zkMetadata_v3());
    // The target starts with index 0, thickness 0, length 10 and amplitude 5. All four differ from
    // the source, so a member left out of the assignment would be noticed.
    zkPenWave_v3 copy(0, zkMetadata_v3());
    copy = wave;
    EXPECT_EQ(copy.getPenIndex(), zkPenWave_v3::kUserDefined);
    EXPECT_DOUBLE_EQ(copy.getLength(), 12.0);
    EXPECT_DOUBLE_EQ(copy.getAmplitude(), -1.5);
    EXPECT_DOUBLE_EQ(copy.getEssentials().getThickness(), 3.0);
    std::unique_ptr<zkPenABC_v3> const clone(wave.clone());
    EXPECT_DOUBLE_EQ(static_cast<zkPenWave_v3 const&>(*clone).getLength(), 12.0);
}

TEST(zkPen_v3, TypedGettersAnswerOnlyForTheirKind)
{
    zkPen_v3 const basic{zkPenBasic_v3(1, zkMetadata_v3())};
    zkPen_v3 const wave{zkPenWave_v3(0, zkMetadata_v3())};
    EXPECT_EQ(basic.getClassID(), zkPenConstants_v3::kBasic);
    EXPECT_EQ(basic.getPenBasic().getPenIndex(), 1);
    EXPECT_EQ(wave.getClassID(), zkPenConstants_v3::kWave);
    // Predefined wave 0 has no thickness, yet the holder still has a wave pen and its typed getter
    // works. The class ID tells the kind, hasPen() only the visibility.
    EXPECT_FALSE(wave.hasPen());
    EXPECT_DOUBLE_EQ(wave.getPenWave().getAmplitude(), 5.0);

    // Asking for the wrong kind gives the same null pointer error as asking an empty holder. Code
    // that does not know the kind has to look at getClassID() first.
    auto const wrongKind = failureOf([&] { basic.getPenWave(); });
    EXPECT_EQ(wrongKind.errorID, zkErrorConstants::kNullPointer);
    EXPECT_EQ(wrongKind.function, "getPenWave");
    EXPECT_EQ(failureOf([&] { wave.getPenBasic(); }).function, "getPenBasic");
    EXPECT_EQ(failureOf([] { zkPen_v3().getPenBasic(); }).errorID, zkErrorConstants::kNullPointer);

    // A copy of the holder holds its own pen of the same kind.
    zkPen_v3 const copy(wave);
    EXPECT_NE(&copy.getPenWave(), &wave.getPenWave());
    EXPECT_DOUBLE_EQ(copy.getPenWave().getLength(), 10.0);
}

TEST(zkPenWave_v3, DumpNamesTheConstantsTheSettingsAndTheBase)
{
    zkPenWave_v3 const pen(1, zkMetadata_v3());
    std::string const text = pen.serialize(zkSerialize::kTargetDebug,
                                           zkSerialize::kAddVariablesAndConstants,
                                           zkSerialize::kAddAllSubLevels, 0, "")
                                 .getStringSTL();
    // The labels include the padding between name and value, so realigning the columns of the
    // serializer breaks this test as surely as a changed value does. The thickness label comes
    // from the base class, which shows that the dump reaches down to it.
    for (char const* label : {"kNumOfPredefinedPens: 2", "kUserDefined: -1", "kNone:        0",
                              "mPenIndex:  1", "mLength:    10", "mAmplitude: 5", "mThickness:    1"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    EXPECT_TRUE(dump(zkPen_v3()).find("mPen") != std::string::npos);
}
