#pragma once
// Plays the database host for one plug-in module: loads it, keeps the call block alive from
// init to shutdown, holds the external functions the module registers and calls them.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <zkplatform/fmx.h>

#include "HostCalculator.h"

class HostRegistry {
public:
    struct Function {
        zkplatform::TypeCode pluginId;
        short id = 0;
        std::string name;
        std::string prototype;
        short minArgs = 0;
        short maxArgs = 0;
        uint32_t typeFlags = 0;
        zkplatform::ExternalFunction handler = nullptr;
    };

    struct Settings {
        int16_t extensionVersion = 80;
        uint8_t applicationType = 1;
        std::set<short> refusedIds;  // registrations of these function ids are declined
    };

    explicit HostRegistry(HostCalculator& calculator);
    ~HostRegistry();  // shuts the module down if it still runs
    HostRegistry(HostRegistry const&) = delete;
    HostRegistry& operator=(HostRegistry const&) = delete;

    // Loads the module and finds its entry; false with a reason otherwise.
    bool load(std::string const& modulePath, std::string& reason);
    // The init call; answers the module's result (51: ready).
    long init(Settings const& settings);
    // A plug-in string into a buffer of `size` units, read up to its first zero.
    zkplatform::HostText getString(uint8_t id, uint32_t size);
    // The module of the host's windows (zkgraph_windows.so), loaded when the plug-in first
    // shows a window.
    void setWindowsModule(std::string const& path) { mWindowsModule = path; }
    // The preferences call. The window the plug-in shows opens through the windows module and
    // stays until clicked; with a picture path it is saved as a PNG picture instead, once it
    // is on its screen, and closed (drawn straight into the picture when the windows module
    // cannot be loaded). Answers the status of showing it (0: shown) and, in `shown`, whether
    // the plug-in showed one.
    int showPreferences(std::string const& picturePath, bool& shown);
    // What showing the plug-in's window last answered, which the plug-in does not pass on: 0
    // when it was shown (and its picture saved), and why a picture could not be saved (empty
    // where nothing tells why).
    int preferencesWindowStatus() const { return mPrefsWindowStatus; }
    std::string const& preferencesRefusal() const { return mPrefsReason; }
    // The shutdown call, then unloading. Afterwards warnings() says whether functions stayed.
    void shutdown();

    Function const* find(std::string const& name) const;
    std::vector<Function> const& functions() const { return mFunctions; }
    // Calls the handler; exceptions are the caller's to catch.
    short call(Function const& function, zkplatform::HostDataList const& args,
               zkplatform::HostData& result) const;
    std::vector<std::string> const& warnings() const { return mWarnings; }
    std::string const& bundleFolder() const { return mBundleFolder; }

private:
    static short registerFunction(void* context, zkplatform::TypeCode pluginId, short functionId,
                                  zkplatform::HostText const& name,
                                  zkplatform::HostText const& prototype, short minArgs,
                                  short maxArgs, uint32_t typeFlags,
                                  zkplatform::ExternalFunction handler);
    static short unregisterFunction(void* context, zkplatform::TypeCode pluginId, short functionId);
    static short evaluate(void* context, zkplatform::HostText const& expression,
                          zkplatform::HostData& result);
    static void beep(void* context, short duration);
    static bool windowMouse(void* context, int16_t& h, int16_t& v);
    static void screenMouse(void* context, double& x, double& y);
    static int preferences(void* context, char const* name, int width, int height,
                           int (*draw)(void* user, uint8_t* rgba, int bytesPerRow), void* user);

    void send(uint8_t whichCall);

    HostCalculator& mCalculator;
    void* mModule = nullptr;
    zkplatform::PluginEntry mEntry = nullptr;
    zkplatform::HostServices mServices;
    zkplatform::PluginCallBlock mBlock;
    std::u16string mVersionText;
    std::string mBundleFolder;
    std::set<short> mRefusedIds;
    std::string mPrefsPicture;
    std::string mWindowsModule;
    void* mWindows = nullptr;
    bool mPrefsShown = false;
    int mPrefsWindowStatus = 0;
    std::string mPrefsReason;
    std::vector<Function> mFunctions;
    std::vector<std::string> mWarnings;
};
