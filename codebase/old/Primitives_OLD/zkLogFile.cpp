/*
 * Writes labelled values as lines of text to a trace file, for looking at a program's state while
 * it runs. A public writer checks the static debug switch, picks a function that turns one value
 * into text, and hands both to a file-local template that adds indent, label and index and sends
 * the lines to a sink. The switches, the indent and the code-table counter are static, so the
 * whole program shares them. Nothing is written until initDebugging or initTracing has switched
 * output on, and switching on from off empties the file first. The progress line obeys the trace
 * switch, the other writers the debug switch.
 */
#include "zkLogFile.h"

#include "zkFormatNumber_OLD.h"
#include "zkLatin1.h"
#include "zkLogFileSink.h"
#include "zkPoint2D.h"
#include "zkStreamStringOut.h"
#include "zkString_v3.h"

#include <zkplatform/system.h>

#include <algorithm>
#include <cstdint>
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
// Hands the sink's resolver the three sources for the file name: the variable named by
// kFileNameVariable, XDG_STATE_HOME and a home directory. Any of them can be null here, so the
// resolver has to accept that.
std::string resolveTraceFile()
{
    char const* home = std::getenv("HOME");
    // An unset, empty or relative HOME is replaced by the directory from the user database. If
    // that has no entry for the user either, home stays null.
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
    // With 15 digits, 2.0 becomes "2.00000000000000" with showPoint and "2" without it.
    if (showPoint) {
        out << std::showpoint;
    }
    out << std::setprecision(precision) << value;
    return out.str();
}

// Must not be instantiated with a character type, because the stream would print the character and
// not its number. The unsigned char writer converts to unsigned first for this reason. The classic
// locale also keeps digit grouping out of the text.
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

// Pads with a zero on the left, so 7 gives "07". A longer number is printed in full, as the width
// is a minimum.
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
    // The debug switch is not tested here, so callers must have done it. An empty list of values
    // leaves just the indent and the label.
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

// The line of the values, each written by text, when debugging is on; while it is off no
// text is made.
template <class Text, class... Values>
void writeValues(zkString_v3 const& label, Text text, Values... values)
{
    if (zkLogFile::mDoDebug) {
        // The braces turn the pack into a list of texts, evaluated from left to right, so the line
        // keeps the order of the arguments.
        writeLine(label, {text(values)...});
    }
}

// The scalar writers' real numbers: a float alone with 15 digits and its point, in groups
// with 6 digits; doubles with 15 digits and their point but three of them without; long
// doubles with 30 digits and their point.
std::wstring preciseFloatText(float value)
{
    // Fifteen digits are more than a float holds, so the stored value shows through: 0.1f is
    // written as 0.100000001490116.
    return realText(double(value), 15, true);
}

std::wstring floatText(float value)
{
    // Six digits hide the rounding of the binary value, so 0.1f is written as 0.1.
    return realText(double(value), 6, false);
}

std::wstring doubleText(double value)
{
    return realText(value, 15, true);
}

std::wstring plainDoubleText(double value)
{
    return realText(value, 15, false);
}

std::wstring longDoubleText(long double value)
{
    // 0.5 is written as 0.5 followed by 29 more zeros.
    return realText(value, 30, true);
}

// Nothing is written through this sink. Opening it in truncating mode is the whole effect, and it
// is gone again when the function returns.
void emptyFile()
{
    zkLogFileSink sink(zkLogFileSink::kTruncate);
}

// Counts decimal digits up to a limit of six; larger values also give 6. Zero and negative values
// give 1. addIndex stops at a million elements, so the limit does not show in its indices.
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
    if (!zkLogFile::mDoDebug) {
        return;
    }
    // One sink serves the whole block, so the file is not opened again for each element. It is
    // created after the switch test, so a disabled log does not touch the file.
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    if (values.empty()) {
        sink.line(indent + title + L"[empty]");
        return;
    }
    // An empty label gives no line of its own, so the block starts directly with its first
    // element.
    if (!title.empty()) {
        sink.line(indent + title);
    }
    long const count = long(values.size());
    for (long i = 0; i < count; ++i) {
        // The element goes straight to the text function. For a vector of bool the proxy object
        // converts to the function's bool parameter.
        sink.line(indent + zkLogFile::addIndex(count, i) + text(values[std::size_t(i)]));
    }
}

// Aligned columns: the number format measures all elements, then renders each.
template <class T>
void writeAligned(zkString_v3 const& label, std::vector<T> const& values)
{
    // writeVector tests the switch again, but this test comes first to save the measuring pass
    // over all elements while debugging is off.
    if (!zkLogFile::mDoDebug) {
        return;
    }
    zkFormatNumber_OLD format;
    // The format has to see all values before it renders the first one, since the widths found
    // here decide the padding of each line. T can be short, long, float or double, the types for
    // which the format has these overloads; other element types go through writeVector directly.
    format.findMaxFieldWidth(values);
    writeVector(label, values, [&format](T value) { return format.toFixedWidthString(value); });
}

