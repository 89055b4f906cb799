#include "zkLogFile.h"

#include "zkFormatNumber_OLD.h"
#include "zkLatin1.h"
#include "zkLogFileSink.h"
#include "zkPoint2D.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

#include <zkplatform/system.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <iomanip>
#include <locale>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

using zkGRAPH::zkString_v3;

namespace
{
std::string resolveTraceFile()
{
    char const* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        struct passwd const* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    return zkLogFileSink::resolveFileName(std::getenv(zkLogFile::kFileNameVariable),
                                          std::getenv("XDG_STATE_HOME"), home);
}

// General notation with the given significant digits; showPoint keeps the point and the
// trailing zeros. Always the classic locale: the host's locale must not change the file.
template <class T>
std::wstring realText(T value, int precision, bool showPoint)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    if (showPoint) {
        out << std::showpoint;
    }
    out << std::setprecision(precision) << value;
    return out.str();
}

template <class T>
std::wstring integerText(T value)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::wstring boolText(bool value)
{
    return value ? L"true" : L"false";
}

std::wstring twoDigits(int value)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::setw(2) << std::setfill(L'0') << value;
    return out.str();
}

// One line of indent, label and the values separated by one blank, in one opening.
void writeLine(zkString_v3 const& label, std::initializer_list<std::wstring> values)
{
    std::wstring text = zkLogFile::addIndent() + label.getWStringSTL();
    bool first = true;
    for (std::wstring const& value : values) {
        if (!first) {
            text += L' ';
        }
        text += value;
        first = false;
    }
    zkLogFileSink sink;
    sink.line(text);
}

void emptyFile()
{
    zkLogFileSink sink(zkLogFileSink::kTruncate);
}

long digitsOf(long value)
{
    if (value <= 9) {
        return 1;
    }
    if (value <= 99) {
        return 2;
    }
    if (value <= 999) {
        return 3;
    }
    if (value <= 9999) {
        return 4;
    }
    if (value <= 99999) {
        return 5;
    }
    return 6;
}

// Vectors: one "[empty]" line, or the label line and one indexed line per element.
template <class Vector, class Text>
void writeVector(zkString_v3 const& label, Vector const& values, Text text)
{
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    if (values.empty()) {
        sink.line(indent + title + L"[empty]");
        return;
    }
    if (!title.empty()) {
        sink.line(indent + title);
    }
    long const count = long(values.size());
    for (long i = 0; i < count; ++i) {
        sink.line(indent + zkLogFile::addIndex(count, i) + text(values[std::size_t(i)]));
    }
}

// Aligned columns: the number format measures all elements, then renders each.
template <class T>
void writeAligned(zkString_v3 const& label, std::vector<T> const& values)
{
    zkFormatNumber_OLD format;
    format.findMaxFieldWidth(values);
    writeVector(label, values, [&format](T value) { return format.toFixedWidthString(value); });
}

// Counted arrays: the label line (if any), then one indexed line per element. A null
// array writes the label line only.
template <class T, class Text>
void writeArray(zkString_v3 const& label, long count, T const* values, Text text)
{
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    if (!title.empty()) {
        sink.line(indent + title);
    }
    if (count < 1 || values == nullptr) {
        return;
    }
    for (long i = 0; i < count; ++i) {
        sink.line(indent + zkLogFile::addIndex(count, i) + text(values[i]));
    }
}

std::wstring hexText(unsigned long code)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << L"0x" << std::hex << code;
    return out.str();
}

// Character vectors: a line of the characters (or codes) and a line of hexadecimal codes.
template <class T, class Char, class Code>
void writeTwoLines(zkString_v3 const& label, std::vector<T> const& values, Char character,
                   Code code)
{
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    if (!title.empty()) {
        sink.line(indent + title);
    }
    std::wstring characters = indent + L"<";
    std::wstring codes = indent + L"<";
    for (T value : values) {
        characters += character(value) + L" ";
        codes += hexText(code(value)) + L" ";
    }
    sink.line(characters + L">");
    sink.line(codes + L">");
}

std::wstring nullOr(std::wstring const& text, bool isNull)
{
    return isNull ? std::wstring(L"[NULL]") : text;
}
}  // namespace

