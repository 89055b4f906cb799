/*
 * Checks the defaults, comparison and dump of the abstract PDF font base through a small concrete
 * subclass. The subclass overrides only the clone, class ID, width and data methods, so the
 * descriptor and font file calls made here run the base's own code.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "zkPDFFontABC.h"
#include "zkStreamStringOut.h"

using zkGRAPH::zkPDFFontABC;
using zkGRAPH::zkStreamStringOut;
using zkGRAPH::zkString_v3;

namespace {

// An implementation that keeps every descriptor hook of the base.
class zkPlainFont : public zkPDFFontABC {
public:
    zkPlainFont() : zkPDFFontABC(kType3) {}
    zkPDFFontABC* clone() const override { return new zkPlainFont(*this); }
    long getClassID() const override { return kPDFFontType3; }
    long getCharacterWidth(unsigned long) const override { return 500; }
    void getData(zkStreamStringOut& out) const override { out << "<< >>"; }
};

} // namespace

TEST(zkPDFFontABC, StartsWithTheDefaultUnderline)
{
    zkPlainFont const font;
    EXPECT_EQ(font.getSubtype(), zkPDFFontABC::kType3);
    EXPECT_DOUBLE_EQ(font.getUnderlinePosition(), -100.0);
    EXPECT_DOUBLE_EQ(font.getUnderlineThickness(), 50.0);
}

TEST(zkPDFFontABC, BaseDescriptorHooksAttachAndWriteNothing)
{
    zkPlainFont font;
    EXPECT_FALSE(font.doAttachFontDescriptor());
    EXPECT_FALSE(font.hasFontDescriptorData());
    // Being given an object ID must not make the base write. The same stream then takes the font
    // file data, so its final size of 0 covers both calls.
    font.setFontDescriptorObjectID(12);
    zkStreamStringOut out;
    font.getFontDescriptorData(out);
    EXPECT_EQ(out.getSize(), 0UL);
    EXPECT_FALSE(font.doAttachFontFile());
    font.setFontFileObjectID(13);
    font.getFontFileData(out);
    EXPECT_EQ(out.getSize(), 0UL);
}

TEST(zkPDFFontABC, ComparesSubtypeAndUnderline)
{
    zkPlainFont a;
    zkPlainFont b;
    EXPECT_TRUE(a == b);
    b.setUnderlineThickness(51.0);
    EXPECT_TRUE(a != b);
    b.setUnderlineThickness(50.0);
    b.setUnderlinePosition(-99.0);
    EXPECT_FALSE(a == b);
    // NaN is unequal even to itself, so a copy holding the same NaN must differ from its source.
    a.setUnderlinePosition(std::numeric_limits<double>::quiet_NaN());
    zkPlainFont const c(a);
    EXPECT_FALSE(a == c);

    // At this point b has thickness 50 and position -99, so the clone must carry a changed value
    // as well as defaults.
    std::unique_ptr<zkPDFFontABC> const copy(b.clone());
    EXPECT_TRUE(*copy == b);
    EXPECT_EQ(copy->getClassID(), zkPDFFontABC::kPDFFontType3);
}

TEST(zkPDFFontABC, SerializeNamesConstantsAndMembers)
{
    zkPlainFont const font;
    // With a third argument of 0 the dump is empty; with 1 it lists constants and members.
    EXPECT_TRUE(font.serialize(2, 3, 0, 0, zkString_v3()).isEmpty());
    std::string const dump = font.serialize(2, 3, 1, 0, zkString_v3()).getStringSTL();
    for (char const* part : {"kPDFFontComposite", "kCIDFontType2", "mSubtype", "mUnderlineThickness"})
        EXPECT_NE(dump.find(part), std::string::npos) << part;
}
