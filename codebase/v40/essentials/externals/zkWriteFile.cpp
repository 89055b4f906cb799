/*
 * Adds a file name and a flag for an already existing file to the encoding settings of the base. A
 * new object and a reset one agree: empty name, kAddCounter.
 */
#include "zkWriteFile.h"

#include "zkDumpFrame.h"
#include "zkImage_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"

zkWriteFile::zkWriteFile() : mClassName(kClassName), mFileFlag(kAddCounter) {}

zkWriteFile::~zkWriteFile() = default;

void zkWriteFile::setDefaults()
{
    zkWriteExternal::setDefaults();
    mFileFlag = kAddCounter;
    mFileName.clear();
}

short zkWriteFile::getTargetID() const { return zkExternal::kFile; }
// Worked out from the format id at each call, so the answer changes as soon as the format id does.
bool zkWriteFile::isTextFile() const { return getFormatID() == zkImage_OLD::kTXT; }
std::wstring zkWriteFile::getFileName() const { return mFileName; }
short zkWriteFile::getFileFlag() const { return mFileFlag; }
void zkWriteFile::setFileName(std::wstring const& name) { mFileName = name; }
void zkWriteFile::setFileFlag(short flag) { mFileFlag = flag; }

void zkWriteFile::dump(short level, std::wstring const& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkWriteFile");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short   fileFlag: "), mFileFlag);
    zkLogFile::write(zkGRAPH::zkString_v3(L"wstring fileName: "), zkGRAPH::zkString_v3(mFileName));
    // Reached only with an active frame; the base's settings follow the file's own.
    zkWriteExternal::dump(level, frame.getPath());
}
