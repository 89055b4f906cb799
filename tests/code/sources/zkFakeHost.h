/*
 * Stands in for the host application within the test process. The constructor fills the service
 * table with functions that find their way back to the zkFakeHost through the context pointer, and
 * init and shutdown send the plug-in its calls through one shared call block. A test sets the
 * fields that steer the answers, runs the plug-in and then reads the fields that recorded what it
 * did. zkPluginFixture wraps a test in init and shutdown and adds helpers for text results and
 * error messages.
 */
#pragma once
// A host for in-process tests of the plug-in: records what the plug-in registers and
// answers calculations from a table.
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <zkplatform/fmx.h>

#include "zkError.h"
#include "zkPluginEntry.h"

// Must stay where it was built: services.context and block.host hold addresses of this object, and
// a copy would still refer to the first one.
struct zkFakeHost {
    struct Registration {
        short id;
        std::string name;
        std::string prototype;
        short minArgs;
        short maxArgs;
        uint32_t flags;
        zkplatform::ExternalFunction handler;
    };

    zkplatform::HostServices services;
    zkplatform::PluginCallBlock block;
    std::u16string versionText = u"Pro 12.0";
    std::vector<Registration> registered;
    std::vector<short> unregistered;
    // Function ids that registration turns down with kHostRefusedFunction; they do not appear in
    // registered.
    std::set<short> refuse;
    // Makes registration throw std::bad_alloc, whatever refuse holds, to imitate memory running
    // out inside the host.
    bool throwOnRegister = false;
    // The expression has to match a key exactly; one that is not found gives
    // kHostUnknownCalculation.
    std::map<std::string, std::string> answers;  // calculation -> text
    // Holds the unanswered expressions too, in the order they came.
    std::vector<std::string> asked;
    int beeps = 0;
    // The front window's mouse (none without a window) and the screen's.
    bool hasWindow = true;
    int16_t windowH = 0;
    int16_t windowV = 0;
    double screenX = 0;
    double screenY = 0;
    // The preferences windows shown: name and size; each is drawn once into `window` over
    // white when `drawWindows` is set.
    bool hasWindows = true;
    bool drawWindows = true;
    std::vector<std::string> windows;
    int windowWidth = 0;
    int windowHeight = 0;
    std::vector<uint8_t> window;
    // Stays -1 until a window has been drawn, then holds what the draw function returned.
    int drawStatus = -1;

    zkFakeHost()
    {
        // The functions below capture nothing and get the host from this pointer, handed to them
        // as their first parameter.
        services.context = this;
        services.registerFunction = [](void* c, zkplatform::TypeCode, short id, zkplatform::HostText const& name,
                                       zkplatform::HostText const& prototype, short minArgs, short maxArgs,
                                       uint32_t flags, zkplatform::ExternalFunction handler) -> short {
            auto* self = static_cast<zkFakeHost*>(c);
            if (self->throwOnRegister)
                throw std::bad_alloc();
            if (self->refuse.count(id))
                return zkplatform::kHostRefusedFunction;
            self->registered.push_back({id, name.toUTF8(), prototype.toUTF8(), minArgs, maxArgs, flags, handler});
            return 0;
        };
        services.unregisterFunction = [](void* c, zkplatform::TypeCode, short id) -> short {
            static_cast<zkFakeHost*>(c)->unregistered.push_back(id);
            return 0;
        };
        services.evaluate = [](void* c, zkplatform::HostText const& expression, zkplatform::HostData& result) -> short {
            auto* self = static_cast<zkFakeHost*>(c);
            std::string const e = expression.toUTF8();
            // Recorded before the lookup, so a test can also see questions that had no answer.
            self->asked.push_back(e);
            auto found = self->answers.find(e);
            if (found == self->answers.end())
                return zkplatform::kHostUnknownCalculation;
            result.setAsText(zkplatform::HostText::fromUTF8(found->second), zkplatform::HostLocale(),
                             zkplatform::HostData::kNativeText);
            return 0;
        };
        services.beep = [](void* c, short) { ++static_cast<zkFakeHost*>(c)->beeps; };
        // The position is written even without a window; the return value alone tells whether it
        // counts.
        services.windowMouse = [](void* c, int16_t& h, int16_t& v) {
            auto const* self = static_cast<zkFakeHost*>(c);
            h = self->windowH;
            v = self->windowV;
            return self->hasWindow;
        };
        services.screenMouse = [](void* c, double& x, double& y) {
            x = static_cast<zkFakeHost*>(c)->screenX;
            y = static_cast<zkFakeHost*>(c)->screenY;
        };
        services.preferences = [](void* c, char const* name, int width, int height,
                                  int (*draw)(void*, uint8_t*, int), void* user) -> int {
            auto* self = static_cast<zkFakeHost*>(c);
            self->windows.push_back(name);
            self->windowWidth = width;
            self->windowHeight = height;
            if (self->drawWindows) {
                // Four bytes a pixel and no padding between rows: a window 10 wide and 5 high
                // takes 200 bytes, with 40 as the row length passed to draw. 255 in each byte is
                // the white that the drawing goes over.
                self->window.assign(std::size_t(width) * std::size_t(height) * 4, 255);
                self->drawStatus = draw(user, self->window.data(), width * 4);
            }
            return 0;
        };
        block.host = &services;
    }

