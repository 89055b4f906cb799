// The database host's plug-in interface: the call block of every entry call, the value
// types that cross the boundary (texts, numbers, data values, argument lists, container
// data, four-character codes) and the table of services the host fills in.
//
// The plug-in module and the host are separate images, each with its own copy of this
// code, so nothing here keeps state: everything the host must know (registrations,
// calculations, beeps) travels through the HostServices table of the call block. Only
// plain values are shared.
//
// The plug-in's names for these operations, and ours:
//   call block, gFMX_ExternCallPtr           PluginCallBlock
//   Text, TextAutoPtr                        HostText
//   Data                                     HostData
//   DataVect                                 HostDataList
//   FixPt                                    HostFixed
//   QuadChar                                 TypeCode
//   BinaryData, BinaryDataAutoPtr            ContainerData
//   ExprEnv (evaluate, register, unregister) CalcEnv and HostServices
//
// Failures of these operations are reported the way the plug-in expects of its host:
// memory exhaustion as std::bad_alloc, anything else as std::exception; evaluations,
// registrations and additions answer error codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zkplatform {

// Error codes of the host's operations.
inline constexpr short kHostNoError = 0;
inline constexpr short kHostUnknownCalculation = 1200;  // any expression the host cannot answer
inline constexpr short kHostDuplicateFunction = 1201;   // registration of an id already held
inline constexpr short kHostRefusedFunction = 1202;     // the host declined a registration
inline constexpr short kHostBadTypeCode = 1203;         // a container entry type of the wrong size

// A four-character type or id, first character first.
struct TypeCode {
    char chars[4] = {0, 0, 0, 0};

    TypeCode() = default;
    TypeCode(char c0, char c1, char c2, char c3) : chars{c0, c1, c2, c3} {}
    // Exactly four characters ("PDF " with its blank); a text of another length gives zeros.
    static TypeCode fromText(std::string const& text);
    std::string text() const { return std::string(chars, 4); }
    bool operator==(TypeCode const& other) const;
};

// Text as UTF-16 code units.
class HostText {
public:
    static constexpr uint32_t kNotFound = 0xFFFFFFFFu;
    // The one encoding the plug-in passes: bytes taken as Latin-1.
    static constexpr int kEncodingNative = 0;

    HostText() = default;
    explicit HostText(std::u16string units) : mUnits(std::move(units)) {}

    uint32_t getSize() const { return uint32_t(mUnits.size()); }
    // Copies up to `count` units from `position` into `buffer`; a range past the end is cut.
    void getUnicode(uint16_t* buffer, uint32_t position, uint32_t count) const;
    // Wide characters: values up to 0xFFFF are one unit, larger ones a surrogate pair; a
    // surrogate half stays when it forms a pair with its neighbour and becomes U+FFFD
    // alone, so the text is always valid UTF-16.
    void assignWide(wchar_t const* text);
    // Zero-terminated UTF-16.
    void assignUnicode(uint16_t const* text);
    void assign(char const* text, int encoding);
    // Replaces the text by `size` units of `source` from `position` (cut at its end).
    void setText(HostText const& source, uint32_t position, uint32_t size);
    // Position of `search` at or after `from`, or kNotFound.
    uint32_t find(HostText const& search, uint32_t from) const;
    void deleteText(uint32_t position, uint32_t count);

    std::u16string const& units() const { return mUnits; }
    // UTF-8, surrogate pairs joined and lone halves as U+FFFD.
    std::string toUTF8() const;
    static HostText fromUTF8(std::string const& text);

private:
    std::u16string mUnits;
};

// The host's fixed-point numbers, kept as a double.
class HostFixed {
public:
    HostFixed() = default;
    HostFixed(int32_t value, int32_t precision) : mValue(value), mPrecision(precision) {}

    void assignInt(int32_t value) { mValue = value; }
    void assignFixed(HostFixed const& other) { mValue = other.mValue; }
    void assignDouble(double value) { mValue = value; }
    // Truncated toward zero and saturated at the 32-bit range.
    int32_t asLong() const;
    double asDouble() const { return mValue; }
    int32_t getPrecision() const { return mPrecision; }

private:
    double mValue = 0.0;
    int32_t mPrecision = 16;
};

// The locale a data value was created with; the plug-in only hands it back.
struct HostLocale {
    int kind = 0;
};

// Container data: an ordered list of typed byte streams.
class ContainerData {
public:
    struct Entry {
        TypeCode type;
        std::vector<uint8_t> bytes;
    };

    int32_t getCount() const { return int32_t(mEntries.size()); }
    // Index of the first entry of that type, or -1.
    int32_t getIndex(TypeCode type) const;
    short add(TypeCode type, uint32_t size, void const* bytes);
    // The same, the entry taking the bytes over (at most their first 2^32 - 1) instead of
    // copying them.
    short add(TypeCode type, std::vector<uint8_t>&& bytes);
    // The size entry: big-endian 16-bit width and height.
    short addSIZEData(int16_t width, int16_t height);
    // The file-name entry: the text as UTF-8.
    short addFNAMData(HostText const& name);
    std::vector<Entry> const& entries() const { return mEntries; }

private:
    std::vector<Entry> mEntries;
};

