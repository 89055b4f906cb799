#ifndef ZKPDFVIEWERPREFERENCES_H
#define ZKPDFVIEWERPREFERENCES_H

#include "zkString_v3.h"

namespace zkGRAPH {

// The viewer preferences of the catalog: six flags, all off until set.
class zkPDFViewerPreferences {
public:
    zkPDFViewerPreferences() = default;

    void setHideToolbar(bool on) { mHideToolbar = on; }
    void setHideMenubar(bool on) { mHideMenubar = on; }
    void setHideWindowsUI(bool on) { mHideWindowsUI = on; }
    void setFitWindow(bool on) { mFitWindow = on; }
    void setCenterWindow(bool on) { mCenterWindow = on; }
    void setDisplayDocTitle(bool on) { mDisplayDocTitle = on; }

    // Empty when no flag is set; else the /ViewerPreferences entry with its line end.
    zkString_v3 getData() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mHideToolbar = false;
    bool mHideMenubar = false;
    bool mHideWindowsUI = false;
    bool mFitWindow = false;
    bool mCenterWindow = false;
    bool mDisplayDocTitle = false;
};

} // namespace zkGRAPH

#endif
