/*
 * Builds pictures from statements and checks what becomes of the arguments: the kind selects a
 * source reader, the reader's size goes into the mapping, and picture statements add their
 * fitting. The statement helper assembles the argument list, the picture's constructor reads it
 * from the argument offset, and the tests then look at source, mapping and error. A reader's
 * failure ends as the picture's own error, with no mapping. The last tests cover copying, where
 * source, mapping, bitmap and transform are duplicated.
 */
#include "zkImage_OLD.h"

#include "../../../v40/essentials/externals/zkExternalsTestSupport.h"
#include "../../../v40/essentials/externals/zkPictureFixtures.h"
#include "zkAlignment.h"
#include "zkAssign.h"
#include "zkBitmapMAC_OLD.h"
#include "zkError.h"
#include "zkFunction.h"
#include "zkImageMapping_OLD.h"
#include "zkReadExternal.h"
#include "zkTransform2D_OLD.h"
#include "zkUserSettings.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/system.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

namespace fixtures = zkPictureFixtures;

// Statements as the receivers hand them over: the offset already stands on the source kind.
class zkImage_OLD_Test : public zkExternalsTest::World {
protected:
    // An argument missing from the end of the list is left out, an empty one is void.
    struct Args {
        std::optional<short> kind = {};
        std::optional<std::wstring> name = {};
        std::optional<short> location = {}, adjustment = {}, proportional = {};
    };

    // Builds a statement of leading filler shorts, the kind, the name and then the three fitting
    // arguments if one of them is given. The fixture owns the result and the next call destroys
    // it, so a picture must be built from the returned pointer before that.
    zkAssign* statement(long fn, const Args& args, long leading = 0)
    {
        mStatement = std::make_unique<zkAssign>(&mSettings, fn);
        for (long i = 0; i < leading; ++i)
            mStatement->addShort(100);
        auto shortOrVoid = [this](const std::optional<short>& v) {
            v ? mStatement->addShort(*v) : mStatement->addVoid();
        };
        shortOrVoid(args.kind);
        args.name ? mStatement->addString(*args.name) : mStatement->addVoid();
        // Arguments are told apart by position, so one given value brings in all three: a location
        // alone is followed by two voids. With none given, the list ends after the name.
        if (args.location || args.adjustment || args.proportional) {
            shortOrVoid(args.location);
            shortOrVoid(args.adjustment);
            shortOrVoid(args.proportional);
        }
        // The offset is the zero-based index of the kind: two leading values stand at 0 and 1, the
        // kind at 2.
        mStatement->setArgumentOffset(leading);
        return mStatement.get();
    }

    // The content outlives the local clipboard object, and pictures read it later. Clearing first
    // keeps content left by an earlier test from being measured instead of this JPEG.
    static void putJpegOnClipboard(int width, int height)
    {
        zkplatform::Pasteboard clipboard;
        clipboard.clear();
        clipboard.scrapPut(zkplatform::fourCharCode("JPEG"),
                           fixtures::encoded(zkplatform::kTypeJPEG, width, height));
    }

    zkUserSettings mSettings;
    std::unique_ptr<zkAssign> mStatement;
};

TEST_F(zkImage_OLD_Test, AnEmptyPictureHasADefaultMappingAndNoSize)
{
    zkImage_OLD picture(&mSettings);
    EXPECT_FALSE(picture.isError());
    EXPECT_FALSE(picture.hasSource());
    EXPECT_FALSE(picture.hasBitmap());
    EXPECT_FALSE(picture.doManipulate());
    // A picture made from settings alone has a default mapping, whereas an unknown kind, a failed
    // read or a set to null leaves none. Callers must therefore be ready for a null mapping.
    ASSERT_NE(picture.getMapping(), nullptr);
    EXPECT_EQ(picture.getMapping()->getSourceWidth(), zkImage_OLD::kUndefined);
    EXPECT_EQ(picture.getWidth(), zkImage_OLD::kUndefined);
    long size[2] = {0, 0};
    picture.getDimension(size);
    EXPECT_EQ(size[0], -1);
    EXPECT_EQ(size[1], -1);
}

