/*
 * Checks the symbol pattern paint as a fill holds it: attribute parsing, percentages, the list of
 * shapes, their common bounds, and copying. Most tests build a SymbolFill, which parses a
 * rectangle's fill and exposes the paint inside it through value(). A reference size set on the
 * fill travels down to the pattern, while the symbols keep resolving against a 1 by 1 size. Bounds
 * are the union of the symbols' bounds and have to follow each change to the list, and copies own
 * clones of the symbols.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../../zkMarkupTestSupport.h"
#include "zkFill.h"
#include "zkObjGeo_ABC.h"
#include "zkObjectCounter.h"
#include "zkPaintFactory.h"
#include "zkPatternSymbol.h"
#include "zkSerialize.h"
#include "zkSettings.h"
#include "zkSize2D.h"

using namespace zkGRAPH;
using zkMarkupTest::elementFrom;
using zkMarkupTest::treeOf;

namespace {

// A rectangle's fill whose paint is the symbol pattern of the given attributes and symbols.
struct SymbolFill {
    // The fill is built from settings, counter and tree, so it has to remain the last member
    // declared.
    SymbolFill(std::string const& attributes, std::string const& symbols)
        : tree(treeOf("<drawing><rect><fill><pattern_symbol" + attributes + ">" + symbols +
                      "</pattern_symbol></fill></rect></drawing>")),
          fill(settings, counter, elementFrom(tree, "drawing/rect/fill"))
    {
    }
    // The cast is unchecked. It holds because the constructor puts a pattern_symbol element into
    // the fill, and the first test asserts the class ID before relying on it.
    zkPatternSymbol const& value() const
    {
        return static_cast<zkPatternSymbol const&>(fill.getPaint());
    }
    zkSettings settings;
    zkObjectCounter counter;
    zkXMLTree tree;
    zkFill fill;
};

// An empty slot is listed as 0, so a null symbol keeps its place in the result instead of being
// dereferenced.
std::vector<long> classIDsOf(zkPatternSymbol::zkSymbols const& symbols)
{
    std::vector<long> ids;
    for (auto const& symbol : symbols)
        ids.push_back(symbol ? symbol->getClassID() : 0);
    return ids;
}

} // namespace

TEST(zkPatternSymbol, DefaultsWhateverTheReferenceSize)
{
    SymbolFill pattern("", "");
    ASSERT_EQ(pattern.fill.getPaint().getClassID(), zkPaint_ABC::kPatternSymbol);
    // The defaults are plain numbers rather than percentages: the origin stays 0.5 instead of
    // turning into 150 and 100.
    pattern.fill.setRefSize(zkSize2D(300, 200));
    zkPatternSymbol const& value = pattern.value();
    EXPECT_FALSE(value.hasSymbols());
    EXPECT_EQ(value.getBounds(), zkRect2D(0, 0, 0, 0));
    EXPECT_EQ(value.getOutlineBounds(), zkRect2D(0, 0, 0, 0));
    EXPECT_EQ(value.getAngle(), 0.0);
    EXPECT_EQ(value.getGap(), 1.0);
    EXPECT_EQ(value.getOriginX(), 0.5);
    EXPECT_EQ(value.getOriginY(), 0.5);
    EXPECT_EQ(value.getStaggering(), zkPatternSymbol::kStaggeringNone);
    EXPECT_EQ(value.getPatternUnits(), zkPaint_ABC::kUnitsObjectBoundingBox);
    EXPECT_EQ(value.getPatternContentUnits(), zkPaint_ABC::kUnitsUserSpace);
}

TEST(zkPatternSymbol, AttributesAsTheReaderTypedThem)
{
    // A bare angle is read as degrees and returned in radians. Lengths may be negative or carry a
    // unit: 2mm becomes 2 * 2.8346, about 5.67.
    SymbolFill const pattern(" angle='90' staggering='halfy' pattern_units='userspace'"
                          " pattern_content_units='objectboundingbox' gap='4' origin_x='-3'"
                          " origin_y='2mm'",
                          "");
    zkPatternSymbol const& value = pattern.value();
    EXPECT_NEAR(value.getAngle(), M_PI / 2, 1e-12);
    EXPECT_EQ(value.getStaggering(), zkPatternSymbol::kStaggeringHalfY);
    EXPECT_EQ(value.getPatternUnits(), zkPaint_ABC::kUnitsUserSpace);
    EXPECT_EQ(value.getPatternContentUnits(), zkPaint_ABC::kUnitsObjectBoundingBox);
    EXPECT_EQ(value.getGap(), 4.0);
    EXPECT_EQ(value.getOriginX(), -3.0);
    EXPECT_NEAR(value.getOriginY(), 2 * 2.8346456692913384, 1e-12);
}

// The fill hands its size to the pattern: a percent gap takes the non-directional reference
// length, the origins the width and the height.
TEST(zkPatternSymbol, PercentagesResolveAgainstTheFillsSize)
{
    SymbolFill pattern(" gap='10%' origin_x='50%' origin_y='25%'", "");
    // Until a size arrives the reference length is 1, so 10% reads as 0.1. Afterwards it is 500 /
    // sqrt(2) = 353.55, which makes the gap 35.36.
    EXPECT_NEAR(pattern.value().getGap(), 0.1, 1e-12);
    pattern.fill.setRefSize(zkSize2D(300, 400));
    EXPECT_NEAR(pattern.value().getGap(), 0.1 * std::hypot(300, 400) / std::sqrt(2.0), 1e-9);
    // The unequal sides reveal a mix-up of the axes: swapped, the origins would come out as 200
    // and 75.
    EXPECT_NEAR(pattern.value().getOriginX(), 150, 1e-9);
    EXPECT_NEAR(pattern.value().getOriginY(), 100, 1e-9);
}

// Images and markers stay symbols and count for the bounds, though no device draws them. The
// symbols have no parent: they inherit nothing and resolve against the 1 by 1 size.
TEST(zkPatternSymbol, SymbolsInDocumentOrderWithoutAParent)
{
    SymbolFill const pattern("", "<circle cx='5' cy='5' r='5'/><!-- between -->"
                              "<image x='20' y='0' width='10' height='4'/>"
                              "<marker x='50%' y='-10' size='2'><marker_square/></marker>"
                              "<rect x='0' y='0' width='100%' height='3'><fill color='red'/></rect>"
                              "<text x='2' y='1'>abc</text>");
    zkPatternSymbol const& value = pattern.value();
    // Five entries from six child nodes: the markup comment between circle and image adds no
    // symbol, not even an empty one.
    EXPECT_EQ(classIDsOf(value.getSymbols()),
              (std::vector<long>{zkObj_ABC::kCircle2D, zkObj_ABC::kImage, zkObj_ABC::kMarker2D,
                                 zkObj_ABC::kRect2D, zkObj_ABC::kText}));
    for (auto const& symbol : value.getSymbols())
        EXPECT_FALSE(symbol->hasParent());
    // The circle stays without a fill although the pattern itself sits in a rectangle's fill, and
    // the later symbol's red fill does not spread to it.
    EXPECT_FALSE(value.getSymbols()[0]->hasFill());
    EXPECT_TRUE(value.getSymbols()[3]->hasFill());
    // A width of 100% is 1 here, which confirms the 1 by 1 size.
    EXPECT_EQ(value.getSymbols()[3]->getBounds(), zkRect2D(0, 0, 1, 3));
    // The marker about (0.5, -10) reaches furthest up and left, the image furthest right.
    zkRect2D const& marker = value.getSymbols()[2]->getBounds();
    // The marker must reach above its own centre before it can be taken as the topmost symbol
    // below.
    ASSERT_LT(marker.getTop(), -10);
    zkRect2D const& bounds = value.getBounds();
    EXPECT_EQ(bounds.getLeft(), marker.getLeft());
    EXPECT_EQ(bounds.getTop(), marker.getTop());
    // Right and bottom are sums of a rounded position and extent, so they are compared with a
    // small tolerance, unlike left and top. The right edge is the image's 20 + 10, the bottom edge
    // the circle's 5 + 5.
    EXPECT_DOUBLE_EQ(bounds.getLeft() + bounds.getWidth(), 30);
    EXPECT_DOUBLE_EQ(bounds.getTop() + bounds.getHeight(), 10);
    EXPECT_EQ(value.getOutlineBounds(), zkRect2D(0, 0, 0, 0));
}

TEST(zkPatternSymbol, CopiesOwnClonesOfTheSymbols)
{
    auto source =
        std::make_unique<SymbolFill>(" gap='2'", "<rect width='4' height='4'/><circle r='1'/>");
    // The wedge gives the assignment target a symbol of its own. Assigning must replace it;
    // appending would leave three symbols instead of two.
    SymbolFill other("", "<wedge/>");
    std::unique_ptr<zkPaint_ABC> const cloned(source->value().clone());
    zkPatternSymbol assigned(other.value());
    assigned = source->value();
    // Kept for comparing addresses; the shapes are gone after the reset and must not be reached
    // through these pointers. The copies were made while the originals lived, so a clone cannot
    // have reused an address.
    std::vector<zkObjGeo_ABC const*> const originals{source->value().getSymbols()[0].get(),
                                                     source->value().getSymbols()[1].get()};
    source.reset();
    auto const* copied = static_cast<zkPatternSymbol const*>(cloned.get());
    for (zkPatternSymbol const* copy : {copied, static_cast<zkPatternSymbol const*>(&assigned)}) {
        ASSERT_EQ(copy->getSymbols().size(), 2u);
        for (unsigned long i = 0; i < 2; ++i) {
            EXPECT_NE(copy->getSymbols()[i].get(), originals[i]);
            EXPECT_FALSE(copy->getSymbols()[i]->hasParent());
        }
        EXPECT_EQ(copy->getGap(), 2.0);
        // The square covers 0 to 4 and the circle -1 to 1, so together they span -1 to 4, an
        // extent of 5.
        EXPECT_EQ(copy->getBounds(), zkRect2D(-1, -1, 5, 5));
    }
    zkPatternSymbol& self = assigned;
    // An assignment that deleted the target's symbols before cloning the source's would end up
    // with an empty list here.
    self = assigned;
    EXPECT_EQ(self.getSymbols().size(), 2u);
}

// Changing the list after the bounds were computed computes them again.
TEST(zkPatternSymbol, DeletingAndCopyingSymbolsKeepsTheBoundsCurrent)
{
    SymbolFill const first("", "<rect width='4' height='4'/>");
    SymbolFill const second("", "<circle cx='10' cy='10' r='1'/>");
    zkPatternSymbol pattern(first.value());
    // This first call matters: it makes the pattern compute its bounds, so a result kept from
    // before the change would show up below.
    EXPECT_EQ(pattern.getBounds(), zkRect2D(0, 0, 4, 4));
    zkPatternSymbol::zkSymbols given;
    given.emplace_back(second.value().getSymbols()[0]->clone());
    given.emplace_back(nullptr);
    // Copying appends to the list, keeps the null entry and leaves the given symbols with their
    // owner. The circle spans 9 to 11, so the bounds grow from 4 to 11, and the null entry adds
    // nothing to them.
    pattern.copySymbols(given);
    EXPECT_EQ(classIDsOf(pattern.getSymbols()),
              (std::vector<long>{zkObj_ABC::kRect2D, zkObj_ABC::kCircle2D, 0}));
    EXPECT_NE(pattern.getSymbols()[1].get(), given[0].get());
    EXPECT_EQ(pattern.getBounds(), zkRect2D(0, 0, 11, 11));
    pattern.deleteSymbols();
    EXPECT_FALSE(pattern.hasSymbols());
    EXPECT_TRUE(pattern.getBounds().isEmpty());
}

TEST(zkPatternSymbol, TheDumpThroughTheFill)
{
    SymbolFill const pattern(" staggering='halfx'", "<rect/>");
    // A sublevel argument of 0 gives empty text, while -1 on the fill reaches down to its paint.
    EXPECT_TRUE(pattern.value()
                    .serialize(zkSerialize::kTargetDebug, zkSerialize::kAddVariablesAndConstants,
                               0, 0, "")
                    .isEmpty());
    std::string const dump = pattern.fill
                                 .serialize(zkSerialize::kTargetDebug,
                                            zkSerialize::kAddVariablesAndConstants, -1, 0, "")
                                 .getStringSTL();
    // The pattern itself uses halfx, so halfy has to come from the dumped table of names.
    for (char const* item : {"zkPatternSymbol.cpp", "kStaggeringNames", "halfy", "mGap",
                             "mPatternContentUnits", "zkPaint_ABC.cpp"})
        EXPECT_NE(dump.find(item), std::string::npos) << item;
}
