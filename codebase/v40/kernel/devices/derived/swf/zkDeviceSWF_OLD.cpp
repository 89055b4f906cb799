/*
 * Keeps a list of output targets and, on close, serves the clipboard and file targets in the order
 * they were added. An error in a target is copied to the device, where it ends the loop and can be
 * read by the caller.
 */
#include "zkDeviceSWF_OLD.h"

#include <new>

#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"

zkDeviceSWF_OLD::zkDeviceSWF_OLD(const zkUserSettings* settings) : mUserSettings(settings)
{
    mClassName = kClassName;
}

zkDeviceSWF_OLD::~zkDeviceSWF_OLD() { deleteTarget(); }

short zkDeviceSWF_OLD::getID() const { return kSWF; }

void zkDeviceSWF_OLD::addTarget(short targetID)
{
    appendTarget(mTargets, targetID);
}

long zkDeviceSWF_OLD::getNumOfTargets() const { return 1; }

// The pointer still belongs to the list, so it must not be used after deleteTarget.
zkWriteExternal* zkDeviceSWF_OLD::getLastTarget() const
{
    return mTargets.empty() ? nullptr : mTargets.back().get();
}

void zkDeviceSWF_OLD::close() { writeToTargets(); }

void zkDeviceSWF_OLD::writeToTargets()
{
    for (long n = 0; n < countTargets(); ++n) {
        short const id = mTargets[std::size_t(n)]->getTargetID();
        if (id == zkExternal::kClipboard)
            writeToClipboard(n);
        else if (id == zkExternal::kFile)
            writeToFile(n);
        // Stops at the first error, so later targets are left untouched and the error is not
        // overwritten.
        if (isError())
            return;
    }
}

void zkDeviceSWF_OLD::writeToFile(long n)
{
    // A target whose class does not match its id is skipped without an error.
    auto* target = dynamic_cast<zkWriteFile_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return;
    target->prepareFileName();
    if (target->isError())
        setError(target->getError());
}

void zkDeviceSWF_OLD::writeToClipboard(long n)
{
    auto* target = dynamic_cast<zkWriteClipboard_MAC*>(mTargets[std::size_t(n)].get());
    if (!target)
        return;
    target->open();
    // Close runs only after a successful open; the check below then catches a failure of either
    // step.
    if (!target->isError())
        target->close();
    if (target->isError())
        setError(target->getError());
}

void zkDeviceSWF_OLD::deleteTarget() { mTargets.clear(); }

void zkDeviceSWF_OLD::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame const frame(level, parentPath, "zkDeviceSWF_OLD");
}
