/*
 * Keeps the picture's width and height, which start at 0 and take whatever the setters are given,
 * without a check; dump logs the pair, then has the base class continue under the frame's path,
 * unless the frame is inactive.
 */
#include "zkWriteStream.h"

#include "zkDumpFrame.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkWriteStream::zkWriteStream() : mClassName(kClassName) {}

zkWriteStream::~zkWriteStream() = default;

short zkWriteStream::getTargetID() const { return zkExternal::kStream; }
float zkWriteStream::getWidth() const { return mWidth; }
float zkWriteStream::getHeight() const { return mHeight; }
void zkWriteStream::setWidth(float width) { mWidth = width; }
void zkWriteStream::setHeight(float height) { mHeight = height; }

void zkWriteStream::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkWriteStream");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"float width,height: "), mWidth, mHeight);
    zkWriteExternal::dump(level, frame.getPath());
}