    long init(int16_t extensionVersion = 80, uint8_t appType = 1)
    {
        block.whichCall = zkplatform::kCallInit;
        block.extnVersion = extensionVersion;
        block.parm1 = appType;
        // Passes the address of the text as an integer, so versionText has to be set before init
        // and must not change during the call.
        block.parm2 = reinterpret_cast<intptr_t>(versionText.c_str());
        // A value planted so that a call which leaves the result untouched cannot pass for a
        // successful one.
        block.result = 12345;
        FMExternCallProc(&block);
        return long(block.result);
    }

    // Uses the block of init again, with the other fields as they were left.
    void shutdown()
    {
        block.whichCall = zkplatform::kCallShutdown;
        FMExternCallProc(&block);
    }

    zkplatform::CalcEnv env() const { return zkplatform::CalcEnv(&services); }

    // Makes one text argument of each string. Arguments of another kind, such as containers, are
    // pushed onto the returned list afterwards.
    static zkplatform::HostDataList args(std::vector<std::string> const& texts)
    {
        zkplatform::HostDataList list;
        for (std::string const& t : texts) {
            zkplatform::HostData d;
            d.setAsText(zkplatform::HostText::fromUTF8(t), zkplatform::HostLocale(),
                        zkplatform::HostData::kNativeText);
            list.push(d);
        }
        return list;
    }
};

#include <gtest/gtest.h>

// A plug-in started on a fake host for each test and shut down after it.
class zkPluginFixture : public ::testing::Test {
protected:
    // When init fails, googletest skips the body of the test but still runs TearDown.
    void SetUp() override { ASSERT_EQ(host.init(), 51); }
    void TearDown() override { host.shutdown(); }

    // The text result of an external function, after checking its code.
    std::string call(zkplatform::ExternalFunction f, std::vector<std::string> const& args, short expectedCode = 0)
    {
        zkplatform::HostData result;
        // An EXPECT rather than an ASSERT, as the function has to go on and return the text.
        EXPECT_EQ(f(0, host.env(), zkFakeHost::args(args), result), expectedCode);
        return result.getAsText().toUTF8();
    }

    // The message of the last error as the plug-in hands it over, line ends as CR.
    static std::string lastMessage(short language, std::wstring const& options)
    {
        // The record keeps line feeds where the host gets carriage returns, so "a\nb" has to
        // become "a\rb" before the two can be compared.
        std::wstring m = gError->getErrorMessage(language, options);
        for (wchar_t& c : m)
            if (c == L'\n')
                c = L'\r';
        return utf8(m);
    }

    static std::string utf8(std::wstring const& text)
    {
        zkplatform::HostText t;
        t.assignWide(text.c_str());
        return t.toUTF8();
    }

    // Built anew for each test, so answers and recordings do not carry over.
    zkFakeHost host;
};
