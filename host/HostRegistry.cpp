#include "HostRegistry.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

#include <zkplatform/excerpt.h>
#include <zkplatform/imageio.h>
#include <zkplatform/system.h>

HostRegistry::HostRegistry(HostCalculator& calculator) : mCalculator(calculator)
{
    mServices.context = this;
    mServices.registerFunction = registerFunction;
    mServices.unregisterFunction = unregisterFunction;
    mServices.evaluate = evaluate;
    mServices.beep = beep;
    mServices.windowMouse = windowMouse;
    mServices.screenMouse = screenMouse;
    mServices.preferences = preferences;
    mBlock.host = &mServices;
}

HostRegistry::~HostRegistry()
{
    shutdown();
}

bool HostRegistry::load(std::string const& modulePath, std::string& reason)
{
    // The module stays mapped after shutdown: the drawing libraries under it (fontconfig,
    // FreeType, cairo) keep caches for the life of the process, and unmapping them would lose
    // those caches on every unload and load again. Its calls into its libraries are bound as
    // they are first made: a drawing call makes a few hundred of the thousands the module and
    // the libraries under it could make, and binding all of them at load cost a fresh process
    // about 2 M instructions. The module is linked with --no-undefined, so a missing symbol
    // still shows when it is built, not at the first call.
    mModule = dlopen(modulePath.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!mModule) {
        // The loader names the module first, as it was given ("<path>: <why>"); the name is
        // outside text and cut as every message cuts it.
        char const* error = dlerror();
        std::string const said = error ? error : "";
        if (said.rfind(modulePath + ":", 0) == 0)
            reason = zkplatform::excerptEnds(modulePath) + said.substr(modulePath.size());
        else
            reason = said.empty() ? "cannot load " + zkplatform::excerptEnds(modulePath) : said;
        return false;
    }
    mEntry = reinterpret_cast<zkplatform::PluginEntry>(dlsym(mModule, "FMExternCallProc"));
    if (!mEntry) {
        reason = zkplatform::excerptEnds(modulePath) + " has no entry FMExternCallProc";
        dlclose(mModule);
        mModule = nullptr;
        return false;
    }
    std::error_code ec;
    mBundleFolder = std::filesystem::absolute(modulePath, ec).parent_path().string();
    mBlock.bundleFolder = mBundleFolder.c_str();
    return true;
}

void HostRegistry::send(uint8_t whichCall)
{
    mBlock.whichCall = whichCall;
    mEntry(&mBlock);
}

long HostRegistry::init(Settings const& settings)
{
    if (!mEntry)
        return -1;
    mRefusedIds = settings.refusedIds;
    zkplatform::HostText version = zkplatform::HostText::fromUTF8(mCalculator.getVersion());
    mVersionText = version.units();
    mBlock.extnVersion = settings.extensionVersion;
    mBlock.parm1 = settings.applicationType;
    mBlock.parm2 = reinterpret_cast<intptr_t>(mVersionText.c_str());
    mBlock.parm3 = 0;
    mBlock.result = 0;
    send(zkplatform::kCallInit);
    return long(mBlock.result);
}

zkplatform::HostText HostRegistry::getString(uint8_t id, uint32_t size)
{
    if (!mEntry || size == 0)
        return zkplatform::HostText();
    // Unit 0 is zero, the rest a sentinel, so an unwritten buffer reads as the empty text.
    std::vector<uint16_t> buffer(size, 0xFFFF);
    buffer[0] = 0;
    mBlock.parm1 = id;
    mBlock.parm2 = 0;
    mBlock.parm3 = intptr_t(size);
    mBlock.result = reinterpret_cast<intptr_t>(buffer.data());
    send(zkplatform::kCallGetString);
    mBlock.result = 0;
    std::u16string units;
    for (uint16_t unit : buffer) {
        if (unit == 0)
            break;
        units += char16_t(unit);
    }
    return zkplatform::HostText(units);
}

void HostRegistry::shutdown()
{
    if (!mModule)
        return;
    if (mEntry)
        send(zkplatform::kCallShutdown);
    if (!mFunctions.empty())
        mWarnings.push_back(std::to_string(mFunctions.size()) +
                            " function(s) still registered after shutdown");
    mFunctions.clear();
    dlclose(mModule);
    mModule = nullptr;
    mEntry = nullptr;
}

HostRegistry::Function const* HostRegistry::find(std::string const& name) const
{
    for (Function const& function : mFunctions)
        if (function.name == name)
            return &function;
    return nullptr;
}

