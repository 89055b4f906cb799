/*
 * The platform-neutral layer of the clipboard source: it answers the source's kind and nests the
 * base class's dump inside its own frame.
 */
#include "zkReadClipboard.h"

#include "zkDumpFrame.h"

zkReadClipboard::zkReadClipboard() : mClassName(kClassName) {}

zkReadClipboard::~zkReadClipboard() = default;

short zkReadClipboard::getSourceID() const { return zkExternal::kClipboard; }

void zkReadClipboard::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadClipboard");
    if (!frame.isActive())
        return;
    zkReadExternal::dump(level, frame.getPath());
}
