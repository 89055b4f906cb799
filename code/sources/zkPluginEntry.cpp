#include "zkPluginEntry.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include <zkplatform/files.h>
#include <zkplatform/fontcatalog.h>
#include <zkplatform/quartz_bitmap.h>
#include <zkplatform/quartz_pdfdoc.h>
#include <zkplatform/quartz_status.h>
#include <zkplatform/quartz_threads.h>
#include <zkplatform/system.h>

#include "zkCurveFittingData.h"
#include "zkFMHelpers.h"
#include "zkFMPluginInterface.h"
#include "zkGR_DrawChart.h"
#include "zkGR_GetCFValue.h"
#include "zkGR_GetMouse.h"
#include "zkGR_Messages.h"
#include "zkPluginTexts.h"
#include "zkUTF16.h"
#include "zkPreferences.h"

zkplatform::PluginCallBlock* gFMX_ExternCallPtr = nullptr;

short* gAppType = nullptr;
wchar_t* gErrorFlags = nullptr;
zkError* gError = nullptr;
zkGRAPH::zkFMPluginInterface* gZKGRAPHInterface = nullptr;
zkCurveFittingData* gCFData = nullptr;

namespace {

struct zkFunctionRow {
    unsigned short id;
    short minArgs;
    short maxArgs;
    bool hostTypeFlags;  // false: always kFunctionFlags
    zkplatform::ExternalFunction handler;
};

constexpr zkFunctionRow kFunctionTable[] = {
    {kFunctionSetLanguage, 1, 1, true, zkGR_SetLanguage},
    {kFunctionGetVersion, 1, 1, true, zkGR_GetVersion},
    {kFunctionDrawChart, 1, 10, true, zkGR_DrawChart},
    {kFunctionGetErrorMessage, 1, 1, true, zkGR_GetErrorMessage},
    {kFunctionGetCFValue, 4, 5, true, zkGR_GetCFValue},
    {kFunctionGetMouse, 1, 1, false, zkGR_GetMouse},
    {kFunctionVersionAutoUpdate, 0, 0, true, zkGR_VersionAutoUpdate},
};

constexpr std::size_t kStringBufferSize = 1024;

// The options text is asked for under its own id but kept under key 1.
unsigned long stringKey(unsigned long stringId)
{
    return stringId == zkPluginTexts::kOptionsStringID ? zkPluginTexts::kOptionsKey : stringId;
}

zkplatform::TypeCode pluginId() { return zkplatform::TypeCode('z', 'k', 'G', 'R'); }

zkplatform::CalcEnv hostEnvironment()
{
    return zkplatform::CalcEnv(gFMX_ExternCallPtr ? gFMX_ExternCallPtr->host : nullptr);
}

void setErrorFlags(wchar_t const* text)
{
    std::size_t n = 0;
    for (; text[n] && n + 1 < kErrorFlagsSize; ++n)
        gErrorFlags[n] = text[n];
    gErrorFlags[n] = 0;
}

zkplatform::HostServices const* hostServices()
{
    return gFMX_ExternCallPtr ? gFMX_ExternCallPtr->host : nullptr;
}

// The alert sound goes to the host, which alone can make one.
void forwardBeep(short duration)
{
    zkplatform::HostServices const* host = hostServices();
    if (host && host->beep)
        host->beep(host->context, duration);
}

// So does the mouse: the host alone knows its windows and the screen.
bool forwardWindowMouse(zkplatform::WindowMouse& where)
{
    zkplatform::HostServices const* host = hostServices();
    return host && host->windowMouse && host->windowMouse(host->context, where.h, where.v);
}

// The preferences window is the host's: the plug-in draws its content into the pixels the
// host hands over.
int drawModalWindow(void* user, uint8_t* rgba, int bytesPerRow)
{
    auto const* window = static_cast<zkplatform::ModalWindow const*>(user);
    auto const space = zkplatform::DrawColorSpace::named(zkplatform::ColorSpaceName::GenericRGB);
    auto canvas = zkplatform::BitmapCanvas::create(rgba, std::size_t(window->width), std::size_t(window->height),
                                                   std::size_t(bytesPerRow), space ? &*space : nullptr);
    if (!canvas || !window->draw)
        return zkplatform::kDrawParamError;
    int const status = window->draw(canvas.get());
    canvas->flush();
    return status;
}

int forwardModalWindow(zkplatform::ModalWindow const& window)
{
    zkplatform::HostServices const* host = hostServices();
    if (!host || !host->preferences)
        return 0;  // a host without windows: nothing to show
    return host->preferences(host->context, window.name.c_str(), window.width, window.height, drawModalWindow,
                             const_cast<zkplatform::ModalWindow*>(&window));
}

zkplatform::ScreenMouse forwardScreenMouse()
{
    zkplatform::ScreenMouse where;
    zkplatform::HostServices const* host = hostServices();
    if (host && host->screenMouse)
        host->screenMouse(host->context, where.x, where.y);
    return where;
}

void handleCall(zkplatform::PluginCallBlock* block)
{
    switch (block->whichCall) {
    case zkplatform::kCallInit: {
        if (!zkPluginGlobalsReady())
            zkCreatePluginGlobals();
        *gAppType = short(block->parm1);
        zkplatform::setBeepHook(forwardBeep);
        zkplatform::setWindowMouseHook(forwardWindowMouse);
        zkplatform::setScreenMouseHook(forwardScreenMouse);
        zkplatform::setModalWindowHook(forwardModalWindow);
        block->result = Do_PluginInit(block->extnVersion);
        Do_PluginGetFMApplicationInfo(block->parm1, uintptr_t(block->parm2));
        // The host loads the plug-in long before its first drawing: the fonts are looked
        // up by then.
        if (block->result == kInitAccepted)
            zkplatform::prepareFontCatalog();
        break;
    }
    case zkplatform::kCallShutdown:
        zkplatform::awaitFontCatalog();
        UnRegisterExternalFunctions();
        Shutdown();
        zkplatform::setBeepHook(nullptr);
        zkplatform::setWindowMouseHook(nullptr);
        zkplatform::setScreenMouseHook(nullptr);
        zkplatform::setModalWindowHook(nullptr);
        // The PDF picture worker ends with the plug-in, reaped here rather than left to the
        // system, which may take a second or more to reap what outlives its parent.
        zkplatform::endPdfPictureWorker();
        break;
    case zkplatform::kCallPreferences:
        Do_PluginPrefs();
        break;
    case zkplatform::kCallGetString: {
        zkAutoPointer(stringKey(block->parm1), reinterpret_cast<uint16_t*>(block->result),
                      long(block->parm3));
        break;
    }
    default:
        break;
    }
}

// Creates the globals when the module is loaded, before the host's first call, and starts the
// threads pictures are drawn on, which make their thread-local data while the host goes on.
struct zkPluginGlobalsLoader {
    zkPluginGlobalsLoader()
    {
        try {
            zkCreatePluginGlobals();
        } catch (...) {
            // Left absent: every call then answers as uninitialised.
        }
        try {
            zkplatform::startDrawingThreads();
        } catch (...) {
            // None started: a drawing does its work on its own thread.
        }
    }
} const gPluginGlobalsLoader;

} // namespace

