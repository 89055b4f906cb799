#include "zkFile.h"

#include "zkConverter_MAC.h"
#include "zkDictionary.h"
#include "zkDictionary_v3.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkImageSources.h"
#include "zkplatform/imageio.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"

namespace zkGRAPH {

namespace {

zkString_v3 const kFileGroup(zkDictionary_v3::kFile, zkString_v3::kEncodingUndefined);

zkString_v3 fileEntry(char const* name) { return zkString_v3(name, zkString_v3::kEncodingUndefined); }

[[noreturn]] void throwFileError(long id, unsigned long line, char const* function,
                                 char const* detail = nullptr,
                                 zkString_v3 const& value = zkString_v3())
{
    zkDictionary details;
    if (detail != nullptr)
        details.addProperty(fileEntry(detail), value);
    throw zkException(id, line, function, __FILE__, details);
}

// What the file's PDF throws when the door refuses it; the path goes with a document that is
// there but cannot be shown.
zkImageSources::PdfRefusalErrors const kFilePdfRefusals = {{
    {0, false},                                          // opened
    {zkErrorConstants::kOutOfMemory, false},             // damaged, or no file
    {zkErrorConstants::kOutOfMemory, false},             // no memory
    {zkErrorConstants::kFilePDFDocumentEncrypted, true}, // locked: it shows no page
    {0, false},                                          // restricted: not asked
    {zkErrorConstants::kFilePDFDocumentInvalid, true},   // no pages
}};

} // namespace

zkFile::zkFile(zkMetadata_v3 const& metadata) : mMetadata(metadata) {}
zkFile::zkFile(zkFile const& other) = default;
zkFile& zkFile::operator=(zkFile const& other) = default;
zkFile::~zkFile() = default;

zkString_v3 zkFile::getFilePathPOSIX() const
{
    if (!mMetadata.has(kFileGroup, fileEntry(zkMetadata_v3::kFilePathPOSIX)))
        throwFileError(zkErrorConstants::kPropertyMissing, __LINE__, "getFilePathPOSIX");
    return mMetadata.getAsString(kFileGroup, fileEntry(zkMetadata_v3::kFilePathPOSIX));
}

void zkFile::determineFileName() const
{
    std::wstring const path = getFilePathPOSIX().getWStringSTL();
    std::wstring::size_type const slash = path.rfind(L'/');
    if (slash == std::wstring::npos)
        throwFileError(zkErrorConstants::kFileNameError, __LINE__, "determineFileName");
    mMetadata.set(kFileGroup, fileEntry(zkMetadata_v3::kFileName), zkString_v3(path.substr(slash + 1)));
}

void zkFile::determineFileNameExtension() const
{
    zkString_v3 const posix = getFilePathPOSIX();
    std::wstring const path = posix.getWStringSTL();
    std::wstring::size_type const dot = path.rfind(L'.');
    if (dot == std::wstring::npos)
        throwFileError(zkErrorConstants::kFileExtensionMissing, __LINE__, "determineFileNameExtension",
             "getFilePathPOSIX()", posix);
    mMetadata.set(kFileGroup, fileEntry(zkMetadata_v3::kFileNameExtension), zkString_v3(path.substr(dot + 1)));
}

void zkFile::determineImageTypeID() const
{
    struct Entry {
        wchar_t const* extension;
        long type;
    };
    static Entry const kTable[] = {
        {L"gif", zkImageProperties::kImageFormatGIF}, {L"jpg", zkImageProperties::kImageFormatJPG},
        {L"jpeg", zkImageProperties::kImageFormatJPG}, {L"jpe", zkImageProperties::kImageFormatJPG},
        {L"tif", zkImageProperties::kImageFormatTIF}, {L"tiff", zkImageProperties::kImageFormatTIF},
        {L"png", zkImageProperties::kImageFormatPNG}, {L"bmp", zkImageProperties::kImageFormatBMP},
        {L"emf", zkImageProperties::kImageFormatEMF}, {L"wmf", zkImageProperties::kImageFormatEMF},
        {L"pdf", zkImageProperties::kImageFormatPDF}, {L"svg", zkImageProperties::kImageFormatSVG},
        {L"swf", zkImageProperties::kImageFormatSWF},
    };
    zkString_v3 const extension = getFileNameExtension();
    for (Entry const& entry : kTable) {
        if (extension.getWStringSTL() == entry.extension) {
            mMetadata.set(kFileGroup, fileEntry(zkMetadata_v3::kImageTypeID), entry.type);
            return;
        }
    }
    throwFileError(zkErrorConstants::kFileExtensionUnknown, __LINE__, "determineImageTypeID", "extension", extension);
}

void zkFile::determineImageSize() const
{
    zkImageSources::storeSize(mMetadata, kFileGroup, getImageTypeID(), [this] { return createCGPDFDocumentRef(); },
                              [this] { return createCGImageRef(); });
}

zkString_v3 zkFile::getFileName() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kFileGroup, zkMetadata_v3::kFileName,
                                    [this] { determineFileName(); });
    return mMetadata.getAsString(kFileGroup, entry);
}

zkString_v3 zkFile::getFileNameExtension() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kFileGroup, zkMetadata_v3::kFileNameExtension,
                                    [this] { determineFileNameExtension(); });
    return mMetadata.getAsString(kFileGroup, entry);
}

long zkFile::getImageTypeID() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kFileGroup, zkMetadata_v3::kImageTypeID,
                                    [this] { determineImageTypeID(); });
    return mMetadata.getAsSInt(kFileGroup, entry);
}

double zkFile::getImageWidth() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kFileGroup, zkMetadata_v3::kImageWidth,
                                    [this] { determineImageSize(); });
    return mMetadata.getAsReal(kFileGroup, entry);
}

double zkFile::getImageHeight() const
{
    zkString_v3 const entry =
        zkImageSources::ensureEntry(mMetadata, kFileGroup, zkMetadata_v3::kImageHeight,
                                    [this] { determineImageSize(); });
    return mMetadata.getAsReal(kFileGroup, entry);
}

std::unique_ptr<zkplatform::DrawImage> zkFile::createCGImageRef() const
{
    long const type = getImageTypeID();
    if (!zkImageSources::isDecodedType(type))
        return nullptr;
    zkConverter_MAC::DataProvider const bytes =
        zkConverter_MAC::createCGDataProvider(getFilePathPOSIX(), zkConverter_MAC::kPathStylePOSIX);
    return zkImageSources::decodeImage(*bytes, type);
}

std::unique_ptr<zkplatform::PdfDocument> zkFile::createCGPDFDocumentRef() const
{
    zkString_v3 const posix = getFilePathPOSIX();
    zkplatform::FileSpec const url = zkConverter_MAC::createCFURL(posix, zkConverter_MAC::kPathStylePOSIX);
    // Read through the bounded file reader: a file that cannot be read gives no document, as
    // bytes that are no PDF do.
    std::vector<uint8_t> bytes;
    if (zkplatform::readFileBytes(url.path, bytes) != zkplatform::kImageOk)
        bytes.clear();
    zkDictionary details;
    details.addProperty(fileEntry("path"), posix);
    return zkImageSources::openDocument(bytes, kFilePdfRefusals, details);
}

zkString_v3 zkFile::serialize(long target, long what, long levels, long indent,
                              zkString_v3 const& path) const
{
    return mMetadata.serialize(target, what, levels, indent, path);
}

} // namespace zkGRAPH
