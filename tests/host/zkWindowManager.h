/*
 * Forks a child that becomes openbox, then polls the display from the parent until a window owns
 * the WM_S0 selection, the child ends or twenty seconds pass. The constructor does all of this
 * before it returns, so the answer of ready() is settled from then on. The child's process id ties
 * the parts together: the wait watches it, and the destructor signals and reaps it.
 */
#pragma once
// A window manager on a display of the tests' own: openbox (scripts/install-deps test installs
// it), which places and sizes the windows as a user's desktop does, by their size hints. It is
// ready once it holds the display's window-manager selection, and ends with the object.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

class RunningWindowManager {
public:
    explicit RunningWindowManager(std::string const& display)
    {
        mPid = ::fork();
        if (mPid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            int const quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::setenv("DISPLAY", display.c_str(), 1);
            ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        mReady = mPid > 0 && holdsTheSelection(display, std::chrono::seconds(20));
    }
    ~RunningWindowManager()
    {
        // After a failed fork the id is -1, and kill(-1) would signal every process the user may
        // signal.
        if (mPid <= 0)
            return;
        ::kill(mPid, SIGTERM);
        ::waitpid(mPid, nullptr, 0);
    }
    // A copy would hold the same process id, and both destructors would signal and wait for it.
    RunningWindowManager(RunningWindowManager const&) = delete;
    RunningWindowManager& operator=(RunningWindowManager const&) = delete;

    bool ready() const { return mReady; }

private:
    bool holdsTheSelection(std::string const& display, std::chrono::seconds within) const
    {
        // xcb_connect returns an object even when it fails, so the error is asked for separately
        // and the disconnect below runs on both paths.
        xcb_connection_t* const connection = xcb_connect(display.c_str(), nullptr);
        bool held = false;
        if (!xcb_connection_has_error(connection)) {
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> const atom(
                xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 5, "WM_S0"), nullptr), &std::free);
            auto const until = std::chrono::steady_clock::now() + within;
            // With WNOHANG, waitpid gives 0 while the child still runs. Where openbox can't be
            // started the child exits with 127, which ends the wait early instead of after the
            // full time.
            while (atom && !held && std::chrono::steady_clock::now() < until && ::waitpid(mPid, nullptr, WNOHANG) == 0) {
                std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> const owner(
                    xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
                    &std::free);
                held = owner && owner->owner != XCB_WINDOW_NONE;
                if (!held)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        xcb_disconnect(connection);
        return held;
    }

    pid_t mPid = -1;
    bool mReady = false;
};
