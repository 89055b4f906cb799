#include "zkOutput_MAC.h"

#include <new>

#include "zkAssign.h"
#include "zkDeviceQuartz_OLD.h"
#include "zkDeviceSVG_OLD.h"
#include "zkDeviceSWF_OLD.h"
#include "zkDevice_ABC.h"
#include "zkDevice_CONVERT.h"
#include "zkDevice_OLD.h"
#include "zkDumpFrame.h"
#include "zkError.h"
#include "zkExternal.h"
#include "zkFunction.h"
#include "zkImage_OLD.h"
#include "zkLayerManager.h"
#include "zkLayer_OLD.h"
#include "zkLogFile.h"
#include "zkString_v3.h"
#include "zkWriteClipboard_MAC.h"
#include "zkWriteFile.h"
#include "zkWriteFile_MAC.h"
#include "zkWriteStream_MAC.h"

namespace {

struct Statement {
    long fnIndex;
    short targetID;
    short formatID;
};

constexpr Statement kStatements[] = {
    {zkFunction::kSendToClipboard, zkExternal::kClipboard, zkImage_OLD::kUnknown},
    {zkFunction::kSaveAsBMPFile, zkExternal::kFile, zkImage_OLD::kBMP},
    {zkFunction::kSaveAsGIFFile, zkExternal::kFile, zkImage_OLD::kGIF},
    {zkFunction::kSaveAsJPGFile, zkExternal::kFile, zkImage_OLD::kJPG},
    {zkFunction::kSaveAsPCTFile, zkExternal::kFile, zkImage_OLD::kPCT},
    {zkFunction::kSaveAsPNGFile, zkExternal::kFile, zkImage_OLD::kPNG},
    {zkFunction::kSaveAsTIFFile, zkExternal::kFile, zkImage_OLD::kTIF},
    {zkFunction::kSaveAsPDFFile, zkExternal::kFile, zkImage_OLD::kPDF},
    {zkFunction::kSaveAsSVGFile, zkExternal::kFile, zkImage_OLD::kSVG},
    {zkFunction::kSaveAsSWFFile, zkExternal::kFile, zkImage_OLD::kSWF},
    {zkFunction::kSaveAsXAMLFile, zkExternal::kFile, zkImage_OLD::kXAML},
    {zkFunction::kSaveAsHTMLFile, zkExternal::kFile, zkImage_OLD::kHTML},
    {zkFunction::kSaveAsEMFFile, zkExternal::kFile, zkImage_OLD::kEMF},
};

const Statement* findStatement(const zkAssign* statement)
{
    if (!statement)
        return nullptr;
    for (const Statement& s : kStatements)
        if (s.fnIndex == statement->getFnIndex())
            return &s;
    return nullptr;
}

bool hasOwnDevice(short format)
{
    return format == zkImage_OLD::kSVG || format == zkImage_OLD::kSWF || format == zkImage_OLD::kXAML ||
           format == zkImage_OLD::kHTML;
}

} // namespace

zkOutput_MAC::zkOutput_MAC(const zkUserSettings* settings)
    : mUserSettings(settings), mDefaultDeviceID(zkDevice_OLD::getDefaultID())
{
}

zkOutput_MAC::~zkOutput_MAC() = default;

void zkOutput_MAC::takeDeviceError(const zkDevice_OLD& device)
{
    if (device.isError() && device.getError())
        setError(device.getError());
}

// Devices