bool zkPluginGlobalsReady()
{
    return gAppType && gErrorFlags && gError && gZKGRAPHInterface && gCFData;
}

void zkCreatePluginGlobals()
{
    Shutdown();
    gAppType = new short(0);
    gErrorFlags = new wchar_t[kErrorFlagsSize]();
    gError = new zkError();
    gZKGRAPHInterface = new zkGRAPH::zkFMPluginInterface();
    gCFData = new zkCurveFittingData();
}

extern "C" void FMExternCallProc(zkplatform::PluginCallBlock* block)
{
    if (!block)
        return;
    gFMX_ExternCallPtr = block;
    try {
        handleCall(block);
    } catch (...) {
        // Nothing may unwind into the host; the result stays as it was.
    }
}

long Do_PluginInit(short extensionVersion)
{
    if (!zkPluginGlobalsReady())
        return kInitRefused;
    if (extensionVersion < kMinExtensionVersion || extensionVersion > kMaxExtensionVersion)
        return kInitRefused;
    setErrorFlags(kDefaultErrorFlags);
    // A refused registration has undone the others: the plug-in cannot work.
    return RegisterExternalFunctions() ? kInitAccepted : kInitRefused;
}

void Do_PluginGetFMApplicationInfo(unsigned char applicationType, uintptr_t versionText)
{
    if (!gZKGRAPHInterface)
        return;
    zkplatform::HostText text;
    text.assignUnicode(reinterpret_cast<uint16_t const*>(versionText));
    gZKGRAPHInterface->setID(applicationType);
    gZKGRAPHInterface->setFMV(zkTextAutoPtrToWString(text, zkplatform::HostText::kEncodingNative));
}