char const* const zkLogFile::kFileNameVariable = "ZKGRAPH_TRACE_FILE";
std::string const zkLogFile::kFileName = resolveTraceFile();

bool zkLogFile::mDoDebug = false;
bool zkLogFile::mDoTrace = false;
long zkLogFile::mIndent = 0;
long zkLogFile::charCounter = 0;

zkLogFile::zkLogFile()
{
    mDoDebug = false;
    mDoTrace = false;
    mIndent = 0;
}

zkLogFile::~zkLogFile() = default;

// ---- switches ----------------------------------------------------------------------------

void zkLogFile::initDebugging(bool doDebug)
{
    if (!doDebug) {
        mDoDebug = false;
        return;
    }
    if (mDoDebug) {
        return;
    }
    mDoDebug = true;
    emptyFile();
    writeDivider();
    zkLogFileSink sink;
    sink.line(getTimeStamp());
    writeDivider();
}

void zkLogFile::initTracing(bool doTrace)
{
    if (!doTrace) {
        mDoTrace = false;
        return;
    }
    if (mDoTrace) {
        return;
    }
    mDoTrace = true;
    emptyFile();
}

void zkLogFile::clear()
{
    mIndent = 0;
    if (mDoDebug || mDoTrace) {
        emptyFile();
    }
}

// ---- indent --------------------------------------------------------------------------------

long zkLogFile::getIndent()
{
    return mIndent;
}

void zkLogFile::increaseIndent()
{
    mIndent += kIndent;
}

void zkLogFile::decreaseIndent()
{
    mIndent = mIndent > kIndent ? mIndent - kIndent : 0;
}

void zkLogFile::resetIndent()
{
    mIndent = 0;
}

std::wstring zkLogFile::addIndent()
{
    return std::wstring(std::size_t(mIndent > 0 ? mIndent : 0), L' ');
}

// ---- text functions ------------------------------------------------------------------------

std::wstring zkLogFile::getNewPath(std::wstring const& parentPath, char const* unit)
{
    std::wstring const name = unit != nullptr ? toWString(unit) : std::wstring();
    if (parentPath.empty()) {
        return name;
    }
    return parentPath + kPathSeparator + name;
}

std::wstring zkLogFile::addIndex(long count, long index)
{
    if (count >= 1000000) {
        return L" ";
    }
    long const countDigits = count < 10 ? 1 : digitsOf(count);
    long const indexDigits = index < 0 ? 1 : digitsOf(index);
    long const blanks = countDigits > indexDigits ? countDigits - indexDigits : 0;
    return L"[" + std::wstring(std::size_t(blanks), L' ') + integerText(index) + L"]  ";
}

std::wstring zkLogFile::getTimeStamp()
{
    static wchar_t const* const kWeekdays[] = {L"Sun", L"Mon", L"Tue", L"Wed",
                                               L"Thu", L"Fri", L"Sat"};
    std::time_t now = std::time(nullptr);
    struct tm local {};
    if (::localtime_r(&now, &local) == nullptr) {
        return std::wstring();
    }
    std::wstring text = kWeekdays[(local.tm_wday % 7 + 7) % 7];
    text += L", " + integerText(local.tm_year + 1900);
    text += L"-" + twoDigits(local.tm_mon + 1) + L"-" + twoDigits(local.tm_mday);
    text += L" " + twoDigits(local.tm_hour) + L":" + twoDigits(local.tm_min);
    text += L":" + twoDigits(local.tm_sec);
    return text;
}

std::wstring zkLogFile::getTickCount()
{
    unsigned long const ticks = zkplatform::tickCount();
    unsigned long const seconds = ticks / 60;
    unsigned long const hundredths = ((ticks - seconds * 60) * 10) / 6;
    std::wstring text = L"TIMESTAMP: " + integerText(seconds);
    text += hundredths >= 10 ? L"." : L".0";
    return text + integerText(hundredths) + L" [sec]";
}

std::wstring zkLogFile::toWString(std::string const& text)
{
    return zkLatin1::widen(text);
}