// One value: empty, a text, a number or container data.
class HostData {
public:
    enum class Kind { Empty, Text, Number, Binary };
    // Native types the plug-in asks for when it stores a value.
    static constexpr int kNativeText = 1;
    static constexpr int kNativeNumber = 2;

    Kind getKind() const { return mKind; }
    HostLocale getLocale() const { return mLocale; }
    // The text view: a number prints in the classic form, container data gives an empty text.
    HostText getAsText() const;
    // The number view: a text is read as a decimal number from its start, 0 when it holds none.
    HostFixed getAsNumber() const;
    ContainerData const& getBinaryData() const { return mBinary; }

    void setAsText(HostText const& text, HostLocale locale, int nativeType);
    void setAsNumber(HostFixed const& number, int nativeType);
    // Replaces the value by the container data.
    void setBinaryData(ContainerData const& data, bool forceByRef);
    // The same, taking the entries over instead of copying them.
    void setBinaryData(ContainerData&& data, bool forceByRef);

private:
    Kind mKind = Kind::Empty;
    HostLocale mLocale;
    HostText mText;
    double mNumber = 0.0;
    ContainerData mBinary;
};

// The argument list of an external call.
class HostDataList {
public:
    HostDataList() = default;
    explicit HostDataList(std::vector<HostData> values) : mValues(std::move(values)) {}

    uint32_t size() const { return uint32_t(mValues.size()); }
    bool isEmpty() const { return mValues.empty(); }
    // Past the end: std::out_of_range.
    HostText atAsText(uint32_t position) const;
    HostFixed atAsNumber(uint32_t position) const;
    ContainerData const& atAsBinaryData(uint32_t position) const;
    void push(HostData value) { mValues.push_back(std::move(value)); }

private:
    HostData const& at(uint32_t position) const;
    std::vector<HostData> mValues;
};

class CalcEnv;

// The signature of every external-function handler.
using ExternalFunction = short (*)(short functionId, CalcEnv const& env,
                                   HostDataList const& args, HostData& result);

// What the host does for the plug-in. `context` is the host's own and goes back with every call.
struct HostServices {
    void* context = nullptr;
    short (*registerFunction)(void* context, TypeCode pluginId, short functionId,
                              HostText const& name, HostText const& prototype, short minArgs,
                              short maxArgs, uint32_t typeFlags, ExternalFunction handler) = nullptr;
    short (*unregisterFunction)(void* context, TypeCode pluginId, short functionId) = nullptr;
    short (*evaluate)(void* context, HostText const& expression, HostData& result) = nullptr;
    void (*beep)(void* context, short duration) = nullptr;
    // Mouse over the front window's content (false: no window) and on the screen.
    bool (*windowMouse)(void* context, int16_t& h, int16_t& v) = nullptr;
    void (*screenMouse)(void* context, double& x, double& y) = nullptr;
    // Shows the plug-in's preferences window, `name` by name and `width` x `height` pixels,
    // modal for the host until the user clicks into it. Whenever its content needs drawing
    // the host calls `draw` with `user` and the window's pixels (RGBA rows, as the graphics
    // layer's bitmaps hold them); draw answers a status. Answers a status, 0 when shown.
    int (*preferences)(void* context, char const* name, int width, int height,
                       int (*draw)(void* user, uint8_t* rgba, int bytesPerRow), void* user) = nullptr;
};

// The expression environment of one external call.
class CalcEnv {
public:
    explicit CalcEnv(HostServices const* services) : mServices(services) {}
    // The host's error code; without a host every expression is unknown.
    short evaluate(HostText const& expression, HostData& result) const;
    short registerExternalFunction(TypeCode pluginId, short functionId, HostText const& name,
                                   HostText const& prototype, short minArgs, short maxArgs,
                                   uint32_t typeFlags, ExternalFunction handler) const;
    short unRegisterExternalFunction(TypeCode pluginId, short functionId) const;

private:
    HostServices const* mServices;
};

// Call kinds of the entry.
enum : uint8_t {
    kCallInit = 0,
    kCallIdle = 1,
    kCallShutdown = 4,
    kCallPreferences = 5,
    kCallGetString = 7,
};

// The block the host passes with every entry call. Address fields are pointer-sized.
struct PluginCallBlock {
    int16_t extnVersion = 0;
    uint8_t whichCall = 0;
    uint8_t parm1 = 0;
    intptr_t parm2 = 0;
    intptr_t parm3 = 0;
    intptr_t result = 0;
    char const* bundleFolder = nullptr;  // the plug-in's folder; holds Resources/
    HostServices* host = nullptr;
};

using PluginEntry = void (*)(PluginCallBlock* block);

}  // namespace zkplatform