long Startup()
{
    if (gErrorFlags)
        setErrorFlags(kDefaultErrorFlags);
    return 1;
}

void Shutdown()
{
    delete gAppType;
    gAppType = nullptr;
    delete[] gErrorFlags;
    gErrorFlags = nullptr;
    delete gError;
    gError = nullptr;
    delete gZKGRAPHInterface;
    gZKGRAPHInterface = nullptr;
    delete gCFData;
    gCFData = nullptr;
}

void Do_PluginShutdown()
{
    UnRegisterExternalFunctions();
    Shutdown();
    zkplatform::endPdfPictureWorker();
}

void Do_PluginIdle(unsigned char) {}
void SafeIdle() {}
void SemiSafeIdle(unsigned char) {}
void UnsafeIdle() {}

long RegisterExternalFunctions()
{
    short const appType = gAppType ? *gAppType : 0;
    unsigned long const flags = (appType == 3 || appType == 4) ? kFunctionFlagsServer : kFunctionFlags;
    for (std::size_t i = 0; i < std::size(kFunctionTable); ++i) {
        zkFunctionRow const& row = kFunctionTable[i];
        short const err = RegisterExternalFunction(row.id, row.minArgs, row.maxArgs,
                                                   row.hostTypeFlags ? flags : kFunctionFlags,
                                                   row.handler);
        if (err != 0) {
            while (i-- > 0)
                UnRegisterExternalFunction(kFunctionTable[i].id);
            return 0;
        }
    }
    return 1;
}

short RegisterExternalFunction(unsigned short functionId, short minArgs, short maxArgs,
                               unsigned long typeFlags, zkplatform::ExternalFunction handler)
{
    zkplatform::HostText name;
    zkplatform::HostText prototype;
    Do_GetString(zkPluginTexts::kPrototypeBase + functionId, name, true);
    Do_GetString(zkPluginTexts::kPrototypeBase + functionId, prototype, false);
    return hostEnvironment().registerExternalFunction(pluginId(), short(functionId), name, prototype,
                                                      minArgs, maxArgs, uint32_t(typeFlags), handler);
}

void UnRegisterExternalFunction(unsigned short functionId)
{
    hostEnvironment().unRegisterExternalFunction(pluginId(), short(functionId));
}

void UnRegisterExternalFunctions()
{
    std::vector<unsigned short> ids;
    for (zkFunctionRow const& row : kFunctionTable)
        ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    for (unsigned short id : ids)
        UnRegisterExternalFunction(id);
}

void Do_GetString(unsigned long stringId, zkplatform::HostText& text, bool nameOnly)
{
    uint16_t buffer[kStringBufferSize];
    buffer[0] = 0;  // a text that does not fit leaves the buffer unwritten
    zkAutoPointer(stringKey(stringId), buffer, long(kStringBufferSize));
    text.assignUnicode(buffer);
    if (!nameOnly)
        return;
    zkplatform::HostText open;
    open.assign("(", zkplatform::HostText::kEncodingNative);
    uint32_t const at = text.find(open, 0);
    if (at != zkplatform::HostText::kNotFound)
        text.deleteText(at, text.getSize() - at);
}

void zkAutoPointer(unsigned long key, uint16_t* buffer, long size)
{
    if (!buffer)
        return;
    std::u16string const units = zkUTF16::fromWide(zkPluginTexts::get(key));
    long const n = long(units.size());
    if (n >= size - 1)
        return;
    std::copy(units.begin(), units.end(), buffer);
    buffer[n] = 0;
}

void Do_PluginGetString(unsigned long stringId, unsigned long /*languageId*/, long size,
                        uint16_t* buffer)
{
    zkAutoPointer(stringKey(stringId), buffer, size);
}

long Sub_OSXLoadString(unsigned long /*stringId*/, uint16_t* buffer, long size)
{
    // The bundle carries no table of localized strings, so every lookup misses.
    if (!buffer || size < 2)
        return 0;
    return 0;
}

void zkRecordPluginFault(short code, wchar_t const* location) noexcept
{
    if (!gError)
        return;
    // The location's text takes memory, which may be what ran out: the code is kept without it.
    try {
        gError->set(code, std::wstring(location));
    } catch (...) {
        gError->set(code);
    }
}