// Counted arrays: the label line (if any), then one indexed line per element. A null
// array writes the label line only.
template <class T, class Text>
void writeArray(zkString_v3 const& label, long count, T const* values, Text text)
{
    if (!zkLogFile::mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    if (!title.empty()) {
        sink.line(indent + title);
    }
    // A count of zero or less also ends after the label line. Unlike the vector writers, this one
    // puts no "[empty]" mark in the file.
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
    // The prefix is written by hand because std::showbase leaves it out for zero. Here 0 gives
    // "0x0" and 65 gives "0x41".
    out << L"0x" << std::hex << code;
    return out.str();
}

// Character vectors: a line of the characters (or codes) and a line of hexadecimal codes.
template <class T, class Char, class Code>
void writeTwoLines(zkString_v3 const& label, std::vector<T> const& values, Char character,
                   Code code)
{
    if (!zkLogFile::mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    if (!title.empty()) {
        sink.line(indent + title);
    }
    // Each item is followed by a blank, the last one too. The chars A and B give "<A B >" and
    // "<0x41 0x42 >", and an empty vector gives "<>" on both lines.
    std::wstring characters = indent + L"<";
    std::wstring codes = indent + L"<";
    for (T value : values) {
        characters += character(value) + L" ";
        codes += hexText(code(value)) + L" ";
    }
    sink.line(characters + L">");
    sink.line(codes + L">");
}

// The text argument is built before this function runs, so a caller must not build it from the
// null pointer. The array writers pass an empty string in that case.
std::wstring nullOr(std::wstring const& text, bool isNull)
{
    return isNull ? std::wstring(L"[NULL]") : text;
}
}  // namespace

// Initialized from a literal at compile time, so it is already set when resolveTraceFile reads it
// during the start of the program.
char const* const zkLogFile::kFileNameVariable = "ZKGRAPH_TRACE_FILE";
// Worked out once, when the static objects are initialized. Later changes of the environment do
// not alter this name.
std::string const zkLogFile::kFileName = resolveTraceFile();

bool zkLogFile::mDoDebug = false;
bool zkLogFile::mDoTrace = false;
long zkLogFile::mIndent = 0;
long zkLogFile::charCounter = 0;

// The members are static, so creating an object switches debugging and tracing off for the whole
// program and drops the indent. Call initDebugging or initTracing after the construction, not
// before it. The charCounter keeps its value.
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
    // Switching off leaves the file as it is, so what was written stays readable.
    if (!doDebug) {
        mDoDebug = false;
        return;
    }
    // A repeated call while debugging is on must not empty the file, or the lines written so far
    // would be lost.
    if (mDoDebug) {
        return;
    }
    // The switch has to be set before the header is written, because writeDivider does nothing
    // while it is off.
    mDoDebug = true;
    emptyFile();
    writeDivider();
    zkLogFileSink sink;
    // The time stamp goes directly to the sink and so gets no indent, while the two dividers
    // around it do.
    sink.line(getTimeStamp());
    writeDivider();
}

// Works like initDebugging but writes no header. Both empty the log through the same function, so
// switching one on after the other discards the lines already written. Switch both on before the
// first output to keep everything.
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

// The indent is reset in any case, but the file is emptied just when one of the switches is on.
// The switches themselves and charCounter are left alone.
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

// Stops at zero, so one decrease too many does no harm to the lines. It does shift the balance,
// though: a later increase starts again from zero.
void zkLogFile::decreaseIndent()
{
    mIndent = mIndent > kIndent ? mIndent - kIndent : 0;
}

void zkLogFile::resetIndent()
{
    mIndent = 0;
}

// Returns the blanks for the current indent and changes nothing. The test for a negative value
// matters because the conversion to size_t would turn it into a huge length.
std::wstring zkLogFile::addIndent()
{
    return std::wstring(std::size_t(mIndent > 0 ? mIndent : 0), L' ');
}

// ---- text functions ------------------------------------------------------------------------

std::wstring zkLogFile::getNewPath(std::wstring const& parentPath, char const* unit)
{
    // A null unit counts as an empty name, since toWString needs a real text to build its string
    // from.
    std::wstring const name = unit != nullptr ? toWString(unit) : std::wstring();
    // A root has no separator in front of it. With a parent and an empty name, the result ends in
    // the separator.
    if (parentPath.empty()) {
        return name;
    }
    return parentPath + kPathSeparator + name;
}

// Pads the index to the digits of the count, so that the values behind it line up: index 3 of 12
// gives "[ 3]" and two blanks. The width comes from the count and not from the largest index, so
// ten elements with indices 0 to 9 are padded by one blank as well.
std::wstring zkLogFile::addIndex(long count, long index)
{
    // From a million elements on, the index is dropped and one blank takes its place. This is also
    // where digitsOf would stop counting correctly.
    if (count >= 1000000) {
        return L" ";
    }
    long const countDigits = count < 10 ? 1 : digitsOf(count);
    long const indexDigits = index < 0 ? 1 : digitsOf(index);
    long const blanks = countDigits > indexDigits ? countDigits - indexDigits : 0;
    return L"[" + std::wstring(std::size_t(blanks), L' ') + integerText(index) + L"]  ";
}

