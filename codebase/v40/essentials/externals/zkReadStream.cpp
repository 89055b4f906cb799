/*
 * Writes the zkReadStream frame of a dump, then the zkReadExternal part; the class has nothing
 * else to do.
 */
#include "zkReadStream.h"

#include "zkDumpFrame.h"

zkReadStream::zkReadStream() = default;

zkReadStream::~zkReadStream() = default;

void zkReadStream::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkReadStream");
    if (!frame.isActive())
        return;
    zkReadExternal::dump(level, frame.getPath());
}
