#pragma once
// The host's calculator: a fixed table of the calculations the plug-in asks for. It runs
// nothing else: any other expression fails with one error code.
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

    // The database file whose path the plug-in asks for; empty: the path is unknown.
    void setDatabasePath(std::string const& path) { mDatabasePath = path; }
    void setVersion(std::string const& version) { mVersion = version; }
    void setWindow(Window const& window) { mWindow = window; }
    std::string const& getVersion() const { return mVersion; }

    short evaluate(zkplatform::HostText const& expression, zkplatform::HostData& result) const;

private:
    std::string mDatabasePath;
    std::string mVersion = "Pro 12.0";
    Window mWindow;
};