// Gives the local time as weekday, year-month-day and hours:minutes:seconds.
std::wstring zkLogFile::getTimeStamp()
{
    // The names are fixed here and not taken from the locale, so the file reads the same on every
    // host.
    static wchar_t const* const kWeekdays[] = {L"Sun", L"Mon", L"Tue", L"Wed",
                                               L"Thu", L"Fri", L"Sat"};
    std::time_t now = std::time(nullptr);
    struct tm local {};
    // If the time cannot be converted, the stamp is empty and the caller writes its line without
    // it.
    if (::localtime_r(&now, &local) == nullptr) {
        return std::wstring();
    }
    // The double remainder keeps the index within 0 to 6 even for a negative weekday: -1 becomes
    // 6.
    std::wstring text = kWeekdays[(local.tm_wday % 7 + 7) % 7];
    // The C library counts years from 1900 and months from 0, hence the additions here and on the
    // next line.
    text += L", " + integerText(local.tm_year + 1900);
    text += L"-" + twoDigits(local.tm_mon + 1) + L"-" + twoDigits(local.tm_mday);
    text += L" " + twoDigits(local.tm_hour) + L":" + twoDigits(local.tm_min);
    text += L":" + twoDigits(local.tm_sec);
    return text;
}

// Treats the tick count as sixtieths of a second and uses whole-number arithmetic. With 150 ticks,
// seconds is 2, the remaining 30 ticks give 300 / 6 = 50, and the text shows 2.50.
std::wstring zkLogFile::getTickCount()
{
    unsigned long const ticks = zkplatform::tickCount();
    unsigned long const seconds = ticks / 60;
    unsigned long const hundredths = ((ticks - seconds * 60) * 10) / 6;
    std::wstring text = L"TIMESTAMP: " + integerText(seconds);
    // A single digit needs a leading zero: 63 ticks leave 3, which gives 5 hundredths and must
    // read 1.05, not 1.5. The remainder is at most 59 ticks, so hundredths stays at or below 98.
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
    // Uses the largest index, count - 1, and not the count as addIndex does, so ten points need no
    // padding. Above the limit the width is 0, which makes blanks 0 for each line. Without points
    // the loop does not run and nothing is streamed.
    long const width = count <= kMaxAlignedCount ? digitsOf(count - 1) : 0;
    zkGRAPH::zkStreamStringOut out;
    for (long i = 0; i < count; ++i) {
        long const blanks = width > digitsOf(i) ? width - digitsOf(i) : 0;
        // Each point ends with a line break, the last one too, so the result is a block of
        // complete lines.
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
    // The rule is as long as the title but at least ten characters. The note and its parentheses
    // are not counted, so the middle line can be longer than the rules.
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
    // A count of zero or less still writes a line, which then holds just the indent.
    sink.line(addIndent() + std::wstring(std::size_t(count > 0 ? count : 0), c));
}

void zkLogFile::writeDivider()
{
    writeDivider(kDividerChar, 80);
}

void zkLogFile::writeTimeStamp(zkString_v3 const& label)
{
    // The switch is tested here because the argument of writeLine is made before the call, so the
    // time would otherwise be read even while debugging is off.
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
    // Depends on the trace switch alone, so progress lines can be written while the debug writers
    // are silent. The indent is not applied to them.
    if (!mDoTrace) {
        return;
    }
    // A null file name becomes an empty text, because a std::string must not be built from a null
    // pointer.
    std::string const path = file != nullptr ? file : "";
    std::string::size_type const slash = path.rfind('/');
    std::wstring text = L"Class: ";
    // Keeps what follows the last slash, so "src/view/a.cpp" gives "a.cpp"; without a slash the
    // whole name is used. A call from function draw then reads "Class: a.cpp, Function: draw,
    // Line: 42", followed by the message if there is one.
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
    // The marks around the text make blanks at its ends and an empty value visible. The content
    // itself is not escaped here, unlike in the single-character writer.
    writeLine(label, {kStringOpen + value.getWStringSTL() + kStringClose});
}

void zkLogFile::write(zkString_v3 const& label, wchar_t value)
{
    if (!mDoDebug) {
        return;
    }
    std::wstring text(1, kStringOpen);
    // A backslash or a double quote gets a backslash in front, as in a C++ literal.
    if (value == L'\\' || value == L'"') {
        text += L'\\';
    }
    text += value;
    text += kStringClose;
    writeLine(label, {text});
}

// Scalars of type bool are spelled out as words, while vectors and arrays of bool use 1 and 0.
void zkLogFile::write(zkString_v3 const& label, bool v1)
{
    writeValues(label, boolText, v1);
}

void zkLogFile::write(zkString_v3 const& label, bool v1, bool v2)
{
    writeValues(label, boolText, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, bool v1, bool v2, bool v3)
{
    writeValues(label, boolText, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, bool v1, bool v2, bool v3, bool v4)
{
    writeValues(label, boolText, v1, v2, v3, v4);
}

// integerText is a template, so its instantiation has to be named before it can be passed on as a
// function.
void zkLogFile::write(zkString_v3 const& label, short v1)
{
    writeValues(label, integerText<short>, v1);
}

void zkLogFile::write(zkString_v3 const& label, short v1, short v2)
{
    writeValues(label, integerText<short>, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, short v1, short v2, short v3)
{
    writeValues(label, integerText<short>, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, short v1, short v2, short v3, short v4)
{
    writeValues(label, integerText<short>, v1, v2, v3, v4);
}

void zkLogFile::write(zkString_v3 const& label, unsigned short v1)
{
    if (!mDoDebug) {
        return;
    }
    std::wostringstream out;
    out.imbue(std::locale::classic());
    // Writes the value as a character, in decimal and in hexadecimal: 65 gives "A", then " 65"
    // padded to three places, then "0x41". The cast to wchar_t selects the character output. The
    // width holds for one item, but std::hex stays in force, so the hexadecimal form has to come
    // last.
    out << wchar_t(v1) << L' ' << std::setw(3) << v1 << L' ' << L"0x" << std::hex << v1;
    writeLine(label, {out.str()});
}

// From two values on, they are written as plain decimal numbers, without the character and
// hexadecimal forms of the single value.
void zkLogFile::write(zkString_v3 const& label, unsigned short v1, unsigned short v2)
{
    writeValues(label, integerText<unsigned short>, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, unsigned short v1, unsigned short v2,
                      unsigned short v3)
{
    writeValues(label, integerText<unsigned short>, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, unsigned short v1, unsigned short v2,
                      unsigned short v3, unsigned short v4)
{
    writeValues(label, integerText<unsigned short>, v1, v2, v3, v4);
}

void zkLogFile::write(zkString_v3 const& label, long v1)
{
    writeValues(label, integerText<long>, v1);
}

void zkLogFile::write(zkString_v3 const& label, long v1, long v2)
{
    writeValues(label, integerText<long>, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, long v1, long v2, long v3)
{
    writeValues(label, integerText<long>, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, long v1, long v2, long v3, long v4)
{
    writeValues(label, integerText<long>, v1, v2, v3, v4);
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1)
{
    writeValues(label, integerText<unsigned long>, v1);
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1, unsigned long v2)
{
    writeValues(label, integerText<unsigned long>, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1, unsigned long v2,
                      unsigned long v3)
{
    writeValues(label, integerText<unsigned long>, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, unsigned long v1, unsigned long v2,
                      unsigned long v3, unsigned long v4)
{
    writeValues(label, integerText<unsigned long>, v1, v2, v3, v4);
}

void zkLogFile::write(zkString_v3 const& label, float v1)
{
    writeValues(label, preciseFloatText, v1);
}

void zkLogFile::write(zkString_v3 const& label, float v1, float v2)
{
    writeValues(label, floatText, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, float v1, float v2, float v3)
{
    writeValues(label, floatText, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, float v1, float v2, float v3, float v4)
{
    writeValues(label, floatText, v1, v2, v3, v4);
}

void zkLogFile::write(zkString_v3 const& label, double v1)
{
    writeValues(label, doubleText, v1);
}

void zkLogFile::write(zkString_v3 const& label, double v1, double v2)
{
    writeValues(label, doubleText, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, double v1, double v2, double v3)
{
    // Here 1, 2 and 0.5 give "1 2 0.5", while the neighbouring overloads would fill each number up
    // with zeros to 15 digits.
    writeValues(label, plainDoubleText, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, double v1, double v2, double v3, double v4)
{
    writeValues(label, doubleText, v1, v2, v3, v4);
}

void zkLogFile::write(zkString_v3 const& label, long double v1)
{
    writeValues(label, longDoubleText, v1);
}

void zkLogFile::write(zkString_v3 const& label, long double v1, long double v2)
{
    writeValues(label, longDoubleText, v1, v2);
}

void zkLogFile::write(zkString_v3 const& label, long double v1, long double v2, long double v3)
{
    writeValues(label, longDoubleText, v1, v2, v3);
}

void zkLogFile::write(zkString_v3 const& label, long double v1, long double v2, long double v3,
                      long double v4)
{
    writeValues(label, longDoubleText, v1, v2, v3, v4);
}

// ---- vector writers ------------------------------------------------------------------------

void zkLogFile::write(zkString_v3 const& label, std::vector<zkString_v3> const& values)
{
    writeVector(label, values, [](zkString_v3 const& v) { return v.getWStringSTL(); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<std::wstring> const& values)
{
    writeVector(label, values, [](std::wstring const& v) { return v; });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<std::string> const& values)
{
    writeVector(label, values, [](std::string const& v) { return toWString(v); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<bool> const& values)
{
    writeVector(label, values, [](bool v) { return std::wstring(v ? L"1" : L"0"); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<long double> const& values)
{
    // There is no column format for long double, so the numbers are not aligned, and their
    // trailing zeros are left out.
    writeVector(label, values, [](long double v) { return realText(v, 30, false); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<double> const& values)
{
    // Doubles in a vector are padded to a common width, while the counted array writer prints each
    // one by itself with up to 15 digits.
    writeAligned(label, values);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<float> const& values)
{
    writeAligned(label, values);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned long> const& values)
{
    // The column format has no overload for unsigned long, so these numbers are not padded to a
    // common width.
    writeVector(label, values, [](unsigned long v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<long> const& values)
{
    writeAligned(label, values);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned short> const& values)
{
    writeVector(label, values, [](unsigned short v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<short> const& values)
{
    writeAligned(label, values);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned char> const& values)
{
    // The first line holds decimal codes and not characters, so the bytes 65 and 10 give "<65 10
    // >" and a control code cannot break the line.
    writeTwoLines(
        label, values, [](unsigned char v) { return integerText(unsigned(v)); },
        [](unsigned char v) { return (unsigned long)(v); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<wchar_t> const& values)
{
    writeTwoLines(
        label, values, [](wchar_t v) { return std::wstring(1, v); },
        [](wchar_t v) { return (unsigned long)(uint32_t(v)); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<char> const& values)
{
    writeTwoLines(
        label, values, [](char v) { return std::wstring(1, zkLatin1::widen(v)); },
        [](char v) { return (unsigned long)((unsigned char)(v)); });
}

// ---- counted array writers -----------------------------------------------------------------

void zkLogFile::write(zkString_v3 const& label, long count, std::wstring const* values)
{
    writeArray(label, count, values, [](std::wstring const& v) { return v; });
}

void zkLogFile::write(zkString_v3 const& label, long count, wchar_t const** values)
{
    writeArray(label, count, values, [](wchar_t const* v) {
        // The pointer is tested before the string is built, because this happens before nullOr is
        // entered. A null entry shows as "[NULL]" and so differs from an empty text.
        return nullOr(v != nullptr ? std::wstring(v) : std::wstring(), v == nullptr);
    });
}

// The bytes of each text, not the pointers.
void zkLogFile::write(zkString_v3 const& label, long count, unsigned char const** values)
{
    writeArray(label, count, values, [](unsigned char const* v) {
        // The cast lets the bytes be read as an ordinary C string, so each text has to end with a
        // zero byte.
        char const* text = reinterpret_cast<char const*>(v);
        return nullOr(v != nullptr ? toWString(text) : std::wstring(), v == nullptr);
    });
}

void zkLogFile::write(zkString_v3 const& label, long count, char const** values)
{
    writeArray(label, count, values, [](char const* v) {
        return nullOr(v != nullptr ? toWString(v) : std::wstring(), v == nullptr);
    });
}

void zkLogFile::write(zkString_v3 const& label, long count, bool const* values)
{
    writeArray(label, count, values, [](bool v) { return std::wstring(v ? L"1" : L"0"); });
}

void zkLogFile::write(zkString_v3 const& label, long count, long double const* values)
{
    writeArray(label, count, values, [](long double v) { return realText(v, 30, false); });
}

void zkLogFile::write(zkString_v3 const& label, long count, double const* values)
{
    // Array elements are rendered one at a time without a measuring pass, so their columns are not
    // aligned as those of a vector are.
    writeArray(label, count, values, [](double v) { return realText(v, 15, false); });
}

void zkLogFile::write(zkString_v3 const& label, long count, float const* values)
{
    writeArray(label, count, values,
               [](float v) { return realText(double(v), 6, false); });
}

void zkLogFile::write(zkString_v3 const& label, long count, unsigned long const* values)
{
    writeArray(label, count, values, [](unsigned long v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, long count, long const* values)
{
    writeArray(label, count, values, [](long v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, long count, unsigned short const* values)
{
    writeArray(label, count, values, [](unsigned short v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, long count, short const* values)
{
    writeArray(label, count, values, [](short v) { return integerText(v); });
}

// ---- paired writers ------------------------------------------------------------------------

namespace
{
std::wstring const kColumnGap = L"   ";

// Two vectors side by side: one "[empty]" line when both are empty, else the label line (if
// any) and one indexed line per index of the shorter vector.
template <class Vector, class Text1, class Text2>
void writePairs(zkString_v3 const& label, Vector const& first, Vector const& second,
                Text1 firstText, Text2 secondText)
{
    if (!zkLogFile::mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    // If just one of the two is empty, this test fails: the label line is written and no element
    // follows, since the shorter length is zero.
    if (first.empty() && second.empty()) {
        sink.line(indent + title + L"[empty]");
        return;
    }
    if (!title.empty()) {
        sink.line(indent + title);
    }
    // Stopping at the shorter vector keeps both subscripts within bounds. The index is padded for
    // this length too, not for the longer one.
    long const count = long(std::min(first.size(), second.size()));
    for (long i = 0; i < count; ++i) {
        std::size_t const k = std::size_t(i);
        sink.line(indent + zkLogFile::addIndex(count, i) + firstText(first[k]) + kColumnGap +
                  secondText(second[k]));
    }
}

template <class Vector, class Text>
void writePairs(zkString_v3 const& label, Vector const& first, Vector const& second, Text text)
{
    writePairs(label, first, second, text, text);
}

// Each column measured over its whole vector, so elements beyond the shorter length can
// still widen it.
template <class T>
void writeAlignedPairs(zkString_v3 const& label, std::vector<T> const& first,
                       std::vector<T> const& second)
{
    if (!zkLogFile::mDoDebug) {
        return;
    }
    // Each side has its own format, so wide numbers on the left do not widen the column on the
    // right.
    zkFormatNumber_OLD left, right;
    left.findMaxFieldWidth(first);
    right.findMaxFieldWidth(second);
    writePairs(
        label, first, second, [&left](T value) { return left.toFixedWidthString(value); },
        [&right](T value) { return right.toFixedWidthString(value); });
}

// Counted pairs: the label line (if any), then one line per index; never "[empty]".
template <class T, class Text>
void writeArrayPairs(zkString_v3 const& label, long count, T const* first, T const* second,
                     Text text)
{
    if (!zkLogFile::mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    std::wstring const indent = zkLogFile::addIndent();
    std::wstring const title = label.getWStringSTL();
    if (!title.empty()) {
        sink.line(indent + title);
    }
    // One missing array is enough to end after the label line, as no complete pair could be
    // written.
    if (count < 1 || first == nullptr || second == nullptr) {
        return;
    }
    for (long i = 0; i < count; ++i) {
        sink.line(indent + zkLogFile::addIndex(count, i) + text(first[i]) + kColumnGap +
                  text(second[i]));
    }
}

std::wstring bitText(bool value)
{
    return value ? L"1" : L"0";
}
}  // namespace

void zkLogFile::write(zkString_v3 const& label, std::vector<zkString_v3> const& first,
                      std::vector<zkString_v3> const& second)
{
    writePairs(label, first, second, [](zkString_v3 const& v) { return v.getWStringSTL(); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<std::string> const& first,
                      std::vector<std::string> const& second)
{
    writePairs(label, first, second, [](std::string const& v) { return toWString(v); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<bool> const& first,
                      std::vector<bool> const& second)
{
    writePairs(label, first, second, bitText);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<long double> const& first,
                      std::vector<long double> const& second)
{
    writePairs(label, first, second, [](long double v) { return realText(v, 30, false); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<double> const& first,
                      std::vector<double> const& second)
{
    writeAlignedPairs(label, first, second);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<float> const& first,
                      std::vector<float> const& second)
{
    writeAlignedPairs(label, first, second);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned long> const& first,
                      std::vector<unsigned long> const& second)
{
    writePairs(label, first, second, [](unsigned long v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<long> const& first,
                      std::vector<long> const& second)
{
    writeAlignedPairs(label, first, second);
}

void zkLogFile::write(zkString_v3 const& label, std::vector<unsigned short> const& first,
                      std::vector<unsigned short> const& second)
{
    writePairs(label, first, second, [](unsigned short v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, std::vector<short> const& first,
                      std::vector<short> const& second)
{
    writeAlignedPairs(label, first, second);
}

void zkLogFile::write(zkString_v3 const& label, long count, bool const* first,
                      bool const* second)
{
    writeArrayPairs(label, count, first, second, bitText);
}

void zkLogFile::write(zkString_v3 const& label, long count, long double const* first,
                      long double const* second)
{
    writeArrayPairs(label, count, first, second,
                    [](long double v) { return realText(v, 30, false); });
}

void zkLogFile::write(zkString_v3 const& label, long count, double const* first,
                      double const* second)
{
    writeArrayPairs(label, count, first, second,
                    [](double v) { return realText(v, 15, false); });
}

void zkLogFile::write(zkString_v3 const& label, long count, float const* first,
                      float const* second)
{
    writeArrayPairs(label, count, first, second,
                    [](float v) { return realText(double(v), 6, false); });
}

void zkLogFile::write(zkString_v3 const& label, long count, unsigned long const* first,
                      unsigned long const* second)
{
    writeArrayPairs(label, count, first, second,
                    [](unsigned long v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, long count, long const* first,
                      long const* second)
{
    writeArrayPairs(label, count, first, second, [](long v) { return integerText(v); });
}

void zkLogFile::write(zkString_v3 const& label, long count, unsigned short const* first,
                      unsigned short const* second)
{
    writeArrayPairs(label, count, first, second,
                    [](unsigned short v) { return integerText(v); });
}

// ---- text views ----------------------------------------------------------------------------

namespace
{
// Maps a negative value, such as a char that was widened with its sign, back to its byte code: -23
// becomes 233. Non-negative values pass unchanged, even those above 255.
long asciiCode(wchar_t c)
{
    int32_t const value = int32_t(c);
    return value < 0 ? long(value) + 256 : long(value);
}

// Keeps the low 16 bits, so a character beyond that range loses its upper part: 0x1F600 becomes
// 0xF600.
long unicodeCode(wchar_t c)
{
    return long(uint32_t(c) & 0xFFFFu);
}

// Gives the digits without "0x", so 65 becomes "41". Callers that want the prefix add it
// themselves.
std::wstring bareHex(long code)
{
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::hex << code;
    return out.str();
}

// Each code followed by one blank.
template <class Code>
std::wstring codesWithBlanks(std::wstring const& text, Code code)
{
    std::wstring codes;
    for (wchar_t c : text) {
        // The blank also follows the last code, so the text "AB" with decimal codes gives "65 66 "
        // and appears in the view as "<65 66 >".
        codes += code(c) + L" ";
    }
    return codes;
}

// The three lines of a text view; the label and the brackets frame each content.
void writeTextView(zkString_v3 const& label, std::wstring const& characters,
                   std::wstring const& decimal, std::wstring const& hexadecimal)
{
    // The debug switch is not tested here; the callers do that before they make the three texts.
    zkLogFileSink sink;
    std::wstring const start = zkLogFile::addIndent() + label.getWStringSTL() + L"<";
    sink.line(start + characters + L">");
    sink.line(start + decimal + L">");
    sink.line(start + hexadecimal + L">");
}

// Puts one line in place of the usual three. Like writeTextView it leaves the test of the debug
// switch to its caller.
void writeNullText(zkString_v3 const& label)
{
    zkLogFileSink sink;
    sink.line(zkLogFile::addIndent() + label.getWStringSTL() + L"[NULL]");
}

std::wstring asciiHexCodes(std::wstring const& text)
{
    return codesWithBlanks(text, [](wchar_t c) { return L"0x" + bareHex(asciiCode(c)); });
}

std::wstring unicodeHexCodes(std::wstring const& text)
{
    return codesWithBlanks(text, [](wchar_t c) { return L"0x" + bareHex(unicodeCode(c)); });
}

// The view of the text at an address, its codes written by decimal and hexadecimal; "[NULL]"
// for none.
template <class Decimal, class Hexadecimal>
void writeTextViewAt(zkString_v3 const& label, wchar_t const* text, Decimal decimal,
                     Hexadecimal hexadecimal)
{
    if (!zkLogFile::mDoDebug) {
        return;
    }
    if (text == nullptr) {
        writeNullText(label);
        return;
    }
    // Copies up to the terminating zero, so the two code functions work on the same characters as
    // the first line shows.
    std::wstring const characters(text);
    writeTextView(label, characters, decimal(characters), hexadecimal(characters));
}
}  // namespace

void zkLogFile::writeAscii(zkString_v3 const& label, wchar_t character)
{
    if (mDoDebug) {
        // For a single character the hexadecimal line has no prefix: A gives "<A>", "<65>" and
        // "<41>". The text overloads write "0x41" and a blank.
        writeTextView(label, std::wstring(1, character), integerText(asciiCode(character)),
                      bareHex(asciiCode(character)));
    }
}

void zkLogFile::writeAscii(zkString_v3 const& label, wchar_t const* text)
{
    writeTextViewAt(label, text, [](std::wstring const& characters) {
        std::wstring decimal;
        for (wchar_t c : characters) {
            // Puts the blank in front of each code but the first, so "AB" gives "<65 66>". The
            // hexadecimal line keeps its blank at the end.
            decimal += (decimal.empty() ? L"" : L" ") + integerText(asciiCode(c));
        }
        return decimal;
    }, asciiHexCodes);
}

void zkLogFile::writeAscii(zkString_v3 const& label, std::wstring const& text)
{
    if (mDoDebug) {
        // A std::wstring is taken by its length, so characters after an embedded zero are shown
        // too, which the pointer overload would cut off. The decimal codes here end with a blank.
        writeTextView(label, text,
                      codesWithBlanks(text, [](wchar_t c) { return integerText(asciiCode(c)); }),
                      asciiHexCodes(text));
    }
}

void zkLogFile::writeUnicode(zkString_v3 const& label, wchar_t character)
{
    if (mDoDebug) {
        writeTextView(label, std::wstring(1, character), integerText(unicodeCode(character)),
                      bareHex(unicodeCode(character)));
    }
}

// Every character but the last by its whole value, the last by its low 16 bits.
void zkLogFile::writeUnicode(zkString_v3 const& label, wchar_t const* text)
{
    writeTextViewAt(label, text, [](std::wstring const& characters) {
        std::wstring decimal;
        // Written as i + 1 < size() because size() - 1 would wrap around to a huge number for an
        // empty text. Two characters 0x1F600 give "128512 62976".
        for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
            decimal += integerText(int32_t(characters[i])) + L" ";
        }
        if (!characters.empty()) {
            decimal += integerText(unicodeCode(characters.back()));
        }
        return decimal;
    }, unicodeHexCodes);
}

void zkLogFile::writeUnicode(zkString_v3 const& label, std::wstring const& text)
{
    if (mDoDebug) {
        // Each character gets two decimal numbers, its low 16 bits and then its whole value:
        // 0x1F600 gives "62976 128512" and A gives "65 65".
        writeTextView(label, text, codesWithBlanks(text, [](wchar_t c) {
                          return integerText(unicodeCode(c)) + L" " + integerText(int32_t(c));
                      }),
                      unicodeHexCodes(text));
    }
}

// ---- code table ----------------------------------------------------------------------------

char const* const zkLogFile::kAsciiTable[128] = {
    "80", "81", "82", "83", "84", "85", "86", "87",
    "88", "89", "8A", "8B", "8C", "8D", "8E", "8F",
    "90", "91", "92", "93", "94", "95", "96", "97",
    "98", "99", "9A", "9B", "9C", "9D", "9E", "9F",
    "A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7",
    "A8", "A9", "AA", "AB", "AC", "AD", "AE", "AF",
    "B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7",
    "B8", "B9", "BA", "BB", "BC", "BD", "BE", "BF",
    "C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7",
    "C8", "C9", "CA", "CB", "CC", "CD", "CE", "CF",
    "D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7",
    "D8", "D9", "DA", "DB", "DC", "DD", "DE", "DF",
    "E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7",
    "E8", "E9", "EA", "EB", "EC", "ED", "EE", "EF",
    "F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7",
    "F8", "F9", "FA", "FB", "FC", "FD", "FE", "FF"};

// Writes the lines of a switch statement that maps each character to the next code of kAsciiTable.
// The position in the table is kept in charCounter between calls, so a first call with two
// characters uses 80 and 81 and the next one starts at 82. Neither clear nor the constructor
// resets it. Once 128 codes are used up, a call writes just its heading, the counter and the
// closing blank line.
void zkLogFile::writeAsciiConverter(std::wstring const& heading, std::wstring const& characters)
{
    if (!mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    sink.line(heading);
    // Shows the position at which this call starts, before the loop moves it on.
    sink.line(L"charCounter: " + integerText(charCounter));
    for (wchar_t c : characters) {
        // The table has 128 codes; the characters after its end get none.
        if (charCounter >= 128) {
            break;
        }
        std::wstring const code = toWString(kAsciiTable[charCounter]);
        ++charCounter;
        sink.line(L"case 0x" + bareHex(asciiCode(c)) + L": newChar = 0x" + code + L"; break;");
    }
    sink.line(L"");
}

// ---- palettes ------------------------------------------------------------------------------

namespace
{
int const kSwatchHeight = 35;
int const kPaletteLeft = 56;

// One swatch as a chart-script statement.
void writeSwatch(zkLogFileSink& sink, int left, int top, int width, int red, int green,
                 int blue)
{
    // The fields are left, top, width, height and colour, separated by semicolons, with blanks
    // inside the colour. The first grey swatch for ten steps reads AddRect(56;216;28;35;0 0 0).
    sink.line(L"  AddRect(" + integerText(left) + L";" + integerText(top) + L";" +
              integerText(width) + L";" + integerText(kSwatchHeight) + L";" + integerText(red) +
              L" " + integerText(green) + L" " + integerText(blue) + L")");
}
}  // namespace

void zkLogFile::writeRGBGrayScalePalette(short steps)
{
    if (!mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    int const n = steps;
    // Both divisions below need a positive number of steps; for zero or less no swatch is written.
    if (n <= 0) {
        return;
    }
    // The whole-number division drops the remainder, so ten steps give swatches 28 wide. More than
    // 288 steps make the width 0.
    short const step = short(288 / n);
    // Runs up to and including n, so there is one swatch more than steps and both black and white
    // appear.
    for (int i = 0; i <= n; ++i) {
        // Multiplying before dividing keeps the intermediate greys: four steps give 0, 63, 127,
        // 191 and 255. With i / n first, all but the last would be 0.
        int const grey = i * 255 / n;
        writeSwatch(sink, kPaletteLeft + i * step, 216, step, grey, grey, grey);
    }
    // The second row starts one step further left.
    for (int j = 0; j <= n; ++j) {
        // The same greys in falling order, from 255 down to 0.
        int const grey = (n - j) * 255 / n;
        writeSwatch(sink, kPaletteLeft + (j - 1) * step, 164, step, grey, grey, grey);
    }
}

void zkLogFile::writeRGBColorPalette(short steps)
{
    if (!mDoDebug) {
        return;
    }
    zkLogFileSink sink;
    int const n = steps;
    if (n <= 0) {
        return;
    }
    // Three runs of n swatches share the 288 units of a row: eight steps give a width of 288 / 24
    // = 12. Above 96 steps the width becomes 0.
    short const step = short(288 / (3 * n));
    // Each row: three runs from one pure colour towards the next; the components of swatch k
    // are full (255), none (0), rising (k 255 / n) or falling ((n - k) 255 / n).
    enum Part { kFull, kNone, kUp, kDown };
    // Says for one run how each colour component behaves. At most one component moves within a
    // run, so neighbouring swatches differ in one channel.
    struct Run {
        Part red, green, blue;
    };
    // The first row goes from red over yellow and green towards cyan, the second from cyan over
    // blue and magenta back towards red. The end of each run must match the start of the next, or
    // the colours would jump.
    Run const rows[2][3] = {{{kFull, kUp, kNone}, {kDown, kFull, kNone}, {kNone, kFull, kUp}},
                            {{kNone, kDown, kFull}, {kUp, kNone, kFull}, {kFull, kNone, kDown}}};
    // The rows are 52 apart, as are the grey rows at 164 and 216. With swatches 35 high, the
    // output of both palette functions fits into one picture without overlap.
    int const tops[2] = {60, 112};
    for (int row = 0; row < 2; ++row) {
        // Set once per row and not per run, so the three runs join into one continuous strip.
        int left = kPaletteLeft;
        for (Run const& run : rows[row]) {
            // Stops before n, because the end colour is the first swatch of the next run and would
            // otherwise appear twice. With four steps the green of the first run goes 0, 63, 127,
            // 191, and the second run starts at full yellow.
            for (int k = 0; k < n; ++k) {
                auto value = [n, k](Part part) {
                    switch (part) {
                    case kFull:
                        return 255;
                    case kUp:
                        return k * 255 / n;
                    case kDown:
                        return (n - k) * 255 / n;
                    default:
                        return 0;
                    }
                };
                writeSwatch(sink, left, tops[row], step, value(run.red), value(run.green),
                            value(run.blue));
                left += step;
            }
        }
    }
}