namespace {

std::unique_ptr<zkDevice_OLD> converting(const zkUserSettings* settings, long deviceID)
{
    auto device = std::make_unique<zkDevice_CONVERT>(settings);
    device->setDeviceID(deviceID);
    return device;
}

std::unique_ptr<zkDevice_OLD> deviceFor(short formatID, const zkUserSettings* settings)
{
    using zkGRAPH::zkDevice_ABC;
    switch (formatID) {
    case zkImage_OLD::kSVG: {
        if (zkOutput::kUseV4DeviceSVG)
            return converting(settings, zkDevice_ABC::kDeviceSVG);
        // Nothing here reads a document back: its file takes it as it grows.
        auto device = std::make_unique<zkDeviceSVG_OLD>(settings);
        device->setWritesAsItGrows(true);
        return device;
    }
    case zkImage_OLD::kSWF:
        if (zkOutput::kUseV4DeviceSWF)
            return converting(settings, zkDevice_ABC::kDeviceSWF);
        return std::make_unique<zkDeviceSWF_OLD>(settings);
    case zkImage_OLD::kXAML:
        return converting(settings, zkDevice_ABC::kDeviceXAML);
    case zkImage_OLD::kHTML:
        return converting(settings, zkDevice_ABC::kDeviceJS);
    default:
        if (zkOutput::kUseV4DeviceQuartz)
            return converting(settings, zkDevice_ABC::kDeviceQuartz);
        return std::make_unique<zkDeviceQuartz_OLD>(settings);
    }
}

// The id a device serves under: a converting device answers with its v40 device's id.
long servedID(const zkDevice_OLD& device)
{
    if (device.getID() == zkDevice_OLD::kConvertToV4)
        return static_cast<const zkDevice_CONVERT&>(device).getDeviceID();
    return device.getID();
}

} // namespace

void zkOutput_MAC::addDevice(short formatID)
{
    try {
        mDevices.push_back(deviceFor(formatID, mUserSettings));
    } catch (const std::bad_alloc&) {
        setError(zkError::kOutOfMemory, std::wstring(kClassName) + L"/addDevice/1");
        return;
    }
    takeDeviceError(*mDevices.back());
}

void zkOutput_MAC::addDefaultDevice()
{
    if (!hasDefaultDevice())
        addDevice(zkImage_OLD::kUnknown);
}

bool zkOutput_MAC::hasDefaultDevice() const { return getDefaultDevice() != nullptr; }
zkDevice_OLD* zkOutput_MAC::getDefaultDevice() const
{
    for (const auto& device : mDevices)
        if (servedID(*device) == mDefaultDeviceID)
            return device.get();
    return nullptr;
}

bool zkOutput_MAC::hasDevice(short deviceID) const { return getDevice(deviceID) != nullptr; }

zkDevice_OLD* zkOutput_MAC::getDevice(short deviceID) const
{
    for (const auto& device : mDevices)
        if (device->getID() == deviceID)
            return device.get();
    return nullptr;
}

zkDevice_OLD* zkOutput_MAC::getLastDevice() const
{
    return mDevices.empty() ? nullptr : mDevices.back().get();
}

zkDevice_OLD* zkOutput_MAC::getNthDevice(long n) const
{
    return n >= 0 && n < getNumOfDevices() ? mDevices[std::size_t(n)].get() : nullptr;
}

void zkOutput_MAC::deleteDevices() { mDevices.clear(); }

void zkOutput_MAC::reset()
{
    deleteDevices();
    setDefaults();
}

void zkOutput_MAC::setUp(const zkDrawingSpecs* specs)
{
    addDefaultDevice();
    if (isError())
        return;
    for (const auto& device : mDevices)
        device->setDrawingSpecs(specs);
}

// Writing

void zkOutput_MAC::openNthDevice(long n)
{
    zkDevice_OLD* device = getNthDevice(n);
    device->open();
    takeDeviceError(*device);
}

void zkOutput_MAC::writeToNthDevice(long n, zkLayerManager* layers)
{
    if (!layers)
        return;
    layers->draw(getNthDevice(n));
    // A drawing that failed half-way is not closed: closing would write its files and
    // clipboard item. The device lets go of its context when it is deleted.
    if (layers->isError() && layers->getError())
        setError(layers->getError());
}

void zkOutput_MAC::closeNthDevice(long n)
{
    zkDevice_OLD* device = getNthDevice(n);
    device->close();
    takeDeviceError(*device);
}

bool zkOutput_MAC::writesAnything(long n) const
{
    // The default device is there even when every target has a device of its own: with no
    // target and no stream of its own nothing would read what it draws.
    zkDevice_OLD const* device = getNthDevice(n);
    return device->getNumOfTargets() != 0 || device->getNumOfStreams() != 0;
}

