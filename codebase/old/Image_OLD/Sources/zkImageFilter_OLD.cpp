/*
 * Writes a filter's error record, when it has one, at the sublevel and path supplied by the dump
 * frame, provided that frame is active.
 */
#include "zkImageFilter_OLD.h"

#include "zkDumpFrame.h"
#include "zkError.h"

zkImageFilter_OLD::zkImageFilter_OLD() : mClassName(kClassName) {}

zkImageFilter_OLD::~zkImageFilter_OLD() = default;

void zkImageFilter_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "codebase/old/Image_OLD/Sources/zkImageFilter_OLD");
    if (!frame.isActive())
        return;
    if (zkError* error = getError())
        error->dump(frame.getSubLevel(), frame.getPath());
}
