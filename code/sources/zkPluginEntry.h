#ifndef ZK_PLUGIN_ENTRY_H
#define ZK_PLUGIN_ENTRY_H

#include <cstdint>
#include <new>
#include <string>

#include <zkplatform/fmx.h>

#include "zkError.h"

class zkCurveFittingData;
namespace zkGRAPH {
class zkFMPluginInterface;
}

// The plug-in's entry and the state its external functions share between calls.

extern "C" __attribute__((visibility("default"))) void FMExternCallProc(
    zkplatform::PluginCallBlock* block);

// For a host's handler of a signal that ends the process: deletes the temporary files of the
// saves under way in the module, so that none stays beside its target. Async-signal-safe;
// the handler ends the process afterwards. The module's file layer is its own, so a host
// reaches its list only through this entry (found with dlsym).
extern "C" __attribute__((visibility("default"))) void zkGRAPHRemoveTemporaries() noexcept;

// The call block of the call in progress; the host keeps it alive from init to shutdown.
extern zkplatform::PluginCallBlock* gFMX_ExternCallPtr;

// Created when the module is loaded, freed (and nulled) by the shutdown call.
extern short* gAppType;
extern wchar_t* gErrorFlags;  // kErrorFlagsSize characters, zero-terminated
extern zkError* gError;
extern zkGRAPH::zkFMPluginInterface* gZKGRAPHInterface;
extern zkCurveFittingData* gCFData;

inline constexpr std::size_t kErrorFlagsSize = 64;
inline constexpr wchar_t kDefaultErrorFlags[] = L"103";

// Answers of the init call.
inline constexpr long kInitAccepted = 51;
inline constexpr long kInitRefused = -1;
inline constexpr int16_t kMinExtensionVersion = 50;
inline constexpr int16_t kMaxExtensionVersion = 255;

// Type flags of the registrations.
inline constexpr unsigned long kFunctionFlags = 0xFF00;
inline constexpr unsigned long kFunctionFlagsServer = 0xFF01;

// Codes of external functions that could not do their work: the plug-in's state is gone
// (after shutdown), or a failure was caught inside the function.
inline constexpr short kErrorPluginNotReady = 1250;
inline constexpr short kErrorPluginFault = 1251;

// Function ids.
enum : unsigned short {
    kFunctionSetLanguage = 0,
    kFunctionGetVersion = 1,
    kFunctionDrawChart = 3,
    kFunctionGetErrorMessage = 4,
    kFunctionGetCFValue = 5,
    kFunctionGetMouse = 6,
    kFunctionVersionAutoUpdate = 7,
};

bool zkPluginGlobalsReady();
void zkCreatePluginGlobals();

// Lifecycle.
long Do_PluginInit(short extensionVersion);
void Do_PluginGetFMApplicationInfo(unsigned char applicationType, uintptr_t versionText);
long Startup();
void Shutdown();
void Do_PluginShutdown();
void Do_PluginIdle(unsigned char idleLevel);
void SafeIdle();
void SemiSafeIdle(unsigned char idleLevel);
void UnsafeIdle();

// Registration.
long RegisterExternalFunctions();
short RegisterExternalFunction(unsigned short functionId, short minArgs, short maxArgs,
                               unsigned long typeFlags, zkplatform::ExternalFunction handler);
void UnRegisterExternalFunction(unsigned short functionId);
void UnRegisterExternalFunctions();

// Plug-in strings.
void Do_GetString(unsigned long stringId, zkplatform::HostText& text, bool nameOnly);
void zkAutoPointer(unsigned long key, uint16_t* buffer, long size);
void Do_PluginGetString(unsigned long stringId, unsigned long languageId, long size,
                        uint16_t* buffer);
long Sub_OSXLoadString(unsigned long stringId, uint16_t* buffer, long size);

// Runs an external function's body so that no exception leaves it: a failure caught here
// becomes the last error (out of memory, or an unknown error) and the code
// kErrorPluginFault; the result value is left as the body left it.
void zkRecordPluginFault(short code, wchar_t const* location) noexcept;
template <class Body>
short zkGuardedCall(wchar_t const* location, Body&& body) noexcept
{
    if (!zkPluginGlobalsReady())
        return kErrorPluginNotReady;
    try {
        return body();
    } catch (std::bad_alloc const&) {
        zkRecordPluginFault(zkError::kOutOfMemory, location);
    } catch (...) {
        zkRecordPluginFault(zkError::kUnknownError, location);
    }
    return kErrorPluginFault;
}

#endif