// The indices are right-aligned to the largest one; beyond 1,000 points they are not padded.
zkString_v3 zkLogFile::toString(std::vector<zkGRAPH::zkPoint2D> const& points,
                                zkString_v3 const& pointFormat, zkString_v3 const& numberFormat)
{
    static constexpr unsigned long kMaxIntDigits = 10;
    static constexpr long kMaxAlignedCount = 1000;
    long const count = long(points.size());
    long const width = count <= kMaxAlignedCount ? digitsOf(count - 1) : 0;
    zkGRAPH::zkStreamStringOut out;
    for (long i = 0; i < count; ++i) {
        long const blanks = width > digitsOf(i) ? width - digitsOf(i) : 0;
        out << "[" << std::string(std::size_t(blanks), ' ').c_str() << i << "] "
            << points[std::size_t(i)].toString(pointFormat, numberFormat, kMaxIntDigits) << "\n";
    }
    return out.getString();
}

// ---- headers, dividers, time lines ---------------------------------------------------------

void zkLogFile::writeClassHeader(std::wstring const& title, std::wstring const& note)
{
    if (!mDoDebug) {
        return;
    }
    std::wstring const indent = addIndent();
    std::wstring const dashes(title.size() > 10 ? title.size() : 10, kDividerChar);
    std::wstring middle = indent + title;
    if (!note.empty()) {
        middle += L" (" + note + L")";
    }
    zkLogFileSink sink;
    sink.line(indent + dashes);
    sink.line(middle);
    sink.line(indent + dashes);
}

void zkLogFile::writeDivider(wchar_t c, short count)
{
    if (!mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    sink.line(addIndent() + std::wstring(std::size_t(count > 0 ? count : 0), c));
}

void zkLogFile::writeDivider()
{
    writeDivider(kDividerChar, 80);
}

void zkLogFile::writeTimeStamp(zkString_v3 const& label)
{
    if (!mDoDebug) {
        return;
    }
    writeLine(label, {getTimeStamp()});
}

void zkLogFile::writeTickCount(zkString_v3 const& label)
{
    if (!mDoDebug) {
        return;
    }
    writeLine(label, {getTickCount()});
}

// ---- progress line -------------------------------------------------------------------------

void zkLogFile::trace(unsigned long line, char const* function, char const* file,
                      zkString_v3 const& message)
{
    if (!mDoTrace) {
        return;
    }
    std::string const path = file != nullptr ? file : "";
    std::string::size_type const slash = path.rfind('/');
    std::wstring text = L"Class: ";
    text += toWString(slash == std::string::npos ? path : path.substr(slash + 1)) + L", ";
    if (function != nullptr && function[0] != '\0') {
        text += L"Function: " + toWString(function) + L", ";
    }
    text += L"Line: " + integerText(line);
    std::wstring const note = message.getWStringSTL();
    if (!note.empty()) {
        text += L" " + note;
    }
    zkLogFileSink sink;
    sink.line(text);
}

// ---- scalar writers ------------------------------------------------------------------------

void zkLogFile::write(zkString_v3 const& label)
{
    if (!mDoDebug) {
        return;
    }
    writeLine(label, {});
}

void zkLogFile::write(zkString_v3 const& label, zkString_v3 const& value)
{
    if (!mDoDebug) {
        return;
    }
    writeLine(label, {kStringOpen + value.getWStringSTL() + kStringClose});
}

void zkLogFile::write(zkString_v3 const& label, wchar_t value)
{
    if (!mDoDebug) {
        return;
    }
    std::wstring text(1, kStringOpen);
    if (value == L'\\' || value == L'"') {
        text += L'\\';
    }
    text += value;
    text += kStringClose;
    writeLine(label, {text});
}

void zkLogFile::write(zkString_v3 const& label, bool v1)
{
    if (mDoDebug) {
        writeLine(label, {boolText(v1)});
    }
}

void zkLogFile::write(zkString_v3 const& label, bool v1, bool v2)
{
    if (mDoDebug) {
        writeLine(label, {boolText(v1), boolText(v2)});
    }
}

void zkLogFile::write(zkString_v3 const& label, bool v1, bool v2, bool v3)
{
    if (mDoDebug) {
        writeLine(label, {boolText(v1), boolText(v2), boolText(v3)});
    }
}

void zkLogFile::write(zkString_v3 const& label, bool v1, bool v2, bool v3, bool v4)
{
    if (mDoDebug) {
        writeLine(label, {boolText(v1), boolText(v2), boolText(v3), boolText(v4)});
    }
}

void zkLogFile::write(zkString_v3 const& label, short v1)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1)});
    }
}