// Each source kind gets its reader, and the reader's size goes into the mapping.
TEST_F(zkImage_OLD_Test, EachKindReadsAndMeasuresItsPicture)
{
    // The path below the disk folder and the colon path Disk:Folder:p.png in the table name the
    // same file.
    writeFile(disk("Folder/p.png"), [] {
        fixtures::Bytes const b = fixtures::encoded(zkplatform::kTypePNG, 30, 20);
        return std::string(b.begin(), b.end());
    }());
    putJpegOnClipboard(5, 4);
    struct Case {
        const char* name;
        short kind;
        std::wstring source;
        long width, height;
    };
    // The sizes are what the reader finds: 30 by 20 and 5 by 4 come from the fixtures set up
    // above. A URL does get a source, but its size stays undefined at -1.
    Case const cases[] = {
        {"file", zkExternal::kFile, L"Disk:Folder:p.png", 30, 20},
        {"resource", zkExternal::kResource, L"17", 64, 64},
        {"clipboard", zkExternal::kClipboard, L"", 5, 4},
        {"URL: never fetched", zkExternal::kURL, L"http://example.invalid/p.png", -1, -1},
    };
    for (const Case& c : cases) {
        zkImage_OLD picture(statement(zkFunction::kPictureStyle, {c.kind, c.source}));
        ASSERT_FALSE(picture.isError()) << c.name;
        ASSERT_TRUE(picture.hasSource()) << c.name;
        EXPECT_EQ(picture.getSource()->getSourceID(), c.kind) << c.name;
        ASSERT_NE(picture.getMapping(), nullptr) << c.name;
        EXPECT_EQ(picture.getMapping()->getSourceWidth(), c.width) << c.name;
        EXPECT_EQ(picture.getMapping()->getSourceHeight(), c.height) << c.name;
        EXPECT_EQ(picture.getWidth(), c.width) << c.name;
        EXPECT_EQ(picture.getHeight(), c.height) << c.name;
        // A style's picture keeps the default fitting.
        EXPECT_EQ(picture.getMapping()->getAdjustment(), zkImageMapping_OLD::kReduceOrEnlarge);
    }
}

// "AddPicture(100;100)": the clipboard, centred, reduced or enlarged, not proportional.
TEST_F(zkImage_OLD_Test, AddPictureDefaultsToTheClipboard)
{
    putJpegOnClipboard(5, 4);
    // Empty Args still add two voids, here after two leading shorts for the position. The void
    // kind selects the clipboard, and the absent fitting arguments leave the defaults.
    zkImage_OLD picture(statement(zkFunction::kAddPicture, {}, 2));
    ASSERT_FALSE(picture.isError());
    ASSERT_TRUE(picture.hasSource());
    EXPECT_EQ(picture.getSource()->getSourceID(), zkExternal::kClipboard);
    zkImageMapping_OLD const* mapping = picture.getMapping();
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(mapping->getLocation(), zkAlignment::kCenterCenter);
    EXPECT_EQ(mapping->getAdjustment(), zkImageMapping_OLD::kReduceOrEnlarge);
    EXPECT_FALSE(mapping->getIsProportional());
    EXPECT_EQ(mapping->getSourceWidth(), 5);
}

TEST_F(zkImage_OLD_Test, PictureStatementsStoreTheirFitting)
{
    for (long fn : {zkFunction::kAddPicture, zkFunction::kBackgroundPict,
                    zkFunction::kChartBackgroundPict}) {
        // Location, adjustment and proportion all differ from the defaults, so each value found in
        // the mapping must come from the arguments.
        Args const args{zkExternal::kResource, L"3", zkAlignment::kBottomRight,
                        zkImageMapping_OLD::kTile, 1};
        zkImage_OLD picture(statement(fn, args, 1));
        ASSERT_FALSE(picture.isError()) << fn;
        ASSERT_NE(picture.getMapping(), nullptr) << fn;
        EXPECT_EQ(picture.getMapping()->getLocation(), zkAlignment::kBottomRight) << fn;
        EXPECT_TRUE(picture.getMapping()->isTiled()) << fn;
        EXPECT_TRUE(picture.getMapping()->getIsProportional()) << fn;
    }
    // A style's picture reads only the kind and the name.
    Args const args{zkExternal::kResource, L"3", zkAlignment::kBottomRight,
                    zkImageMapping_OLD::kTile, 1};
    zkImage_OLD style(statement(zkFunction::kPictureStyle, args));
    EXPECT_EQ(style.getMapping()->getLocation(), zkAlignment::kCenterCenter);
    // Any other statement names a resource by the argument after the offset.
    zkImage_OLD other(statement(zkFunction::kFillStyle, {short(99), L"5"}));
    ASSERT_TRUE(other.hasSource());
    EXPECT_EQ(other.getSource()->getSourceID(), zkExternal::kResource);
    EXPECT_EQ(other.getSource()->getInfo(), L"5");
}

// A kind without a reader leaves the picture without source and mapping, and without error.
TEST_F(zkImage_OLD_Test, UnknownKindsReadNothing)
{
    Args const args{short(4), L"x", zkAlignment::kTopLeft, zkImageMapping_OLD::kCrop, 1};
    zkImage_OLD picture(statement(zkFunction::kBackgroundPict, args));
    EXPECT_FALSE(picture.isError());
    EXPECT_FALSE(picture.hasSource());
    // Unlike a failed read this is no error, so isError alone does not tell whether a mapping
    // exists. getWidth has to cope with the null and answer undefined.
    EXPECT_EQ(picture.getMapping(), nullptr);
    EXPECT_EQ(picture.getWidth(), zkImage_OLD::kUndefined);
}

