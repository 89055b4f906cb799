#pragma once
// The host's calculator: a fixed table of the calculations the plug-in asks for. It runs
// nothing else: any other expression fails with one error code.
#include <cstdint>
#include <optional>
#include <string>

#include <zkplatform/fmx.h>

class HostCalculator {
public:
    struct Window {
        double left = 0;
        double top = 0;
        double zoomLevel = 100;
        double height = 600;
        double contentHeight = 560;
    };

    // Where the mouse is on the screen, in pixels. The front window's content starts
    // kTitleHeight pixels below the window's top.
    struct Mouse {
        double x = 0;
        double y = 0;
    };
    static constexpr double kTitleHeight = 44;

    // The database file whose path the plug-in asks for; empty: the path is unknown.
    void setDatabasePath(std::string const& path) { mDatabasePath = path; }
    // Whether the plug-in can be told the database's folder: the host's texts are Unicode, and
    // a folder named by bytes that are no UTF-8 (below its volume, or the volume root for a
    // database directly in it) would reach the plug-in with U+FFFD in their place, the name of
    // another folder. True without a database or below no volume, where no folder is told.
    bool databaseFolderIsText() const;
    void setVersion(std::string const& version) { mVersion = version; }
    void setWindow(Window const& window) { mWindow = window; }
    // No front window: the window calculations fail and the window has no mouse position.
    void removeWindow() { mWindow.reset(); }
    void setMouse(Mouse const& mouse) { mMouse = mouse; }
    Mouse const& getMouse() const { return mMouse; }
    // The mouse in the front window's content, in whole pixels; false without a window.
    bool windowMouse(int16_t& h, int16_t& v) const;
    std::string const& getVersion() const { return mVersion; }

    short evaluate(zkplatform::HostText const& expression, zkplatform::HostData& result) const;

private:
    std::string mDatabasePath;
    std::string mVersion = "Pro 12.0";
    std::optional<Window> mWindow = Window{};
    Mouse mMouse;
};
