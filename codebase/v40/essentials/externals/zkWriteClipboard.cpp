/*
 * Names kClipboard as the target and writes the dump frame around the zkWriteExternal part.
 */
#include "zkWriteClipboard.h"

#include "zkDumpFrame.h"

zkWriteClipboard::zkWriteClipboard() : mClassName(kClassName) {}

zkWriteClipboard::~zkWriteClipboard() = default;

// Tells clipboard targets from other zkWriteExternal targets.
short zkWriteClipboard::getTargetID() const { return zkExternal::kClipboard; }

void zkWriteClipboard::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkWriteClipboard");
    if (!frame.isActive())
        return;
    zkWriteExternal::dump(level, frame.getPath());
}
