#include "zkClipboard.h"

#include <string>
#include <vector>

#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkDictionary_v3.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkImageSources.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"

namespace zkGRAPH {

namespace {

zkString_v3 const kClipboardGroup(zkDictionary_v3::kImage, zkString_v3::kEncodingUndefined);

zkString_v3 clipboardEntry(char const* name) { return zkString_v3(name, zkString_v3::kEncodingUndefined); }

struct FlavourType {
    char const* typeId;
    long type;
};

constexpr FlavourType kClipboardFlavourTypes[] = {
    {"com.adobe.pdf", zkImageProperties::kImageFormatPDF},
    {"com.apple.pict", zkImageProperties::kImageFormatPCT},
    {"com.microsoft.bmp", zkImageProperties::kImageFormatBMP},
    {"com.compuserve.gif", zkImageProperties::kImageFormatGIF},
    {"public.png", zkImageProperties::kImageFormatPNG},
    {"public.tiff", zkImageProperties::kImageFormatTIF},
    {"public.jpeg", zkImageProperties::kImageFormatJPG},
    {"public.jpeg-2000", zkImageProperties::kImageFormatJPG},
};

[[noreturn]] void throwClipboardError(long id, unsigned long line, char const* function)
{
    throw zkException(id, line, function, __FILE__, zkDictionary());
}

// The data of the first flavour (items in order) that conforms to the type's identifier.
zkConverter_MAC::DataProvider clipboardData(long type)
{
    return zkConverter_MAC::createCGDataProvider(*zkConverter_MAC::createClipboardRef(), type);
}

// What the clipboard's PDF throws when the door refuses it.
zkImageSources::PdfRefusalErrors const kClipboardPdfRefusals = {{
    {0, false},                                               // opened
    {zkErrorConstants::kOutOfMemory, false},                  // damaged
    {zkErrorConstants::kOutOfMemory, false},                  // no memory
    {zkErrorConstants::kClipboardPDFDocumentEncrypted, false}, // locked: it shows no page
    {0, false},                                               // restricted: not asked
    {zkErrorConstants::kClipboardPDFDocumentInvalid, false},  // no pages
}};

} // namespace

zkClipboard::zkClipboard(zkMetadata_v3 const& metadata) : mMetadata(metadata) {}
zkClipboard::zkClipboard(zkClipboard const& other) = default;
zkClipboard& zkClipboard::operator=(zkClipboard const& other) = default;
zkClipboard::~zkClipboard() = default;

void zkClipboard::determineImageTypeID() const
{
    std::unique_ptr<zkplatform::Pasteboard> const board = zkConverter_MAC::createClipboardRef();
    zkplatform::Pasteboard const& clipboard = *board;
    std::size_t count = 0;
    if (clipboard.itemCount(count) != zkplatform::kPasteboardNoError)
        throwClipboardError(zkErrorConstants::kClipboardError, __LINE__, "determineImageTypeID");
    if (count == 0) {
        mMetadata.set(kClipboardGroup, clipboardEntry(zkMetadata_v3::kImageTypeID),
                      long(zkImageProperties::kImageFormatUnknown));
        return;
    }
    bool found = false;
    long type = zkImageProperties::kImageFormatUnknown;
    for (std::size_t index = 1; index <= count; ++index) {
        uint32_t item = 0;
        std::vector<std::string> flavours;
        if (clipboard.itemId(index, item) != zkplatform::kPasteboardNoError ||
            clipboard.flavors(item, flavours) != zkplatform::kPasteboardNoError)
            throwClipboardError(zkErrorConstants::kClipboardError, __LINE__, "determineImageTypeID");
        for (std::string const& flavour : flavours) {
            for (FlavourType const& entry : kClipboardFlavourTypes) {
                if (zkplatform::typeConformsTo(flavour, entry.typeId)) {
                    type = entry.type;
                    found = true;
                    break;
                }
            }
        }
    }
    if (!found)
        throwClipboardError(zkErrorConstants::kClipboardError, __LINE__, "determineImageTypeID");
    mMetadata.set(kClipboardGroup, clipboardEntry(zkMetadata_v3::kImageTypeID), type);
}

void zkClipboard::determineImageSize() const
{
    zkImageSources::storeSize(mMetadata, kClipboardGroup, getImageTypeID(), [this] { return createCGPDFDocumentRef(); },
                              [this] { return createCGImageRef(); });
}

long zkClipboard::getImageTypeID() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kClipboardGroup, zkMetadata_v3::kImageTypeID,
                                    [this] { determineImageTypeID(); });
    return mMetadata.getAsSInt(kClipboardGroup, entry);
}

double zkClipboard::getImageWidth() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kClipboardGroup, zkMetadata_v3::kImageWidth,
                                    [this] { determineImageSize(); });
    return mMetadata.getAsReal(kClipboardGroup, entry);
}

double zkClipboard::getImageHeight() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kClipboardGroup, zkMetadata_v3::kImageHeight,
                                    [this] { determineImageSize(); });
    return mMetadata.getAsReal(kClipboardGroup, entry);
}

std::unique_ptr<zkplatform::DrawImage> zkClipboard::createCGImageRef() const
{
    long const type = getImageTypeID();
    if (!zkImageSources::isDecodedType(type))
        throwClipboardError(zkErrorConstants::kClipboardImageFormatNotSupported, __LINE__, "createCGImageRef");
    return zkImageSources::decodeImage(*clipboardData(type), type);
}

std::unique_ptr<zkplatform::PdfDocument> zkClipboard::createCGPDFDocumentRef() const
{
    return zkImageSources::openDocument(*clipboardData(zkImageProperties::kImageFormatPDF), kClipboardPdfRefusals,
                                        zkDictionary());
}

zkString_v3 zkClipboard::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    return mMetadata.serialize(target, what, levels, indent, path);
}

} // namespace zkGRAPH