short HostRegistry::call(Function const& function, zkplatform::HostDataList const& args,
                         zkplatform::HostData& result) const
{
    zkplatform::CalcEnv env(&mServices);
    return function.handler(function.id, env, args, result);
}

short HostRegistry::registerFunction(void* context, zkplatform::TypeCode pluginId, short functionId,
                                     zkplatform::HostText const& name,
                                     zkplatform::HostText const& prototype, short minArgs,
                                     short maxArgs, uint32_t typeFlags,
                                     zkplatform::ExternalFunction handler)
{
    auto* self = static_cast<HostRegistry*>(context);
    if (self->mRefusedIds.count(functionId))
        return zkplatform::kHostRefusedFunction;
    for (Function const& held : self->mFunctions)
        if (held.pluginId == pluginId && held.id == functionId)
            return zkplatform::kHostDuplicateFunction;
    self->mFunctions.push_back(Function{pluginId, functionId, name.toUTF8(), prototype.toUTF8(),
                                        minArgs, maxArgs, typeFlags, handler});
    return zkplatform::kHostNoError;
}

short HostRegistry::unregisterFunction(void* context, zkplatform::TypeCode pluginId, short functionId)
{
    auto* self = static_cast<HostRegistry*>(context);
    auto held = std::find_if(self->mFunctions.begin(), self->mFunctions.end(),
                             [&](Function const& f) { return f.pluginId == pluginId && f.id == functionId; });
    if (held == self->mFunctions.end())
        return zkplatform::kHostNoError;  // ids it does not hold are ignored
    self->mFunctions.erase(held);
    return zkplatform::kHostNoError;
}

short HostRegistry::evaluate(void* context, zkplatform::HostText const& expression,
                             zkplatform::HostData& result)
{
    return static_cast<HostRegistry*>(context)->mCalculator.evaluate(expression, result);
}

void HostRegistry::beep(void*, short duration)
{
    zkplatform::beep(duration);
}

bool HostRegistry::windowMouse(void* context, int16_t& h, int16_t& v)
{
    return static_cast<HostRegistry*>(context)->mCalculator.windowMouse(h, v);
}

void HostRegistry::screenMouse(void* context, double& x, double& y)
{
    HostCalculator::Mouse const& mouse = static_cast<HostRegistry*>(context)->mCalculator.getMouse();
    x = mouse.x;
    y = mouse.y;
}

int HostRegistry::showPreferences(std::string const& picturePath, bool& shown)
{
    mPrefsPicture = picturePath;
    mPrefsShown = false;
    mPrefsWindowStatus = 0;
    mPrefsReason.clear();
    mBlock.result = 0;
    if (mEntry)
        send(zkplatform::kCallPreferences);
    shown = mPrefsShown;
    return int(mBlock.result);
}

int HostRegistry::preferences(void* context, char const* name, int width, int height,
                              int (*draw)(void* user, uint8_t* rgba, int bytesPerRow), void* user)
{
    auto* self = static_cast<HostRegistry*>(context);
    self->mPrefsShown = true;
    using ShowWindow = int (*)(char const*, int, int, int (*)(void*, uint8_t*, int), void*, char const*, char*, int);
    if (!self->mWindows && !self->mWindowsModule.empty())
        self->mWindows = dlopen(self->mWindowsModule.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (self->mWindows) {
        if (auto show = reinterpret_cast<ShowWindow>(dlsym(self->mWindows, "zkgraphShowModalWindow"))) {
            char reason[512] = {};
            self->mPrefsWindowStatus =
                show(name, width, height, draw, user, self->mPrefsPicture.c_str(), reason, int(sizeof reason));
            self->mPrefsReason = reason;
            return self->mPrefsWindowStatus;
        }
    }
    if (self->mPrefsPicture.empty() || width <= 0 || height <= 0 || !draw)
        return 0;
    // The window's own ground, white, under the plug-in's content.
    zkplatform::RgbaImage window;
    window.width = width;
    window.height = height;
    window.pixels.assign(std::size_t(width) * std::size_t(height) * 4, 255);
    int const status = draw(user, window.pixels.data(), int(window.rowBytes()));
    if (status != 0)
        return self->mPrefsWindowStatus = status;
    return self->mPrefsWindowStatus = zkplatform::encodeImageFile(window, zkplatform::kTypePNG, self->mPrefsPicture);
}