void zkLogFile::write(zkString_v3 const& label, short v1, short v2)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2)});
    }
}

void zkLogFile::write(zkString_v3 const& label, short v1, short v2, short v3)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3)});
    }
}

void zkLogFile::write(zkString_v3 const& label, short v1, short v2, short v3, short v4)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3), integerText(v4)});
    }
}

void zkLogFile::write(zkString_v3 const& label, unsigned short v1)
{
    if (!mDoDebug) {
        return;
    }
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << wchar_t(v1) << L' ' << std::setw(3) << v1 << L' ' << L"0x" << std::hex << v1;
    writeLine(label, {out.str()});
}

void zkLogFile::write(zkString_v3 const& label, unsigned short v1, unsigned short v2)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2)});
    }
}

void zkLogFile::write(zkString_v3 const& label, unsigned short v1, unsigned short v2,
                      unsigned short v3)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3)});
    }
}

void zkLogFile::write(zkString_v3 const& label, unsigned short v1, unsigned short v2,
                      unsigned short v3, unsigned short v4)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3), integerText(v4)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long v1)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long v1, long v2)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long v1, long v2, long v3)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long v1, long v2, long v3, long v4)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3), integerText(v4)});
    }
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1)});
    }
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1, unsigned long v2)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2)});
    }
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1, unsigned long v2,
                      unsigned long v3)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3)});
    }
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1, unsigned long v2,
                      unsigned long v3, unsigned long v4)
{
    if (mDoDebug) {
        writeLine(label, {integerText(v1), integerText(v2), integerText(v3), integerText(v4)});
    }
}

void zkLogFile::write(zkString_v3 const& label, float v1)
{
    if (mDoDebug) {
        writeLine(label, {realText(double(v1), 15, true)});
    }
}

void zkLogFile::write(zkString_v3 const& label, float v1, float v2)
{
    if (mDoDebug) {
        writeLine(label, {realText(double(v1), 6, false), realText(double(v2), 6, false)});
    }
}

void zkLogFile::write(zkString_v3 const& label, float v1, float v2, float v3)
{
    if (mDoDebug) {
        writeLine(label, {realText(double(v1), 6, false), realText(double(v2), 6, false),
                          realText(double(v3), 6, false)});
    }
}

void zkLogFile::write(zkString_v3 const& label, float v1, float v2, float v3, float v4)
{
    if (mDoDebug) {
        writeLine(label, {realText(double(v1), 6, false), realText(double(v2), 6, false),
                          realText(double(v3), 6, false), realText(double(v4), 6, false)});
    }
}

void zkLogFile::write(zkString_v3 const& label, double v1)
{
    if (mDoDebug) {
        writeLine(label, {realText(v1, 15, true)});
    }
}

void zkLogFile::write(zkString_v3 const& label, double v1, double v2)
{
    if (mDoDebug) {
        writeLine(label, {realText(v1, 15, true), realText(v2, 15, true)});
    }
}

void zkLogFile::write(zkString_v3 const& label, double v1, double v2, double v3)
{
    if (mDoDebug) {
        writeLine(label,
                  {realText(v1, 15, false), realText(v2, 15, false), realText(v3, 15, false)});
    }
}

