#ifndef ZK_PREFERENCES_H
#define ZK_PREFERENCES_H

#include <memory>

namespace zkplatform {
class DrawCanvas;
class DrawImage;
}

// The plug-in's preferences window: a picture from the plug-in's own Resources folder with
// three lines of text over it, shown modal for the host until the user clicks into it. It
// reads nothing and changes no setting.

// The host's preferences call.
void Do_PluginPrefs();
// Shows the window and returns once it is gone.
void Preferences();
// Draws the window's content (origin bottom left, y up); answers a status of the canvas.
int zkPrefsDialog_MacProc(zkplatform::DrawCanvas& canvas);
// The picture of the window, read anew on every call; null when it cannot be found or read.
std::unique_ptr<zkplatform::DrawImage> getPrefsImage();

// The window's size in pixels.
inline constexpr int kPrefsWindowWidth = 460;
inline constexpr int kPrefsWindowHeight = 230;

#endif