bool zkOutput_MAC::writeNthDevice(long n, zkLayerManager* layers, bool opened)
{
    // A device drawing straight into its page's pixels may find at close that the drawing
    // needs a recording after all; it then wrote nothing and is drawn once more.
    auto* quartz = dynamic_cast<zkDeviceQuartz_OLD*>(getNthDevice(n));
    if (quartz)
        quartz->setMayDrawAgain(true);
    do {
        if (!opened) {
            openNthDevice(n);
            if (isError())
                return false;
            writeToNthDevice(n, layers);
            if (isError())
                return false;
        }
        opened = false;
        closeNthDevice(n);
        if (isError())
            return false;
    } while (quartz && quartz->needsDrawingAgain());
    return true;
}

// Whether the last device draws on its page's pixels after devices that write too. Its bands
// draw the pixels on other threads behind its drawing, and its close waits for them: drawn
// first, it leaves them the time the other devices take. Nothing of it reaches a file or a
// stream before its close, which still comes after theirs, and its names are settled there,
// so the files and streams are the same as in the devices' order. What the page holds of its
// drawing is held while the other devices draw, on top of their memory (some 3 MB more at the
// peak for 100,000 markers): a drawing of more shapes than kMostShapesDrawnFirst keeps the
// devices' order.
bool zkOutput_MAC::drawsPageFirst(const zkLayerManager& layers)
{
    long const last = getNumOfDevices() - 1;
    if (last < 1 || !writesAnything(last))
        return false;
    long shapes = 0;
    for (long i = 0; i < layers.getNumOfLayers(); ++i)
        if (const zkLayer_OLD* layer = layers.getLayer(i))
            shapes += layer->getNumOfDrawnShapes();
    if (shapes > kMostShapesDrawnFirst)
        return false;
    auto* page = dynamic_cast<zkDeviceQuartz_OLD*>(getNthDevice(last));
    if (!page)
        return false;
    page->setMayDrawAgain(true);
    if (!page->canDrawOnPagePixels())
        return false;
    for (long n = 0; n < last; ++n)
        if (writesAnything(n))
            return true;
    return false;
}

void zkOutput_MAC::write(zkLayerManager* layers)
{
    long const count = getNumOfDevices();
    bool const pageFirst = layers && drawsPageFirst(*layers);
    long const others = pageFirst ? count - 1 : count;
    bool pageOpened = false;
    if (pageFirst) {
        // An opening that failed is answered after the other devices, where it was met before.
        auto* page = static_cast<zkDeviceQuartz_OLD*>(getNthDevice(others));
        page->open();
        pageOpened = !page->isError();
        // The layers fail alike on every device: their error is answered at once.
        if (pageOpened) {
            page->setLeavesStrokes(true);
            writeToNthDevice(others, layers);
            page->setLeavesStrokes(false);
            page->pauseDrawing();
        }
        if (isError())
            return;
    }
    for (long n = 0; n < others; ++n)
        if (writesAnything(n) && !writeNthDevice(n, layers, false))
            return;
    if (!pageFirst)
        return;
    if (!pageOpened) {
        takeDeviceError(*getNthDevice(others));
        return;
    }
    writeNthDevice(others, layers, true);
}

// Statements

short zkOutput_MAC::getTargetID(zkAssign* statement) const
{
    const Statement* s = findStatement(statement);
    return s ? s->targetID : zkExternal::kUnknown;
}

short zkOutput_MAC::getFormatID(zkAssign* statement) const
{
    const Statement* s = findStatement(statement);
    if (!s)
        return zkImage_OLD::kUnknown;
    // The clipboard's format is its first argument, which the command never has.
    if (s->targetID == zkExternal::kClipboard)
        return statement->getShort(0, zkImage_OLD::kUnknown);
    return s->formatID;
}

bool zkOutput_MAC::tooManyTargets()
{
    long count = 0;
    for (const auto& device : mDevices)
        count += device->getNumOfTargets();
    if (count < kMaxNumOfTargets)
        return false;
    setError(zkError::kTooManyTargets, std::wstring(kClassName) + L"/tooManyTargets/1");
    return true;
}