// Reader failures become the picture's error; resource names stay numbers, so no name
// can reach outside the resource folder.
TEST_F(zkImage_OLD_Test, ReaderErrorsEndTheStatement)
{
    struct Case {
        const char* name;
        short kind;
        std::wstring source;
    };
    Case const cases[] = {
        {"missing file", zkExternal::kFile, L"Disk:Folder:none.png"},
        {"resource path", zkExternal::kResource, L"../../etc/passwd"},
        {"resource folder", zkExternal::kResource, L"pictures/17"},
        {"resource parent", zkExternal::kResource, L".."},
        {"empty resource", zkExternal::kResource, L""},
    };
    for (const Case& c : cases) {
        Args const args{c.kind, c.source, zkAlignment::kTopLeft};
        zkImage_OLD picture(statement(zkFunction::kAddPicture, args));
        EXPECT_TRUE(picture.isError()) << c.name;
        EXPECT_NE(picture.getError()->getErrorCode(), zkError::kNoError) << c.name;
        EXPECT_EQ(picture.getMapping(), nullptr) << c.name;
    }
}

TEST_F(zkImage_OLD_Test, CopiesOwnEveryPart)
{
    zkImage_OLD source(statement(zkFunction::kPictureStyle, {zkExternal::kResource, L"17"}));
    // A location other than the default centre shows that the copy takes the mapping over instead
    // of making a new one.
    source.getMapping()->setLocation(zkAlignment::kTopLeft);
    // createBitmap has to come before getBitmap, as a picture from a statement has no bitmap yet;
    // the transform follows the same order.
    source.createBitmap();
    source.getBitmap()->set(8, 6);
    source.createTransform();
    source.getTransform()->setToTranslation(3, 4);
    ASSERT_FALSE(source.isError());
    ASSERT_TRUE(source.doManipulate());

    zkImage_OLD copy(&source);
    EXPECT_FALSE(copy.isError());
    ASSERT_TRUE(copy.hasSource());
    // Different addresses for each part mean that one picture can change or go away without
    // touching the other's parts.
    EXPECT_NE(copy.getSource(), source.getSource());
    EXPECT_EQ(copy.getSource()->getSourceID(), zkExternal::kResource);
    EXPECT_EQ(copy.getSource()->getInfo(), L"17");
    ASSERT_NE(copy.getMapping(), nullptr);
    EXPECT_NE(copy.getMapping(), source.getMapping());
    EXPECT_EQ(copy.getMapping()->getLocation(), zkAlignment::kTopLeft);
    // The mapping keeps the resource's 64 while the bitmap is 8 wide, so the width checked below
    // shows which of the two wins.
    EXPECT_EQ(copy.getMapping()->getSourceWidth(), 64);
    ASSERT_TRUE(copy.hasBitmap());
    EXPECT_NE(copy.getBitmap(), source.getBitmap());
    EXPECT_EQ(copy.getBitmap()->getBufferSize(), 8 * 6 * 4);
    ASSERT_TRUE(copy.doTransform());
    EXPECT_NE(copy.getTransform(), source.getTransform());
    EXPECT_FLOAT_EQ(copy.getTransform()->getTranslateX(), 3.0f);
    EXPECT_FALSE(copy.doFilter());
    // The bitmap, when there is one, gives the size.
    EXPECT_EQ(copy.getWidth(), 8);
    EXPECT_EQ(copy.getHeight(), 6);

    // Setting a picture to itself must leave it whole; releasing the old parts before copying
    // would destroy the very parts to copy.
    copy.set(&copy);
    EXPECT_TRUE(copy.hasBitmap());
    // Null empties the picture completely and does not bring back the default mapping of a new
    // one.
    copy.set(static_cast<const zkImage_OLD*>(nullptr));
    EXPECT_FALSE(copy.hasSource());
    EXPECT_EQ(copy.getMapping(), nullptr);
    EXPECT_FALSE(copy.hasBitmap());
}

TEST_F(zkImage_OLD_Test, CopyOfAPictureInErrorFails)
{
    zkImage_OLD broken(statement(zkFunction::kPictureStyle, {zkExternal::kFile, L"Disk:no.png"}));
    ASSERT_TRUE(broken.isError());
    zkImage_OLD target(&mSettings);
    // The two ways to copy report the failure differently: set takes over the source's error code,
    // while the constructor throws bad_alloc, even though the cause here is a missing file.
    target.set(&broken);
    EXPECT_EQ(target.getError()->getErrorCode(), broken.getError()->getErrorCode());
    EXPECT_THROW(zkImage_OLD{&broken}, std::bad_alloc);
}

} // namespace
