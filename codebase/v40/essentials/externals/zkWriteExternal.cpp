/*
 * Keeps the encoding settings of a target in five plain shorts, reads and changes them through
 * accessors, and can write them to the log. Construction and setDefaults() fill them through one
 * shared helper, so a new target and a reset one start from the same values.
 */
#include "zkWriteExternal.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkWriteExternal::zkWriteExternal() : mClassName(kClassName)
{
    // The five shorts have no initialisers of their own; without this call the getters would read
    // indeterminate values.
    setEncodingDefaults();
}

zkWriteExternal::~zkWriteExternal() = default;

void zkWriteExternal::setEncodingDefaults()
{
    mResolution = kDefaultResolution;
    mDepth = kDefaultDepth;
    mCompressionMethod = kCompressionPackBits;
    mCompressionQuality = kDefaultCompressionQuality;
    mInterlaceStyle = kInterlaceNone;
}

void zkWriteExternal::setDefaults()
{
    // The base resets its own state first; this class then touches only its five settings.
    zkExternal::setDefaults();
    setEncodingDefaults();
}

short zkWriteExternal::getResolution() const { return mResolution; }
short zkWriteExternal::getDepth() const { return mDepth; }
short zkWriteExternal::getCompressionMethod() const { return mCompressionMethod; }
short zkWriteExternal::getCompressionQuality() const { return mCompressionQuality; }
short zkWriteExternal::getInterlaceStyle() const { return mInterlaceStyle; }
void zkWriteExternal::setResolution(short resolution) { mResolution = resolution; }
void zkWriteExternal::setDepth(short depth) { mDepth = depth; }
void zkWriteExternal::setCompressionMethod(short method) { mCompressionMethod = method; }
void zkWriteExternal::setCompressionQuality(short quality) { mCompressionQuality = quality; }
void zkWriteExternal::setInterlaceStyle(short style) { mInterlaceStyle = style; }

void zkWriteExternal::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkWriteExternal");
    // With an inactive frame nothing is logged at this level, and the base's part is skipped too.
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short resolution:         "), mResolution);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short depth:              "), mDepth);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short compressionMethod:  "), mCompressionMethod);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short compressionQuality: "), mCompressionQuality);
    zkLogFile::write(zkGRAPH::zkString_v3(L"short interlaceStyle:     "), mInterlaceStyle);
    zkExternal::dump(level, frame.getPath());
}
