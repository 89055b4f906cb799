// The host's windows: the plug-in's preferences window, a modal dialog on the browser's
// widget library that shows the content the plug-in draws until the user clicks into it or
// closes it (its title bar's button, the window manager's keys). It is a module of its own,
// loaded only when the plug-in shows a window, so the host starts without the toolkit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>

#include <zkplatform/application.h>
#include <zkplatform/picture.h>
#include <zkplatform/system_reason.h>
#include <zkplatform/window.h>

namespace {

class ModalWindow : public zkplatform::Window {
public:
    std::function<void()> ended;
    bool Event_MouseDown(int, int) override
    {
        end();
        return true;
    }
    void Event_Close() override { end(); }

private:
    void end()
    {
        if (ended)
            ended();
    }
};

// Why the picture was not saved, in the host's English: the types it can be saved in where the
// name gives none, else the files layer's reason.
std::string refusedPictureReason(char const* path, zkplatform::Window::SaveFailure const& failure)
{
    if (!zkplatform::Window::canSaveScreenshotAs(path))
        return "the name must end in " + zkplatform::Window::screenshotExtensionsNamed(" or ");
    return zkplatform::refusedSaveReason(failure.status, failure.systemError, zkplatform::ReasonLanguage::English);
}

void copyReason(std::string const& reason, char* into, int size)
{
    if (!into || size < 1)
        return;
    std::size_t const length = std::min(reason.size(), std::size_t(size - 1));
    std::memcpy(into, reason.data(), length);
    into[length] = '\0';
}

} // namespace

// Shows the window `name` of width x height pixels, its content drawn by `draw` over white.
// With a picture path the window is saved as a picture in the type its extension names once it
// is on its screen, and closed (no screen needed); otherwise it waits for a click into it or
// for its closing. Answers 0 when shown, else the drawing's status or -1, with why a picture
// could not be saved in `reason` (of `reasonSize` bytes with its NUL; empty where nothing
// tells why).
extern "C" __attribute__((visibility("default"))) int zkgraphShowModalWindow(
    char const* name, int width, int height, int (*draw)(void* user, uint8_t* rgba, int bytesPerRow), void* user,
    char const* picturePath, char* reason, int reasonSize)
{
    copyReason("", reason, reasonSize);
    bool const toPicture = picturePath && *picturePath;
    if (!QApplication::instance()) {
        if (!zkplatform::GuiRuntime::hasDisplay()) {
            if (!toPicture)
                return 0;  // nowhere to show it: shown and clicked at once
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        }
        static int argc = 1;
        static char program[] = "zkgraph";
        static char* argv[] = {program, nullptr};
        // A status of 4, as for a window the plug-in could not show.
        static zkplatform::GuiRuntime* const runtime = new zkplatform::GuiRuntime(
            argc, argv, "zkgraph: the preferences window was not shown (there is no display to show it on)", 4);
        (void)runtime;
    }
    if (width < 1 || height < 1 || !draw)
        return -1;
    std::vector<uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4, 255);
    if (int const status = draw(user, pixels.data(), width * 4); status != 0)
        return status;
    std::unique_ptr<zkplatform::Picture> const content =
        zkplatform::Picture::fromPixels(pixels.data(), width, height, width * 4);
    ModalWindow window;
    window.setTitle(name ? name : "");
    window.setSize(width, height);
    window.setModalDialog(true);
    window.setBackdrop(content.get());
    window.show();
    if (toPicture) {
        zkplatform::Window::SaveFailure failure;
        bool const saved = window.saveScreenshot(picturePath, zkplatform::Window::kScreenshotTimeoutMs, failure);
        window.close();
        if (!saved)
            copyReason(refusedPictureReason(picturePath, failure), reason, reasonSize);
        return saved ? 0 : -1;
    }
    QEventLoop loop;
    window.ended = [&loop] { loop.quit(); };
    loop.exec();
    window.ended = nullptr;
    window.close();
    return 0;
}
