#include "zkFile.h"

#include "zkDictionary.h"
#include "zkDictionary_v3.h"
#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkImageProperties.h"
#include "zkImageSize.h"
#include "zkSerialize.h"
#include "zkplatform/imageio.h"
#include "zkplatform/quartz_image.h"
#include "zkplatform/quartz_pdfdoc.h"

namespace zkGRAPH {

namespace {

zkString_v3 const kFileGroup(zkDictionary_v3::kFile, zkString_v3::kEncodingUndefined);

zkString_v3 keyText(char const* name) { return zkString_v3(name, zkString_v3::kEncodingUndefined); }

[[noreturn]] void throwFileError(long id, unsigned long line, char const* function,
                                 char const* detail = nullptr,
                                 zkString_v3 const& value = zkString_v3())
{
    zkDictionary details;
    if (detail != nullptr)
        details.addProperty(keyText(detail), value);
    throw zkException(id, line, function, __FILE__, details);
}

} // namespace

zkFile::zkFile(zkMetadata_v3 const& metadata) : mMetadata(metadata) {}
zkFile::zkFile(zkFile const& other) = default;
zkFile& zkFile::operator=(zkFile const& other) = default;
zkFile::~zkFile() = default;

zkString_v3 zkFile::getFilePathPOSIX() const
{
    if (!mMetadata.has(kFileGroup, keyText(zkMetadata_v3::kFilePathPOSIX)))
        throwFileError(zkErrorConstants::kPropertyMissing, __LINE__, "getFilePathPOSIX");
    return mMetadata.getAsString(kFileGroup, keyText(zkMetadata_v3::kFilePathPOSIX));
}

void zkFile::determineFileName() const
{
    std::wstring const path = getFilePathPOSIX().getWStringSTL();
    std::wstring::size_type const slash = path.rfind(L'/');
    if (slash == std::wstring::npos)
        throwFileError(zkErrorConstants::kFileNameError, __LINE__, "determineFileName");
    mMetadata.set(kFileGroup, keyText(zkMetadata_v3::kFileName), zkString_v3(path.substr(slash + 1)));
}

void zkFile::determineFileNameExtension() const
{
    zkString_v3 const posix = getFilePathPOSIX();
    std::wstring const path = posix.getWStringSTL();
    std::wstring::size_type const dot = path.rfind(L'.');
    if (dot == std::wstring::npos)
        throwFileError(zkErrorConstants::kFileExtensionMissing, __LINE__, "determineFileNameExtension",
             "getFilePathPOSIX()", posix);
    mMetadata.set(kFileGroup, keyText(zkMetadata_v3::kFileNameExtension), zkString_v3(path.substr(dot + 1)));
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
            mMetadata.set(kFileGroup, keyText(zkMetadata_v3::kImageTypeID), entry.type);
            return;
        }
    }
    throwFileError(zkErrorConstants::kFileExtensionUnknown, __LINE__, "determineImageTypeID", "extension", extension);
}

void zkFile::determineImageSize() const
{
    if (getImageTypeID() == zkImageProperties::kImageFormatPDF)
        zkImageSize::storeSize(mMetadata, kFileGroup, createCGPDFDocumentRef().get(), nullptr);
    else
        zkImageSize::storeSize(mMetadata, kFileGroup, nullptr, createCGImageRef().get());
}

zkString_v3 zkFile::getFileName() const
{
    if (!mMetadata.has(kFileGroup, keyText(zkMetadata_v3::kFileName)))
        determineFileName();
    return mMetadata.getAsString(kFileGroup, keyText(zkMetadata_v3::kFileName));
}

zkString_v3 zkFile::getFileNameExtension() const
{
    if (!mMetadata.has(kFileGroup, keyText(zkMetadata_v3::kFileNameExtension)))
        determineFileNameExtension();
    return mMetadata.getAsString(kFileGroup, keyText(zkMetadata_v3::kFileNameExtension));
}

long zkFile::getImageTypeID() const
{
    if (!mMetadata.has(kFileGroup, keyText(zkMetadata_v3::kImageTypeID)))
        determineImageTypeID();
    return mMetadata.getAsSInt(kFileGroup, keyText(zkMetadata_v3::kImageTypeID));
}

double zkFile::getImageWidth() const
{
    return zkImageSize::cachedReal(mMetadata, kFileGroup, zkMetadata_v3::kImageWidth, [this] { determineImageSize(); });
}

double zkFile::getImageHeight() const
{
    return zkImageSize::cachedReal(mMetadata, kFileGroup, zkMetadata_v3::kImageHeight, [this] { determineImageSize(); });
}

std::unique_ptr<zkplatform::DrawImage> zkFile::createCGImageRef() const
{
    long const type = getImageTypeID();
    if (type != zkImageProperties::kImageFormatPNG && type != zkImageProperties::kImageFormatJPG)
        return nullptr;
    zkString_v3 const posix = getFilePathPOSIX();
    std::vector<uint8_t> const& path = posix.getUTF8();
    std::vector<uint8_t> bytes;
    zkplatform::readFileBytes(std::string(path.begin(), path.end()), bytes);
    return zkImageSize::decodeImage(bytes, type == zkImageProperties::kImageFormatPNG, "createCGImageRef");
}

std::unique_ptr<zkplatform::PdfDocument> zkFile::createCGPDFDocumentRef() const
{
    zkString_v3 const posix = getFilePathPOSIX();
    std::vector<uint8_t> const& path = posix.getUTF8();
    std::vector<uint8_t> bytes;
    std::unique_ptr<zkplatform::PdfDocument> document;
    if (zkplatform::readFileBytes(std::string(path.begin(), path.end()), bytes) == zkplatform::kImageOk)
        document = zkplatform::PdfDocument::createFromData(bytes.data(), bytes.size());
    if (!document)
        throwFileError(zkErrorConstants::kOutOfMemory, __LINE__, "createCGPDFDocumentRef");
    // A locked document shows no pages: it is reported as locked, not as empty.
    if (!document->isUnlocked())
        throwFileError(zkErrorConstants::kFilePDFDocumentEncrypted, __LINE__, "createCGPDFDocumentRef", "path", posix);
    if (document->pageCount() < 1)
        throwFileError(zkErrorConstants::kFilePDFDocumentInvalid, __LINE__, "createCGPDFDocumentRef", "path", posix);
    return document;
}

zkString_v3 zkFile::serialize(long target, long what, long levels, long indent,
                              zkString_v3 const& path) const
{
    return mMetadata.serialize(target, what, levels, indent, path);
}

} // namespace zkGRAPH
