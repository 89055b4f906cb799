/*
 * Sets a file source's format id from its path: setInfo() takes the extension, looks it up in a
 * fixed table, then stores the path through the base class. The name alone decides here; the file
 * is neither opened nor looked at.
 */
#include "zkReadFile.h"

#include "zkDumpFrame.h"
#include "zkImage_OLD.h"
#include "zkString_OLD.h"
#include "zkWriteFile.h"

namespace {

// The comparison is exact, so the extension must arrive in lower case, which extractExtension()
// sees to. "jpeg" gives kJPG and "wmf" gives kEMF; an empty or unlisted extension gives kUnknown.
short formatOfExtension(std::wstring const& extension)
{
    struct Entry {
        wchar_t const* extension;
        short format;
    };
    static Entry const kTable[] = {
        {L"txt", zkImage_OLD::kTXT},  {L"gif", zkImage_OLD::kGIF},  {L"jpg", zkImage_OLD::kJPG},
        {L"jpeg", zkImage_OLD::kJPG}, {L"jpe", zkImage_OLD::kJPG},  {L"tif", zkImage_OLD::kTIF},
        {L"tiff", zkImage_OLD::kTIF}, {L"png", zkImage_OLD::kPNG},  {L"bmp", zkImage_OLD::kBMP},
        {L"pct", zkImage_OLD::kPCT},  {L"pict", zkImage_OLD::kPCT}, {L"wmf", zkImage_OLD::kEMF},
        {L"emf", zkImage_OLD::kEMF},  {L"pdf", zkImage_OLD::kPDF},  {L"svg", zkImage_OLD::kSVG},
        {L"swf", zkImage_OLD::kSWF},
    };
    for (Entry const& entry : kTable)
        if (extension == entry.extension)
            return entry.format;
    return zkImage_OLD::kUnknown;
}

}  // namespace

zkReadFile::zkReadFile() : mClassName(kClassName) {}

zkReadFile::~zkReadFile() = default;

short zkReadFile::getSourceID() const { return zkExternal::kFile; }

std::wstring zkReadFile::extractExtension(std::wstring const& path)
{
    std::wstring::size_type const dot = path.rfind(zkWriteFile::kExtensionSeparator);
    if (dot == std::wstring::npos)
        return std::wstring();
    // A path that ends in the separator gives an empty extension, since substr() accepts a start
    // equal to the length.
    std::wstring extension = path.substr(dot + 1);
    zkString_OLD::toLowercase(extension);
    return extension;
}

void zkReadFile::setInfo(std::wstring const& path)
{
    setFormatID(formatOfExtension(extractExtension(path)));
    zkReadExternal::setInfo(path);
}

void zkReadFile::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadFile");
    if (!frame.isActive())
        return;
    zkReadExternal::dump(level, frame.getPath());
}