void zkOutput_MAC::assign(zkAssign* statement)
{
    if (!statement || tooManyTargets())
        return;
    short const targetID = getTargetID(statement);
    short const format = getFormatID(statement);
    if (format == zkImage_OLD::kEMF)
        return;
    zkDevice_OLD* device = nullptr;
    if (hasOwnDevice(format)) {
        addDevice(format);
        if (isError())
            return;
        device = getLastDevice();
    } else {
        addDefaultDevice();
        if (isError())
            return;
        device = getDefaultDevice();
    }
    // A target that could not be made leaves the last target as it was.
    zkWriteExternal const* const previous = device->getLastTarget();
    device->addTarget(targetID);
    describeDocument(device, format, statement);
    zkWriteExternal* target = device->getLastTarget();
    if (!target || target == previous)
        return;
    if (targetID == zkExternal::kClipboard)
        assignClipboard(static_cast<zkWriteClipboard_MAC*>(target), format);
    else if (targetID == zkExternal::kFile)
        assignFile(static_cast<zkWriteFile_MAC*>(target), format, statement);
}

void zkOutput_MAC::describeDocument(zkDevice_OLD* device, short format, zkAssign* statement)
{
    if (format == zkImage_OLD::kPDF) {
        if (auto* quartz = dynamic_cast<zkDeviceQuartz_OLD*>(device)) {
            quartz->setTitle(statement->getString(3));
            quartz->setSubject(statement->getString(4));
            quartz->setAuthor(statement->getString(5));
            quartz->setCreator(statement->getString(6));
            quartz->setKeywords(statement->getString(7));
        }
    } else if (auto* svg = dynamic_cast<zkDeviceSVG_OLD*>(device)) {
        svg->setTitle(statement->getString(3));
        svg->setDescription(statement->getString(4));
        svg->setComment(statement->getString(5));
    } else if (auto* converting = dynamic_cast<zkDevice_CONVERT*>(device);
               converting && (format == zkImage_OLD::kXAML || format == zkImage_OLD::kHTML)) {
        converting->setMetadata(zkGRAPH::zkDictionary());
    }
}

void zkOutput_MAC::assignFile(zkWriteFile_MAC* target, short formatID, zkAssign* statement)
{
    target->setFileName(statement->getString(0));
    target->setFileFlag(statement->getShort(1, zkWriteFile::kAddCounter));
    target->setFormatID(formatID);
    target->setFileType(formatID);
    if (statement->getNumOfArguments() < 3)
        return;
    target->setFileCreator(statement->getString(2));
    if (statement->getNumOfArguments() < 4 || statement->getFnIndex() != zkFunction::kSaveAsJPGFile)
        return;
    target->setCompressionQuality(short(statement->getShort(3) * 20));
}

void zkOutput_MAC::assignClipboard(zkWriteClipboard_MAC* target, short formatID)
{
    target->setFormatID(formatID);
}

// Streams

long zkOutput_MAC::getNumOfStreams() const
{
    long count = 0;
    for (const auto& device : mDevices)
        count += device->getNumOfStreams();
    return count;
}

zkWriteStream_MAC* zkOutput_MAC::getNthStream(long n) const
{
    if (n < 0)
        return nullptr;
    for (const auto& device : mDevices) {
        long const count = device->getNumOfStreams();
        if (n < count)
            return device->getNthStream(n);
        n -= count;
    }
    return nullptr;
}

void zkOutput_MAC::leaveStreamsTheirBytes()
{
    for (const auto& device : mDevices)
        device->leaveStreamsTheirBytes();
}

zkWriteStream_MAC* zkOutput_MAC::getStream(long formatID) const
{
    for (long n = 0; n < getNumOfStreams(); ++n) {
        zkWriteStream_MAC* stream = getNthStream(n);
        if (stream && stream->getFormatID() == formatID)
            return stream;
    }
    return nullptr;
}

void zkOutput_MAC::dump(short level, const std::wstring& parentPath) const
{
    zkDumpFrame frame(level, parentPath, "zkOutput_MAC");
    if (!frame.isActive())
        return;
    zkLogFile::write(zkGRAPH::zkString_v3(L"short defaultDeviceID: "), mDefaultDeviceID);
    zkLogFile::write(zkGRAPH::zkString_v3(L"Num of devices: "), getNumOfDevices());
    zkLogFile::write(zkGRAPH::zkString_v3(L"Num of streams: "), getNumOfStreams());
    for (const auto& device : mDevices)
        device->dump(frame.getSubLevel(), frame.getPath());
    zkOutput::dump(level, frame.getPath());
}
