/*
 * Opens a section of the log when constructed and closes it when destroyed, which keeps the indent
 * steps paired; an inactive frame writes nothing and has an empty path.
 */
#include "zkDumpFrame.h"

#include "zkLogFile.h"

zkDumpFrame::zkDumpFrame(short level, std::wstring const& parentPath, char const* unit)
    : mActive(level != 0), mLevel(level)
{
    if (!mActive) {
        return;
    }
    mPath = zkLogFile::getNewPath(parentPath, unit);
    zkLogFile::increaseIndent();
    zkLogFile::writeClassHeader(mPath, std::wstring());
}

zkDumpFrame::~zkDumpFrame()
{
    if (mActive) {
        zkLogFile::decreaseIndent();
    }
}

bool zkDumpFrame::isActive() const
{
    return mActive;
}

std::wstring const& zkDumpFrame::getPath() const
{
    return mPath;
}

// Counts down towards 0, where a sub-object's frame goes inactive: level 2 gives 1, then 0.
short zkDumpFrame::getSubLevel() const
{
    // A negative level stays negative, so the whole tree is written without wrapping.
    return mLevel == -32768 ? mLevel : short(mLevel - 1);
}

void zkDumpFrame::writeNull(std::wstring const& path)
{
    zkLogFile::increaseIndent();
    zkLogFile::writeClassHeader(path + L"/NULL", std::wstring());
    zkLogFile::decreaseIndent();
}