void zkLogFile::write(zkString_v3 const& label, double v1, double v2, double v3, double v4)
{
    if (mDoDebug) {
        writeLine(label, {realText(v1, 15, true), realText(v2, 15, true), realText(v3, 15, true),
                          realText(v4, 15, true)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long double v1)
{
    if (mDoDebug) {
        writeLine(label, {realText(v1, 30, true)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long double v1, long double v2)
{
    if (mDoDebug) {
        writeLine(label, {realText(v1, 30, true), realText(v2, 30, true)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long double v1, long double v2, long double v3)
{
    if (mDoDebug) {
        writeLine(label, {realText(v1, 30, true), realText(v2, 30, true), realText(v3, 30, true)});
    }
}

void zkLogFile::write(zkString_v3 const& label, long double v1, long double v2, long double v3,
                      long double v4)
{
    if (mDoDebug) {
        writeLine(label, {realText(v1, 30, true), realText(v2, 30, true), realText(v3, 30, true),
                          realText(v4, 30, true)});
    }
}

// ---- vector writers ------------------------------------------------------------------------

void zkLogFile::write(zkString_v3 const& label, std::vector<zkString_v3> const& values)
{
    if (mDoDebug) {
        writeVector(label, values, [](zkString_v3 const& v) { return v.getWStringSTL(); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<std::wstring> const& values)
{
    if (mDoDebug) {
        writeVector(label, values, [](std::wstring const& v) { return v; });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<std::string> const& values)
{
    if (mDoDebug) {
        writeVector(label, values, [](std::string const& v) { return toWString(v); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<bool> const& values)
{
    if (mDoDebug) {
        writeVector(label, values, [](bool v) { return std::wstring(v ? L"1" : L"0"); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<long double> const& values)
{
    if (mDoDebug) {
        writeVector(label, values, [](long double v) { return realText(v, 30, false); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<double> const& values)
{
    if (mDoDebug) {
        writeAligned(label, values);
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<float> const& values)
{
    if (mDoDebug) {
        writeAligned(label, values);
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned long> const& values)
{
    if (mDoDebug) {
        writeVector(label, values, [](unsigned long v) { return integerText(v); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<long> const& values)
{
    if (mDoDebug) {
        writeAligned(label, values);
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned short> const& values)
{
    if (mDoDebug) {
        writeVector(label, values, [](unsigned short v) { return integerText(v); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<short> const& values)
{
    if (mDoDebug) {
        writeAligned(label, values);
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned char> const& values)
{
    if (mDoDebug) {
        writeTwoLines(
            label, values, [](unsigned char v) { return integerText(unsigned(v)); },
            [](unsigned char v) { return (unsigned long)(v); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<wchar_t> const& values)
{
    if (mDoDebug) {
        writeTwoLines(
            label, values, [](wchar_t v) { return std::wstring(1, v); },
            [](wchar_t v) { return (unsigned long)(uint32_t(v)); });
    }
}

void zkLogFile::write(zkString_v3 const& label, std::vector<char> const& values)
{
    if (mDoDebug) {
        writeTwoLines(
            label, values, [](char v) { return std::wstring(1, zkLatin1::widen(v)); },
            [](char v) { return (unsigned long)((unsigned char)(v)); });
    }
}

// ---- counted array writers -----------------------------------------------------------------

void zkLogFile::write(zkString_v3 const& label, long count, std::wstring const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](std::wstring const& v) { return v; });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, wchar_t const** values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](wchar_t const* v) {
            return nullOr(v != nullptr ? std::wstring(v) : std::wstring(), v == nullptr);
        });
    }
}

// The bytes of each text, not the pointers.
void zkLogFile::write(zkString_v3 const& label, long count, unsigned char const** values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](unsigned char const* v) {
            char const* text = reinterpret_cast<char const*>(v);
            return nullOr(v != nullptr ? toWString(text) : std::wstring(), v == nullptr);
        });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, char const** values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](char const* v) {
            return nullOr(v != nullptr ? toWString(v) : std::wstring(), v == nullptr);
        });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, bool const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](bool v) { return std::wstring(v ? L"1" : L"0"); });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, long double const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](long double v) { return realText(v, 30, false); });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, double const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](double v) { return realText(v, 15, false); });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, float const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values,
                   [](float v) { return realText(double(v), 6, false); });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, unsigned long const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](unsigned long v) { return integerText(v); });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, long const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](long v) { return integerText(v); });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, unsigned short const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](unsigned short v) { return integerText(v); });
    }
}

void zkLogFile::write(zkString_v3 const& label, long count, short const* values)
{
    if (mDoDebug) {
        writeArray(label, count, values, [](short v) { return integerText(v); });
    }
}
