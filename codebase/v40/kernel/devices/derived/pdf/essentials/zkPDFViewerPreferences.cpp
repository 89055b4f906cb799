/*
 * Turns six viewer flags into the catalog's /ViewerPreferences entry. Flags that are off are left
 * out, since PDF readers take a missing one as false, and with none set the whole entry
 * disappears.
 */
#include "zkPDFViewerPreferences.h"

#include "zkPDFConstants.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"

namespace zkGRAPH {

namespace {
constexpr char const* kPDFViewerPreferencesSourceName = "zkPDFViewerPreferences";
}

zkString_v3 zkPDFViewerPreferences::getData() const
{
    // The leading space in each text separates it from whatever precedes it, so any subset can be
    // joined directly. A new flag needs a row here and a line in serialize.
    struct Entry {
        bool on;
        char const* text;
    } const entries[] = {
        {mHideToolbar, " /HideToolbar true"},     {mHideMenubar, " /HideMenubar true"},
        {mHideWindowsUI, " /HideWindowUI true"},  {mFitWindow, " /FitWindow true"},
        {mCenterWindow, " /CenterWindow true"},   {mDisplayDocTitle, " /DisplayDocTitle true"},
    };
    zkStreamStringOut out;
    for (auto const& entry : entries) {
        if (entry.on)
            out << entry.text;
    }
    // Nothing was collected, so no empty dictionary is written. With mFitWindow alone the result
    // is /ViewerPreferences << /FitWindow true >> and a line end.
    if (out.getSize() == 0)
        return zkString_v3();
    zkStreamStringOut data;
    data << "/ViewerPreferences <<" << out.getString() << " >>" << zkPDFConstants::kEndOfLine;
    return data.getString();
}

zkString_v3 zkPDFViewerPreferences::serialize(long target, long what, long levels, long indent,
                                              zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, kPDFViewerPreferencesSourceName);
    // Unlike getData, this lists the flags that are off as well.
    if (writer.doAddVariables()) {
        writer.addVariable(out, "tBool", "mHideToolbar", mHideToolbar);
        writer.addVariable(out, "tBool", "mHideMenubar", mHideMenubar);
        writer.addVariable(out, "tBool", "mHideWindowsUI", mHideWindowsUI);
        writer.addVariable(out, "tBool", "mFitWindow", mFitWindow);
        writer.addVariable(out, "tBool", "mCenterWindow", mCenterWindow);
        writer.addVariable(out, "tBool", "mDisplayDocTitle", mDisplayDocTitle);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
