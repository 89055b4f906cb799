/*
 * Checks the sources a picture can come from: zkImage with its bytes or just a path, zkFile for a
 * picture on disk and zkClipboard for one on the pasteboard. The last two work alike: type, size
 * and names are derived on demand, even on a const object, and kept in the object's metadata,
 * where a later call finds them. Tables pair each input with a result or with the error id, the
 * function that threw and its details. The fixture gives each test its own folder and pasteboard,
 * so tests share neither files nor clipboard contents.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zkClipboard.h"
#include "zkDictionary_v3.h"
#include "zkEncodeConstants.h"
#include "zkException.h"
#include "zkFile.h"
#include "zkFilePath.h"
#include "zkImage.h"
#include "zkImageProperties.h"
#include "zkStreamBinary.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"

#include "../../externals/zkPictureFixtures.h"

using namespace zkGRAPH;

namespace {

// Groups and keys are plain character constants, while the metadata functions are called here with
// zkString_v3.
zkString_v3 text(char const* value) { return zkString_v3(value, zkString_v3::kEncodingUndefined); }

// Returns 0 when nothing is thrown, so 0 in a table means success. An exception of another type is
// not caught and fails the test.
long errorOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkException const& e) {
        return e.getErrorID();
    }
    return 0;
}

// What a call threw: its id, the function named and the details as the message shows them.
struct Failure {
    // The defaults stand for a call that returned normally, so rows that succeed expect id 0 and
    // empty texts.
    long id = 0;
    std::string function;
    std::string info;
};

// Like errorOf, but also keeps which function threw. That tells apart errors with the same id
// raised at different steps of a derivation.
Failure failureOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (zkException const& e) {
        return {e.getErrorID(), e.getFunctionName(), e.getInfo().toString().getStringSTL()};
    }
    return {};
}

namespace fixtures = zkPictureFixtures;
using fixtures::Bytes;

// Makes a 30 by 20 page that forbids printing. An empty user password lets it open without asking;
// any other one locks it.
fixtures::Bytes restrictedPdf(std::string const& userPassword)
{
    zkplatform::PdfDocumentInfo info;
    info.ownerPassword = "owner";
    info.userPassword = userPassword;
    info.allowsPrinting = false;
    return fixtures::pdf(30, 20, info);
}

// Has a valid header but no objects or cross-reference table behind it, so it looks like a PDF and
// cannot be opened.
Bytes const kDamagedPdf = {'%', 'P', 'D', 'F', '-', '1', '.', '4', '\n', 'x'};

// A document whose page tree holds no page.
Bytes pagelessPdf()
{
    // Object 1 is the catalogue and object 2 an empty page tree. The file itself is well formed,
    // which separates "invalid for having no page" from "damaged".
    std::string const objects[] = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"};
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        // Taken before the object is appended, because the cross-reference table needs the
        // position of its first byte. The header is 9 bytes long, so object 1 is at 9.
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // The position of the word "xref", which startxref at the end of the file has to name.
    std::size_t const xref = out.size();
    // Three entries starting at object 0, which is the head of the free list and has a fixed form.
    out += "xref\n0 3\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        std::string number = std::to_string(offset);
        // Each entry must be exactly 20 bytes, as readers find entries by multiplying: ten digits
        // of offset, then ten more characters including the blank before the line end. Offset 9
        // becomes 0000000009.
        out += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    out += "trailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return Bytes(out.begin(), out.end());
}

// Holds the path and nothing else, so whatever else a zkFile reports must have been derived by it.
zkMetadata_v3 fileMetadata(std::string const& path)
{
    zkMetadata_v3 metadata;
    metadata.set(text(zkDictionary_v3::kFile), text(zkMetadata_v3::kFilePathPOSIX),
                 zkString_v3(path, zkString_v3::kEncodingUndefined));
    return metadata;
}

// Asks the metadata alone and so shows what has been stored, without the getters that would derive
// a value.
bool hasEntry(zkMetadata_v3 const& metadata, char const* group, char const* key)
{
    return metadata.has(text(group), text(key));
}

// A folder of picture files and a clipboard of their own.
class ImageSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zkimagesources-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
        std::filesystem::create_directories(mFolder + "/pasteboard");
        // Directs the pasteboard to a folder of this test, so runs side by side do not change each
        // other's clipboard.
        setenv("ZKGRAPH_PASTEBOARD", (mFolder + "/pasteboard").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZKGRAPH_PASTEBOARD");
        std::filesystem::remove_all(mFolder);
    }
    // The path of the file in the folder, written with the bytes unless they are null.
    std::string file(std::string const& name, Bytes const* bytes) const
    {
        std::string const path = mFolder + "/" + name;
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the path is returned. Opening it truncates, so a second call with the same
        // name replaces the file.
        if (bytes != nullptr)
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<char const*>(bytes->data()), std::streamsize(bytes->size()));
        return path;
    }
    // The clipboard's items, each its flavours in order, put anew.
    static void putOnClipboard(std::vector<std::vector<std::pair<std::string, Bytes>>> const& items)
    {
        zkplatform::Pasteboard clipboard;
        // Without clearing, flavours from an earlier row would stay and could decide the type.
        clipboard.clear();
        // Item numbers on the pasteboard begin at 1, hence the + 1. A failing ASSERT in the loop
        // leaves only this helper; the calling test goes on.
        for (std::size_t item = 0; item < items.size(); ++item)
            for (auto const& flavour : items[item])
                ASSERT_EQ(clipboard.putFlavor(uint32_t(item + 1), flavour.first, flavour.second),
                          zkplatform::kPasteboardNoError);
    }
    // Set in SetUp from the name mkdtemp made; TearDown removes the folder with everything in it.
    std::string mFolder;
};

TEST(zkImage, BytesAsTheyAreOrAsBase64)
{
    zkImage const empty;
    EXPECT_FALSE(empty.hasPaint());
    zkImageProperties properties;
    // Ten digits are no real picture. The image accepts them because it stores bytes without
    // decoding them, and having bytes is enough for hasPaint.
    zkImage const image(zkStreamBinary(properties, {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_TRUE(image.hasPaint());
    EXPECT_TRUE(image.getMetadata().serialize(0, 0, 0, 0, zkString_v3()).isEmpty());
    zkStreamBinary stream;
    image.getAsImageStream(stream, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kNone);
    EXPECT_EQ(stream.getNumOfBytes(), 10u);
    // Writes into the stream used before; the result holds the encoded text alone, so the earlier
    // content was replaced.
    image.getAsImageStream(stream, zkImageProperties::kImageFormatPNG, zkEncodeConstants::kBase64);
    // Ten bytes become 16 characters: nine make three groups of four, and the last one makes a
    // group padded with "==".
    EXPECT_EQ(std::string(stream.getData().begin(), stream.getData().end()), "MDEyMzQ1Njc4OQ==");
    EXPECT_EQ(errorOf([&] { image.getAsImageStream(stream, 0, 1); }), 2023);
}

TEST(zkImage, KnownByItsPathAlone)
{
    zkMetadata_v3 metadata;
    metadata.set(text(zkDictionary_v3::kImage), text(zkMetadata_v3::kImageTypeID), 1L);
    // The path names no file that the test created. It is only recorded, so the data stays empty,
    // yet a path alone is enough for hasPaint.
    zkImage const image(zkFilePath(text("Disk/Charts/a.png")), metadata);
    EXPECT_TRUE(image.getData().empty());
    EXPECT_TRUE(image.hasPaint());
    EXPECT_EQ(image.getSourcePath(), zkFilePath(text("Disk/Charts/a.png")));
    // Comes from the metadata passed in, where the type was stored as 1.
    EXPECT_EQ(image.getTypeID(), 1);

    zkImage copy;
    copy = image;
    EXPECT_EQ(copy.getSourcePath(), image.getSourcePath());
    std::unique_ptr<zkImage> const clone(image.clone());
    EXPECT_TRUE(clone->getSourcePath().hasPath());
    std::string const dump = image.serialize(2, 1, 2, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(dump.find("Disk/Charts/a.png"), std::string::npos) << dump;

    // With neither bytes nor a path there is nothing to draw.
    zkImage const unnamed{zkFilePath(), zkMetadata_v3()};
    EXPECT_FALSE(unnamed.hasPaint());
}

// The name, the extension and the type come from the path alone, the type by the extension's
// exact spelling.
TEST(zkFile, NameExtensionAndTypeComeFromThePath)
{
    struct Case {
        // None of these files is created, since name, extension and type are worked out from the
        // text of the path. The extension begins after the last dot, so archive.tar.png is a PNG.
        char const* path;
        wchar_t const* name;
        wchar_t const* extension;
        // Several spellings share a type: jpg, jpeg and jpe are one, tif and tiff another, and wmf
        // counts as EMF.
        long type;
    } const cases[] = {
        {"/Volumes/Data/Charts/sales.png", L"sales.png", L"png", zkImageProperties::kImageFormatPNG},
        {"/a/b.gif", L"b.gif", L"gif", zkImageProperties::kImageFormatGIF},
        {"/a/b.jpg", L"b.jpg", L"jpg", zkImageProperties::kImageFormatJPG},
        {"/a/b.jpeg", L"b.jpeg", L"jpeg", zkImageProperties::kImageFormatJPG},
        {"/a/b.jpe", L"b.jpe", L"jpe", zkImageProperties::kImageFormatJPG},
        {"/a/b.tif", L"b.tif", L"tif", zkImageProperties::kImageFormatTIF},
        {"/a/b.tiff", L"b.tiff", L"tiff", zkImageProperties::kImageFormatTIF},
        {"/a/b.bmp", L"b.bmp", L"bmp", zkImageProperties::kImageFormatBMP},
        {"/a/b.emf", L"b.emf", L"emf", zkImageProperties::kImageFormatEMF},
        {"/a/b.wmf", L"b.wmf", L"wmf", zkImageProperties::kImageFormatEMF},
        {"/a/b.pdf", L"b.pdf", L"pdf", zkImageProperties::kImageFormatPDF},
        {"/a/b.svg", L"b.svg", L"svg", zkImageProperties::kImageFormatSVG},
        {"/a/b.swf", L"b.swf", L"swf", zkImageProperties::kImageFormatSWF},
        {"/a/archive.tar.png", L"archive.tar.png", L"png", zkImageProperties::kImageFormatPNG},
    };
    for (Case const& c : cases) {
        zkFile const file(fileMetadata(c.path));
        EXPECT_EQ(file.getFilePathPOSIX().getStringSTL(), c.path);
        EXPECT_EQ(file.getFileName().getWStringSTL(), c.name) << c.path;
        EXPECT_EQ(file.getFileNameExtension().getWStringSTL(), c.extension) << c.path;
        EXPECT_EQ(file.getImageTypeID(), c.type) << c.path;
        // The getters above were called on a const file, and each has left its result in the
        // metadata.
        for (char const* key : {zkMetadata_v3::kFileName, zkMetadata_v3::kFileNameExtension, zkMetadata_v3::kImageTypeID})
            EXPECT_TRUE(hasEntry(file.getMetadata(), zkDictionary_v3::kFile, key)) << c.path << " " << key;
    }
}

TEST(zkFile, APathThatNamesNoImageFileThrowsWhatItLacks)
{
    struct Case {
        char const* path;
        // The operation to run. The width row shows that a size needs the type first: it fails in
        // determineImageTypeID before any file is opened.
        std::function<void(zkFile const&)> call;
        long id;
        char const* function;
        // The details as text, one "name: value" line. PNG in capitals fails because extensions
        // are compared with their case.
        char const* info;
    } const cases[] = {
        {"/x/SALES.PNG", [](zkFile const& f) { f.getImageTypeID(); }, 4016, "determineImageTypeID", "extension: PNG\n"},
        {"/x/sales.jpg2", [](zkFile const& f) { f.getImageWidth(); }, 4016, "determineImageTypeID", "extension: jpg2\n"},
        {"/x/sales", [](zkFile const& f) { f.getImageTypeID(); }, 4015, "determineFileNameExtension",
         "getFilePathPOSIX(): /x/sales\n"},
        {"sales.png", [](zkFile const& f) { f.getFileName(); }, 4011, "determineFileName", ""},
    };
    for (Case const& c : cases) {
        zkFile const file(fileMetadata(c.path));
        Failure const failure = failureOf([&] { c.call(file); });
        EXPECT_EQ(failure.id, c.id) << c.path;
        EXPECT_EQ(failure.function, c.function) << c.path;
        EXPECT_EQ(failure.info, c.info) << c.path;
    }
    // A path without "/" still has its extension and type.
    EXPECT_EQ(zkFile(fileMetadata("sales.png")).getImageTypeID(), zkImageProperties::kImageFormatPNG);
}

TEST(zkFile, EveryOperationThatNeedsThePathThrowsWithoutIt)
{
    // Each of these operations starts from the path in the end, so the error names
    // getFilePathPOSIX whichever one was called.
    zkFile const file{zkMetadata_v3()};
    std::function<void()> const calls[] = {
        [&] { file.getFilePathPOSIX(); },     [&] { file.getFileName(); },
        [&] { file.getFileNameExtension(); }, [&] { file.getImageTypeID(); },
        [&] { file.getImageWidth(); },        [&] { file.getImageHeight(); },
        [&] { file.createCGImageRef(); },     [&] { file.createCGPDFDocumentRef(); },
    };
    for (auto const& call : calls) {
        Failure const failure = failureOf(call);
        EXPECT_EQ(failure.id, zkErrorConstants::kPropertyMissing);
        EXPECT_EQ(failure.function, "getFilePathPOSIX");
    }
}

// Pixels of an image, page 1's media box of a PDF (whatever it forbids, but for a password),
// and 0 by 0 for the types that make no image; what cannot be read throws and stores nothing.
TEST_F(ImageSources, AFileIsSizedByItsPixelsOrItsFirstPage)
{
    Bytes const png = fixtures::encoded(zkplatform::kTypePNG, 5, 3);
    Bytes const jpeg = fixtures::encoded(zkplatform::kTypeJPEG, 7, 4);
    Bytes const tiff = fixtures::encoded(zkplatform::kTypeTIFF, 5, 3);
    Bytes const gif = fixtures::gif();
    // The height of 792.5 shows that a media box is passed on without rounding to whole units.
    Bytes const pdf = fixtures::pdf(612, 792.5);
    Bytes const restricted = restrictedPdf("");
    Bytes const locked = restrictedPdf("secret");
    Bytes const broken = {'x'};
    Bytes const pageless = pagelessPdf();
    struct Case {
        char const* name;
        Bytes const* bytes;  // null: no file
        double width, height;
        // 0 for a file that can be sized; width and height are then compared, and otherwise
        // ignored.
        long id;
        // The step that failed. The extension picks the decoder, so JPEG bytes named .png fail as
        // a PNG. A missing PNG already fails when its data is opened, in createCGDataProvider,
        // whereas a missing PDF fails only as a document.
        char const* function;
        // Set for the two PDFs that open but cannot be used, the locked one and the one without
        // pages; their error also names the file.
        bool pathInInfo;
    } const cases[] = {
        {"a.png", &png, 5, 3, 0, "", false},
        {"a.jpg", &jpeg, 7, 4, 0, "", false},
        {"a.pdf", &pdf, 612, 792.5, 0, "", false},
        {"restricted.pdf", &restricted, 30, 20, 0, "", false},
        {"a.tif", &tiff, 0, 0, 0, "", false},
        {"a.gif", &gif, 0, 0, 0, "", false},
        {"bad.png", &broken, 0, 0, zkErrorConstants::kOutOfMemory, "createCGImageRef", false},
        {"jpeg.png", &jpeg, 0, 0, zkErrorConstants::kOutOfMemory, "createCGImageRef", false},
        {"none.png", nullptr, 0, 0, zkErrorConstants::kNullPointer, "createCGDataProvider", false},
        {"none.pdf", nullptr, 0, 0, zkErrorConstants::kOutOfMemory, "createCGPDFDocumentRef", false},
        {"damaged.pdf", &kDamagedPdf, 0, 0, zkErrorConstants::kOutOfMemory, "createCGPDFDocumentRef", false},
        {"png.pdf", &png, 0, 0, zkErrorConstants::kOutOfMemory, "createCGPDFDocumentRef", false},
        {"locked.pdf", &locked, 0, 0, zkErrorConstants::kFilePDFDocumentEncrypted, "createCGPDFDocumentRef", true},
        {"pageless.pdf", &pageless, 0, 0, zkErrorConstants::kFilePDFDocumentInvalid, "createCGPDFDocumentRef", true},
    };
    for (Case const& c : cases) {
        std::string const path = file(c.name, c.bytes);
        zkFile const source(fileMetadata(path));
        // Starts at -1 so that a getter that never ran is not mistaken for the 0 by 0 of a TIFF or
        // GIF.
        double width = -1, height = -1;
        Failure const failure = failureOf([&] {
            width = source.getImageWidth();
            height = source.getImageHeight();
        });
        EXPECT_EQ(failure.id, c.id) << c.name;
        EXPECT_EQ(failure.function, c.function) << c.name;
        EXPECT_EQ(failure.info, c.pathInInfo ? "path: " + path + "\n" : "") << c.name;
        // A size of 0 by 0 is stored like any other, but a failure leaves no entry, so the next
        // call tries again.
        EXPECT_EQ(hasEntry(source.getMetadata(), zkDictionary_v3::kFile, zkMetadata_v3::kImageWidth), c.id == 0)
            << c.name;
        if (c.id == 0) {
            EXPECT_DOUBLE_EQ(width, c.width) << c.name;
            EXPECT_DOUBLE_EQ(height, c.height) << c.name;
        }
    }
}

TEST_F(ImageSources, AFileMakesImagesOfPngAndJpegAndDocumentsOfPdf)
{
    Bytes const png = fixtures::encoded(zkplatform::kTypePNG, 5, 3);
    Bytes const tiff = fixtures::encoded(zkplatform::kTypeTIFF, 5, 3);
    Bytes const pdf = fixtures::pdf(30, 20);
    // The zkFile is a temporary that is gone after this statement; the image returned must be
    // usable without it.
    std::unique_ptr<zkplatform::DrawImage> const image = zkFile(fileMetadata(file("a.png", &png))).createCGImageRef();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 5u);
    EXPECT_TRUE(image->interpolates());
    // For a type that makes no image the result is null and nothing is thrown, so a caller has to
    // test the pointer.
    EXPECT_EQ(zkFile(fileMetadata(file("a.tif", &tiff))).createCGImageRef(), nullptr);
    EXPECT_EQ(zkFile(fileMetadata(file("a.pdf", &pdf))).createCGImageRef(), nullptr);
    std::unique_ptr<zkplatform::PdfDocument> const document =
        zkFile(fileMetadata(file("b.pdf", &pdf))).createCGPDFDocumentRef();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->pageCount(), 1);
    // The document is opened by the bytes, whatever the extension says.
    EXPECT_NE(zkFile(fileMetadata(file("pdf.png", &pdf))).createCGPDFDocumentRef(), nullptr);
}

// What was derived stays in the metadata, also in copies, and wins over the file; what failed
// is derived again on the next call.
TEST_F(ImageSources, AFileKeepsWhatItDerivedAndTriesAFailureAgain)
{
    // Only the path exists so far; the file is written after the first call has failed.
    std::string const path = file("late.png", nullptr);
    zkFile const source(fileMetadata(path));
    EXPECT_EQ(errorOf([&] { source.getImageWidth(); }), zkErrorConstants::kNullPointer);
    Bytes const small = fixtures::encoded(zkplatform::kTypePNG, 5, 3);
    file("late.png", &small);
    // Succeeds on the same object, so the failure was not remembered. Width and height are both
    // stored now.
    EXPECT_DOUBLE_EQ(source.getImageWidth(), 5);
    Bytes const large = fixtures::encoded(zkplatform::kTypePNG, 8, 8);
    file("late.png", &large);
    // Still 3, the height of the first picture, although the file now holds one of 8 by 8: the
    // width call had stored both.
    EXPECT_DOUBLE_EQ(source.getImageHeight(), 3);
    zkFile const copy(source);
    // Starts without a path, so whatever it reports below came with the assignment.
    zkFile assigned{zkMetadata_v3()};
    assigned = source;
    for (zkFile const* f : std::initializer_list<zkFile const*>{&copy, &assigned}) {
        EXPECT_DOUBLE_EQ(f->getImageWidth(), 5);
        EXPECT_EQ(f->getFileName().getWStringSTL(), L"late.png");
    }

    zkMetadata_v3 given = fileMetadata(mFolder + "/nothing.pdf");
    // A width that is already in the metadata is returned as it is. The file does not exist, so
    // any attempt to read it would throw.
    given.set(text(zkDictionary_v3::kFile), text(zkMetadata_v3::kImageWidth), 44.0);
    EXPECT_DOUBLE_EQ(zkFile(given).getImageWidth(), 44);

    std::string const dump = source.serialize(2, 1, 2, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(dump.find(path), std::string::npos) << dump;
    EXPECT_NE(dump.find("late.png"), std::string::npos) << dump;
}

// The type of the clipboard's image is that of its last flavour that conforms to an image type,
// over the items in order; flavours and items that conform to none leave it as it is.
TEST_F(ImageSources, TheClipboardsTypeIsItsLastConformingFlavour)
{
    using Items = std::vector<std::vector<std::string>>;
    struct Case {
        // The clipboard's items, each with the names of its flavours in the order they are put.
        Items items;
        long type;
        // An empty clipboard is no error and yields the unknown type, whereas one that holds only
        // text throws.
        long error;
    } const cases[] = {
        {{{"com.adobe.pdf", "public.png"}}, zkImageProperties::kImageFormatPNG, 0},
        {{{"public.png", "com.adobe.pdf"}}, zkImageProperties::kImageFormatPDF, 0},
        {{{"public.jpeg-2000"}}, zkImageProperties::kImageFormatJPG, 0},
        {{{"com.apple.pict"}}, zkImageProperties::kImageFormatPCT, 0},
        {{{"com.compuserve.gif"}}, zkImageProperties::kImageFormatGIF, 0},
        {{{"com.microsoft.bmp", "public.utf8-plain-text"}}, zkImageProperties::kImageFormatBMP, 0},
        {{{"public.png"}, {"public.utf8-plain-text"}}, zkImageProperties::kImageFormatPNG, 0},
        {{{"public.png"}, {"public.tiff"}}, zkImageProperties::kImageFormatTIF, 0},
        {{{"public.utf8-plain-text"}}, 0, zkErrorConstants::kClipboardError},
        {{}, zkImageProperties::kImageFormatUnknown, 0},
    };
    for (Case const& c : cases) {
        // Every flavour gets a single meaningless byte, because the type is decided by the flavour
        // names and not by their content.
        std::vector<std::vector<std::pair<std::string, Bytes>>> items;
        for (auto const& flavours : c.items) {
            items.emplace_back();
            for (std::string const& flavour : flavours)
                items.back().emplace_back(flavour, Bytes{1});
        }
        putOnClipboard(items);
        // A new object for each row, since a type once derived is kept and would answer for the
        // rows after it.
        zkClipboard const source{zkMetadata_v3()};
        long type = 0;
        Failure const failure = failureOf([&] { type = source.getImageTypeID(); });
        // A label for failure messages; the table has a row without items, so the first one cannot
        // be read unchecked.
        std::string const first = c.items.empty() ? "no items" : c.items[0][0];
        EXPECT_EQ(failure.id, c.error) << first;
        // The unknown type is stored as well; only the row that throws leaves no entry.
        EXPECT_EQ(hasEntry(source.getMetadata(), zkDictionary_v3::kImage, zkMetadata_v3::kImageTypeID), c.error == 0)
            << first;
        if (c.error == 0) {
            EXPECT_EQ(failure.function, "") << first;
            EXPECT_EQ(type, c.type) << first;
        } else {
            EXPECT_EQ(failure.function, "determineImageTypeID") << first;
        }
    }
}

// Pixels of a PNG or JPEG, page 1's media box of a PDF (whatever it forbids, but for a
// password); the other types make no image.
TEST_F(ImageSources, TheClipboardsImageIsSizedByItsPixelsOrItsFirstPage)
{
    Bytes const png = fixtures::encoded(zkplatform::kTypePNG, 4, 2);
    Bytes const jpeg = fixtures::encoded(zkplatform::kTypeJPEG, 6, 5);
    struct Case {
        // The flavours of one item. With JPEG first and PNG second the size is 4 by 2, that of the
        // PNG, as the last flavour sets the type.
        std::vector<std::pair<std::string, Bytes>> flavours;
        double width, height;
        long id;
        // TIFF and GIF throw here, unlike in zkFile, where the same types give 0 by 0. The
        // declared flavour picks the decoder, so JPEG bytes under "public.png" fail.
        char const* function;
    } const cases[] = {
        {{{"public.png", png}}, 4, 2, 0, ""},
        {{{"public.jpeg", jpeg}}, 6, 5, 0, ""},
        {{{"public.jpeg", jpeg}, {"public.png", png}}, 4, 2, 0, ""},
        {{{"com.adobe.pdf", fixtures::pdf(30, 20.5)}}, 30, 20.5, 0, ""},
        {{{"com.adobe.pdf", restrictedPdf("")}}, 30, 20, 0, ""},
        {{{"public.tiff", fixtures::encoded(zkplatform::kTypeTIFF, 3, 3)}}, 0, 0,
         zkErrorConstants::kClipboardImageFormatNotSupported, "createCGImageRef"},
        {{{"com.compuserve.gif", fixtures::gif()}}, 0, 0, zkErrorConstants::kClipboardImageFormatNotSupported,
         "createCGImageRef"},
        {{}, 0, 0, zkErrorConstants::kClipboardImageFormatNotSupported, "createCGImageRef"},
        {{{"public.png", {1, 2}}}, 0, 0, zkErrorConstants::kOutOfMemory, "createCGImageRef"},
        {{{"public.png", jpeg}}, 0, 0, zkErrorConstants::kOutOfMemory, "createCGImageRef"},
        {{{"com.adobe.pdf", kDamagedPdf}}, 0, 0, zkErrorConstants::kOutOfMemory, "createCGPDFDocumentRef"},
        {{{"com.adobe.pdf", restrictedPdf("secret")}}, 0, 0, zkErrorConstants::kClipboardPDFDocumentEncrypted,
         "createCGPDFDocumentRef"},
        {{{"com.adobe.pdf", pagelessPdf()}}, 0, 0, zkErrorConstants::kClipboardPDFDocumentInvalid,
         "createCGPDFDocumentRef"},
    };
    for (Case const& c : cases) {
        // One item with the row's flavours; the row without flavours puts nothing, and its type is
        // then unknown, which makes no image.
        putOnClipboard({c.flavours});
        std::string const first = c.flavours.empty() ? "nothing" : c.flavours[0].first;
        zkClipboard const source{zkMetadata_v3()};
        double width = -1, height = -1;
        Failure const failure = failureOf([&] {
            width = source.getImageWidth();
            height = source.getImageHeight();
        });
        EXPECT_EQ(failure.id, c.id) << first;
        EXPECT_EQ(failure.function, c.function) << first;
        // Empty for the locked and the pageless PDF too, where zkFile adds the path.
        EXPECT_EQ(failure.info, "") << first;
        EXPECT_EQ(hasEntry(source.getMetadata(), zkDictionary_v3::kImage, zkMetadata_v3::kImageWidth), c.id == 0)
            << first;
        if (c.id == 0) {
            EXPECT_DOUBLE_EQ(width, c.width) << first;
            EXPECT_DOUBLE_EQ(height, c.height) << first;
        }
    }
}

TEST_F(ImageSources, TheClipboardMakesImagesAndDocumentsAndKeepsWhatItDerived)
{
    Bytes const png = fixtures::encoded(zkplatform::kTypePNG, 4, 2);
    putOnClipboard({{{"public.png", png}}});
    // One object used across a change of the clipboard, to tell what it keeps from what it reads
    // again.
    zkClipboard const source{zkMetadata_v3()};
    std::unique_ptr<zkplatform::DrawImage> const image = source.createCGImageRef();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->height(), 2u);
    // No PDF flavour: the clipboard's data cannot be had.
    EXPECT_EQ(errorOf([&] { source.createCGPDFDocumentRef(); }), zkErrorConstants::kClipboardError);
    EXPECT_DOUBLE_EQ(source.getImageWidth(), 4);

    putOnClipboard({{{"com.adobe.pdf", fixtures::pdf(30, 20)}}});
    // Type and size were stored while the PNG was there, so they still describe it after the
    // clipboard has changed.
    EXPECT_EQ(source.getImageTypeID(), zkImageProperties::kImageFormatPNG);
    EXPECT_DOUBLE_EQ(source.getImageWidth(), 4);
    // The copy takes the stored size along; derived from the clipboard as it is now, the height
    // would be 20.
    zkClipboard const copy(source);
    EXPECT_DOUBLE_EQ(copy.getImageHeight(), 2);
    // Documents are not kept: this reads the clipboard as it is now and finds the PDF, although
    // the stored type still says PNG.
    std::unique_ptr<zkplatform::PdfDocument> const document = source.createCGPDFDocumentRef();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->pageCount(), 1);
    // Has nothing stored, so it derives its size from the PDF that is there now.
    zkClipboard const fresh{zkMetadata_v3()};
    EXPECT_DOUBLE_EQ(fresh.getImageWidth(), 30);
    EXPECT_NE(fresh.serialize(2, 1, 2, 0, zkString_v3()).getStringSTL().find("30"), std::string::npos);
}

}  // namespace
