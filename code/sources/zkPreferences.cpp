/*
 * Shows the preferences window and draws its content. Preferences() describes the window and
 * passes it to runModalWindow; the hook installed by the plug-in's entry forwards it to the host,
 * and the host's pixels come back wrapped in a canvas for zkPrefsDialog_MacProc. The picture is
 * optional, since the three lines of text are drawn without it too.
 */
#include "zkPreferences.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zkplatform/files.h>
#include <zkplatform/quartz_canvas.h>
#include <zkplatform/quartz_status.h>
#include <zkplatform/system.h>

#include "zkPluginTexts.h"
#include "zkString_OLD.h"

namespace {

// The window's texts, kept scrambled like every fixed text of the plug-in.
constexpr auto kWindowName = zkScramble(L"zkGRAPH preferences.");
constexpr auto kPictureName = zkScramble(L"PrefsPanel");
constexpr auto kPictureType = zkScramble(L"png");
constexpr auto kFontName = zkScramble(L"Geneva");
constexpr auto kFirstLine = zkScramble(L"zkGRAPH v3");
constexpr auto kVersionWord = zkScramble(L"version ");
constexpr auto kThirdLine = zkScramble(L"Click here to close the window");

constexpr double kFontSize = 10;

// The handler of the window's events; set before the window is made.
int (*gDialogUPP)(zkplatform::DrawCanvas&) = nullptr;

// A template because the length is part of a scrambled text's type, so texts of different lengths
// share no common type.
template <class Scrambled>
std::string narrowText(Scrambled const& text)
{
    return zkString_OLD::wstringToString(text.restore());
}

int showLine(zkplatform::DrawCanvas& canvas, std::string const& line, double x, double y, float grey)
{
    // The font is selected anew for each line, so no line depends on what was drawn before it. If
    // that fails, the line is skipped and the status returned.
    int const status = canvas.selectFont(narrowText(kFontName), kFontSize, zkplatform::TextEncoding::MacRoman);
    if (status != zkplatform::kDrawOK)
        return status;
    canvas.setFillRGBA(grey, grey, grey, 1);
    return canvas.showTextAtPoint(x, y, line);
}

} // namespace

std::unique_ptr<zkplatform::DrawImage> getPrefsImage()
{
    std::string const path = zkplatform::resourcePath(narrowText(kPictureName), narrowText(kPictureType));
    if (path.empty())
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> const bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that cannot be opened also yields no bytes, so this one test covers both a missing
    // and an empty file.
    if (bytes.empty())
        return nullptr;
    return zkplatform::DrawImage::createFromEncoded(bytes.data(), bytes.size(), zkplatform::DrawImage::Encoding::PNG,
                                                    false);
}

int zkPrefsDialog_MacProc(zkplatform::DrawCanvas& canvas)
{
    // The picture has to come first, or it would cover the text. It is drawn at its own size from
    // the bottom left corner, not scaled to the window.
    if (auto const image = getPrefsImage())
        canvas.drawImage(*image, zkplatform::DrawRect{0, 0, double(image->width()), double(image->height())});
    std::string const second = narrowText(kVersionWord) + zkString_OLD::wstringToString(zkPluginTexts::versionNumber());
    // Each line is attempted even if an earlier one failed, and the first failure is what gets
    // returned: if the second and third lines fail, the answer is the second's status.
    int status = showLine(canvas, narrowText(kFirstLine), 300, 216, 1);
    int const next = showLine(canvas, second, 22, 15, 1);
    int const last = showLine(canvas, narrowText(kThirdLine), 295, 13, 0);
    if (status == zkplatform::kDrawOK)
        status = next;
    return status == zkplatform::kDrawOK ? last : status;
}

void Preferences()
{
    // Must be set before the window runs, because the lambda below captures nothing and reaches
    // the drawing routine through this pointer.
    gDialogUPP = zkPrefsDialog_MacProc;
    zkplatform::ModalWindow window;
    window.name = narrowText(kWindowName);
    window.width = kPrefsWindowWidth;
    window.height = kPrefsWindowHeight;
    window.draw = [](void* context) {
        return context ? gDialogUPP(*static_cast<zkplatform::DrawCanvas*>(context)) : zkplatform::kDrawParamError;
    };
    zkplatform::runModalWindow(window);
}

void Do_PluginPrefs()
{
    Preferences();
}
