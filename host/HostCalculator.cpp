/*
 * Answers the plug-in's calculations by comparing the expression's text with known ones and
 * filling the result from the stored database path, version and window. The path is turned into
 * the host's volume form first, and databaseFolderIsText checks that same form, so both agree on
 * what the plug-in would be told. Window answers depend on a front window being set; without one
 * they fail like an unknown expression.
 */
#include "HostCalculator.h"

#include <filesystem>
#include <string_view>

#include <zkplatform/files.h>
#include <zkplatform/fmx_calculations.h>
#include <zkplatform/utf.h>

namespace {

// Keeps one char for each wide character, which is exact only for ASCII text such as the
// expressions compared here.
std::string narrow(wchar_t const* text)
{
    std::string out;
    for (; *text; ++text)
        out += char(*text);
    return out;
}

void setText(zkplatform::HostData& result, std::string const& text)
{
    result.setAsText(zkplatform::HostText::fromUTF8(text), zkplatform::HostLocale(),
                     zkplatform::HostData::kNativeText);
}

void setNumber(zkplatform::HostData& result, double value)
{
    zkplatform::HostFixed number;
    number.assignDouble(value);
    result.setAsNumber(number, zkplatform::HostData::kNativeNumber);
}

bool isWindowCalculation(std::string const& e)
{
    namespace calc = zkplatform::calculations;
    // Any calculation whose branch in evaluate reads mWindow has to be listed here, or it would
    // dereference an empty optional when there is no window.
    for (wchar_t const* c : {calc::kWindowLeft, calc::kWindowTop, calc::kWindowZoomLevel, calc::kWindowHeight,
                             calc::kWindowContentHeight, calc::kStatusAreaState, calc::kLayoutViewState,
                             calc::kTextRulerVisible})
        if (e == narrow(c))
            return true;
    return false;
}

// The database as the host names it: "file:/" and its volume path, so that the plug-in finds
// its folder below the volume root. A database below no volume has no such name.
bool databaseLocation(std::string const& database, std::string& location)
{
    std::error_code ec;
    // A relative path is taken from the current directory. The error_code form reports failure
    // through ec instead of throwing, and the normalising drops "." and ".." by text alone,
    // without following links.
    std::filesystem::path const absolute = std::filesystem::absolute(database, ec).lexically_normal();
    std::string volumePath;
    if (ec || zkplatform::volumePathOf(absolute.string(), volumePath) != zkplatform::kFileNoError)
        return false;
    location = "file:/" + volumePath;
    return true;
}

} // namespace

bool HostCalculator::databaseFolderIsText() const
{
    std::string location;
    if (mDatabasePath.empty() || !databaseLocation(mDatabasePath, location))
        return true;
    // A database directly in the volume root has the root itself for its folder.
    std::string const root = zkplatform::folderOfDocumentInRoot(location);
    // With no folder below the root, the location is cut before its last slash, which leaves the
    // volume root to be checked.
    return zkplatform::isUtf8(root.empty() ? std::string_view(location).substr(0, location.rfind('/')) : root);
}

bool HostCalculator::windowMouse(int16_t& h, int16_t& v) const
{
    // Without a window h and v are left untouched, so the caller must test the return value before
    // using them.
    if (!mWindow)
        return false;
    h = int16_t(long(mMouse.x - mWindow->left));
    // The title height is taken off as well: a mouse at y 150 over a window with its top at 100
    // gives 6. The cast drops the fraction toward zero, and a mouse above the content gives a
    // negative number.
    v = int16_t(long(mMouse.y - mWindow->top - kTitleHeight));
    return true;
}

short HostCalculator::evaluate(zkplatform::HostText const& expression, zkplatform::HostData& result) const
{
    namespace calc = zkplatform::calculations;
    // The match is exact, so a difference in case or spacing makes the expression unknown. On
    // failure the result is not written.
    std::string const e = expression.toUTF8();
    if (e == narrow(calc::kFilePath)) {
        std::string location;
        if (mDatabasePath.empty() || !databaseLocation(mDatabasePath, location))
            return zkplatform::kHostUnknownCalculation;
        setText(result, location);
    } else if (e == narrow(calc::kSystemLanguage)) {
        setText(result, "English");
    } else if (e == narrow(calc::kApplicationVersion)) {
        setText(result, mVersion);
    } else if (e == narrow(calc::kSystemPlatform)) {
        setNumber(result, 1);
    } else if (e == narrow(calc::kSystemVersion)) {
        setText(result, "10.6.0");
    } else if (!mWindow && isWindowCalculation(e)) {
        // This test has to stand before the window branches, which read mWindow without checking
        // it.
        return zkplatform::kHostUnknownCalculation;
    } else if (e == narrow(calc::kWindowLeft)) {
        setNumber(result, mWindow->left);
    } else if (e == narrow(calc::kWindowTop)) {
        setNumber(result, mWindow->top);
    } else if (e == narrow(calc::kWindowZoomLevel)) {
        // Zoom goes out as text without its fraction, so 150.5 becomes "150", while the position
        // and height answers are numbers.
        setText(result, std::to_string(long(mWindow->zoomLevel)));
    } else if (e == narrow(calc::kWindowHeight)) {
        setNumber(result, mWindow->height);
    } else if (e == narrow(calc::kWindowContentHeight)) {
        setNumber(result, mWindow->contentHeight);
    } else if (e == narrow(calc::kStatusAreaState) || e == narrow(calc::kLayoutViewState) ||
               e == narrow(calc::kTextRulerVisible)) {
        setText(result, "0");
    } else {
        return zkplatform::kHostUnknownCalculation;
    }
    return zkplatform::kHostNoError;
}
