#include "zkReadClipboard_MAC.h"

#include <cstdint>

#include "zkDumpFrame.h"
#include "zkImage_OLD.h"
#include "zkplatform/pasteboard.h"
#include "zkplatform/system.h"

namespace {

// The scrap code of a readable picture flavour; 0 for every other format.
uint32_t scrapCodeOf(short formatID)
{
    switch (formatID) {
    case zkImage_OLD::kPDF: return zkplatform::fourCharCode("PDF ");
    case zkImage_OLD::kPCT: return zkplatform::fourCharCode("PICT");
    case zkImage_OLD::kJPG: return zkplatform::fourCharCode("JPEG");
    default: return 0;
    }
}

}  // namespace

zkReadClipboard_MAC::zkReadClipboard_MAC() : mClassName(kClassName) {}

zkReadClipboard_MAC::~zkReadClipboard_MAC() = default;

bool zkReadClipboard_MAC::isFormatID(short formatID)
{
    uint32_t const code = scrapCodeOf(formatID);
    return code != 0 && zkplatform::Pasteboard().scrapHas(code);
}

bool zkReadClipboard_MAC::verifyType()
{
    return isFormatID(zkImage_OLD::kPDF) || isFormatID(zkImage_OLD::kPCT) ||
           isFormatID(zkImage_OLD::kJPG);
}

void zkReadClipboard_MAC::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadClipboard_MAC");
    if (!frame.isActive())
        return;
    zkReadClipboard::dump(level, frame.getPath());
}
