#include "zkClipboard.h"

#include <string>
#include <vector>

#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkDictionary_v3.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkImageSize.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"

namespace zkGRAPH {

namespace {

zkString_v3 const kGroup(zkDictionary_v3::kImage, zkString_v3::kEncodingUndefined);

zkString_v3 key(char const* name) { return zkString_v3(name, zkString_v3::kEncodingUndefined); }

struct TypeEntry {
    char const* typeId;
    long type;
};

constexpr TypeEntry kTypes[] = {
    {"com.adobe.pdf", zkImageProperties::kImageFormatPDF},
    {"com.apple.pict", zkImageProperties::kImageFormatPCT},
    {"com.microsoft.bmp", zkImageProperties::kImageFormatBMP},
    {"com.compuserve.gif", zkImageProperties::kImageFormatGIF},
    {"public.png", zkImageProperties::kImageFormatPNG},
    {"public.tiff", zkImageProperties::kImageFormatTIF},
    {"public.jpeg", zkImageProperties::kImageFormatJPG},
    {"public.jpeg-2000", zkImageProperties::kImageFormatJPG},
};

[[noreturn]] void fail(long id, unsigned long line, char const* function)
{
    throw zkException(id, line, function, __FILE__, zkDictionary());
}

// The data of the first flavour (items in order) that conforms to the type's identifier.
zkConverter_MAC::DataProvider clipboardData(long type)
{
    return zkConverter_MAC::createCGDataProvider(*zkConverter_MAC::createClipboardRef(), type);
}

} // namespace

zkClipboard::zkClipboard(zkMetadata_v3 const& metadata) : mMetadata(metadata) {}
zkClipboard::zkClipboard(zkClipboard const& other) = default;
zkClipboard& zkClipboard::operator=(zkClipboard const& other) = default;
zkClipboard::~zkClipboard() = default;

void zkClipboard::determineImageTypeID() const
{
    zkplatform::Pasteboard clipboard;
    std::size_t count = 0;
    if (clipboard.itemCount(count) != zkplatform::kPasteboardNoError)
        fail(zkErrorConstants::kClipboardError, __LINE__, "determineImageTypeID");
    if (count == 0) {
        mMetadata.set(kGroup, key(zkMetadata_v3::kImageTypeID), long(zkImageProperties::kImageFormatUnknown));
        return;
    }
    bool found = false;
    long type = zkImageProperties::kImageFormatUnknown;
    for (std::size_t index = 1; index <= count; ++index) {
        uint32_t item = 0;
        std::vector<std::string> flavours;
        if (clipboard.itemId(index, item) != zkplatform::kPasteboardNoError ||
            clipboard.flavors(item, flavours) != zkplatform::kPasteboardNoError)
            fail(zkErrorConstants::kClipboardError, __LINE__, "determineImageTypeID");
        for (std::string const& flavour : flavours) {
            for (TypeEntry const& entry : kTypes) {
                if (zkplatform::typeConformsTo(flavour, entry.typeId)) {
                    type = entry.type;
                    found = true;
                    break;
                }
            }
        }
    }
    if (!found)
        fail(zkErrorConstants::kClipboardError, __LINE__, "determineImageTypeID");
    mMetadata.set(kGroup, key(zkMetadata_v3::kImageTypeID), type);
}

void zkClipboard::determineImageSize() const
{
    if (getImageTypeID() == zkImageProperties::kImageFormatPDF)
        zkImageSize::storeSize(mMetadata, kGroup, createCGPDFDocumentRef().get(), nullptr);
    else
        zkImageSize::storeSize(mMetadata, kGroup, nullptr, createCGImageRef().get());
}

long zkClipboard::getImageTypeID() const
{
    if (!mMetadata.has(kGroup, key(zkMetadata_v3::kImageTypeID)))
        determineImageTypeID();
    return mMetadata.getAsSInt(kGroup, key(zkMetadata_v3::kImageTypeID));
}

double zkClipboard::getImageWidth() const
{
    return zkImageSize::cachedReal(mMetadata, kGroup, zkMetadata_v3::kImageWidth, [this] { determineImageSize(); });
}

double zkClipboard::getImageHeight() const
{
    return zkImageSize::cachedReal(mMetadata, kGroup, zkMetadata_v3::kImageHeight, [this] { determineImageSize(); });
}

std::unique_ptr<zkplatform::DrawImage> zkClipboard::createCGImageRef() const
{
    long const type = getImageTypeID();
    if (type != zkImageProperties::kImageFormatPNG && type != zkImageProperties::kImageFormatJPG)
        fail(zkErrorConstants::kClipboardImageFormatNotSupported, __LINE__, "createCGImageRef");
    zkConverter_MAC::DataProvider const bytes = clipboardData(type);
    return zkImageSize::decodeImage(*bytes, type == zkImageProperties::kImageFormatPNG, "createCGImageRef");
}

std::unique_ptr<zkplatform::PdfDocument> zkClipboard::createCGPDFDocumentRef() const
{
    zkConverter_MAC::DataProvider const bytes = clipboardData(zkImageProperties::kImageFormatPDF);
    std::unique_ptr<zkplatform::PdfDocument> document =
        zkplatform::PdfDocument::createFromData(bytes->data(), bytes->size());
    if (!document)
        fail(zkErrorConstants::kOutOfMemory, __LINE__, "createCGPDFDocumentRef");
    // A locked document shows no pages: it is reported as locked, not as empty.
    if (!document->isUnlocked())
        fail(zkErrorConstants::kClipboardPDFDocumentEncrypted, __LINE__, "createCGPDFDocumentRef");
    if (document->pageCount() < 1)
        fail(zkErrorConstants::kClipboardPDFDocumentInvalid, __LINE__, "createCGPDFDocumentRef");
    return document;
}

zkString_v3 zkClipboard::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    return mMetadata.serialize(target, what, levels, indent, path);
}

} // namespace zkGRAPH
