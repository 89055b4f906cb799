#include "zkSerialize.h"

#include <algorithm>
#include <functional>
#include <locale>
#include <sstream>

#include "zkColor.h"
#include "zkFormatNumber.h"
#include "zkClockValue.h"
#include "zkLength.h"
#include "zkOrientation.h"
#include "zkLine2D.h"
#include "zkPath2D.h"
#include "zkPoint2D.h"
#include "zkRect2D.h"
#include "zkSettingsFormatNumber_OLD.h"
#include "zkSize2D.h"
#include "zkStringUtils.h"

namespace zkGRAPH {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string trimmed(std::string const& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

char const* defaultTypeText(long code)
{
    switch (code) {
    case zkSerialize::kTypeBool: return "tBool";
    case zkSerialize::kTypeSInt: return "tSInt";
    case zkSerialize::kTypeUInt: return "tUInt";
    case zkSerialize::kTypeReal: return "tReal";
    case zkSerialize::kTypeChar: return "tChar";
    case zkSerialize::kTypeCharArray: return "tChar[]";
    case zkSerialize::kTypeString: return "zkString_v3";
    case zkSerialize::kTypePoint2D: return "zkPoint2D";
    case zkSerialize::kTypeSize2D: return "zkSize2D";
    case zkSerialize::kTypeLine2D: return "zkLine2D";
    case zkSerialize::kTypeRect2D: return "zkRect2D";
    case zkSerialize::kTypePath2D: return "zkPath2D";
    case zkSerialize::kTypeColor: return "kTypeColor";
    case zkSerialize::kTypeLength: return "kTypeLength";
    case zkSerialize::kTypeOrientation: return "kTypeOrientation";
    default: return "???";
    }
}

bool isQuoted(long code)
{
    return code == zkSerialize::kTypeCharArray || code == zkSerialize::kTypeString;
}

zkString_v3 ascii(char const* text)
{
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

zkString_v3 narrow(std::string const& text)
{
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

std::string quoted(std::string const& text)
{
    return zkSerialize::kStringOpen + text + zkSerialize::kStringClose;
}

zkString_v3 pointText(zkPoint2D const& point)
{
    return point.toString(ascii("%1 %2"), ascii("|f3|"), 0);
}

zkString_v3 pathText(zkPath2D const& path)
{
    return path.toString(ascii("%1 %2"), ascii("|f3|"), 10);
}

zkString_v3 colorText(zkColor const& color)
{
    return color.toString(ascii("%1 %2 %3 %4 %5"));
}

// One formatter fitted to a whole column, so its numbers line up on the decimal point.
template <typename T>
std::vector<std::string> numberColumn(std::vector<T> const& values)
{
    zkFormatNumber format{zkSettingsFormatNumber_OLD()};
    format.findMaxFieldWidth(values);
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (T value : values)
        texts.push_back(format.toFixedWidthString(value).getStringSTL());
    return texts;
}

// Element texts made of several aligned columns, joined by three blanks.
template <typename Element, typename... Parts>
std::vector<std::string> columns(std::vector<Element> const& values, Parts... parts)
{
    std::vector<std::vector<std::string>> cells;
    for (auto part : {std::function<double(Element const&)>(parts)...}) {
        std::vector<double> column;
        column.reserve(values.size());
        for (Element const& value : values)
            column.push_back(part(value));
        cells.push_back(numberColumn(column));
    }
    std::vector<std::string> texts(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t c = 0; c < cells.size(); ++c)
            texts[i] += (c == 0 ? "" : "   ") + cells[c][i];
    return texts;
}

template <typename Element, typename Text>
std::vector<std::string> texts(std::vector<Element> const& values, Text text)
{
    std::vector<std::string> result;
    result.reserve(values.size());
    for (Element const& value : values)
        result.push_back(text(value));
    return result;
}

template <typename T>
std::string valueText(T value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

template <typename Values>
long fieldWidth(Values const& values)
{
    std::size_t widest = 0;
    for (auto value : values)
        widest = std::max(widest, valueText(value).size());
    return values.empty() ? 1 : long(widest) + 1;
}

template <typename Rows>
long rowsFieldWidth(Rows const& rows)
{
    long widest = 0;
    for (auto const& row : rows)
        widest = std::max(widest, fieldWidth(row));
    return widest;
}

template <typename Values>
zkString_v3 joined(Values const& values, long width)
{
    static std::string const kBlanks(100, ' ');
    zkStreamStringOut out;
    if (width == zkSerialize::kFieldWidthIgnore) {
        bool first = true;
        for (auto value : values) {
            if (!first)
                out << ' ';
            out << value;
            first = false;
        }
        return out.getString();
    }
    long const used = width == zkSerialize::kFieldWidthAuto ? fieldWidth(values) : width;
    for (auto value : values) {
        long const length = long(valueText(value).size());
        long const padding = std::min(std::max(used - length, 0L), 100L);
        out << kBlanks.substr(0, std::size_t(padding)).c_str() << value;
    }
    return out.getString();
}

template <typename Rows>
zkString_v3 rowsText(Rows const& rows)
{
    long const width = rowsFieldWidth(rows);
    zkStreamStringOut out;
    out << '\n';
    for (std::size_t i = 0; i < rows.size(); ++i)
        out << zkStringUtils::formatIndex(long(rows.size()), long(i)) << ' '
            << joined(rows[i], width) << '\n';
    return out.getString();
}

template <typename Values>
zkString_v3 blankJoined(Values const& values)
{
    zkStreamStringOut out;
    bool first = true;
    for (auto const& value : values) {
        if (!first)
            out << ' ';
        out << value;
        first = false;
    }
    return out.getString();
}

} // namespace

zkSerialize::zkSerialize(long target, long what, long indent)
    : mTarget(target), mFlags(what), mIndentLevel(indent)
{
}

bool zkSerialize::doAddConstants() const
{
    return mFlags > kAddVariablesOnly;
}

bool zkSerialize::doAddVariables() const
{
    return mFlags == kAddVariablesOnly || mFlags == kAddVariablesAndConstants;
}

zkString_v3 zkSerialize::getItemIndent() const
{
    long const level = mIndentLevel < 0 ? 0 : mIndentLevel;
    return zkString_v3(static_cast<unsigned long>(kSpacesPerIndent * (level + 1)), ' ');
}

zkString_v3 zkSerialize::getClassIndent() const
{
    long const level = mIndentLevel < 0 ? 0 : mIndentLevel;
    return zkString_v3(static_cast<unsigned long>(kSpacesPerIndent * level), ' ');
}

zkString_v3 zkSerialize::getFileName(char const* path)
{
    std::string const text = path == nullptr ? std::string() : std::string(path);
    std::size_t const slash = text.rfind(kPathSeparator);
    if (slash == std::string::npos || slash == 0)
        return narrow(text);
    return narrow(text.substr(slash + 1));
}

zkString_v3 zkSerialize::getNewPath(zkString_v3 const& path, char const* file) const
{
    zkString_v3 const name = getFileName(file);
    if (path.isEmpty())
        return name;
    return narrow(path.getStringSTL() + kPathSeparator + name.getStringSTL());
}

zkString_v3 zkSerialize::addIndex(unsigned long count, unsigned long index)
{
    if (count == 0)
        return zkString_v3();
    return narrow(zkStringUtils::formatIndex(long(count), long(index)).getStringSTL() + " ");
}

// Moves the colon in front of a name's padding, so padded names keep their column.
zkString_v3 zkSerialize::addColon(zkString_v3 const& name)
{
    std::string const text = name.getStringSTL();
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return narrow(text.substr(0, end) + ":" + std::string(text.size() - end, ' '));
}

void zkSerialize::addOpenClass(zkStreamStringOut& out, zkString_v3 const& path,
                               char const* file) const
{
    std::string const name = getFileName(file).getStringSTL();
    if (mTarget == kTargetXML) {
        out << getClassIndent() << "<class name=\"" << name.c_str() << "\">" << '\n';
    } else if (mTarget == kTargetDebug) {
        std::string const title =
            path.isEmpty() ? name : path.getStringSTL() + kPathSeparator + name;
        std::string const dashes(title.size(), kDividerChar);
        zkString_v3 const indent = getClassIndent();
        out << '\n';
        out << indent << dashes.c_str() << '\n';
        out << indent << title.c_str() << '\n';
        out << indent << dashes.c_str() << '\n';
    }
}

void zkSerialize::addCloseClass(zkStreamStringOut& out) const
{
    if (mTarget == kTargetXML)
        out << getClassIndent() << "</class>" << '\n';
}

void zkSerialize::addEmptyLine(zkStreamStringOut& out, unsigned long n) const
{
    for (unsigned long i = 0; i < n; ++i)
        out << '\n';
}

void zkSerialize::addItem(zkStreamStringOut& out, zkString_v3 const& type,
                          zkString_v3 const& name, zkString_v3 const& value, long code,
                          bool isConstant) const
{
    std::string const typeText = type.getStringSTL();
    std::string const valueText = value.getStringSTL();
    std::string trimmedType = trimmed(typeText);
    if (trimmedType.empty())
        trimmedType = defaultTypeText(code);
    if (mTarget == kTargetXML) {
        char const* element = isConstant ? "constant" : "variable";
        out << getItemIndent() << "<" << element << " name=\""
            << trimmed(name.getStringSTL()).c_str() << "\" type=\"" << trimmedType.c_str()
            << "\">" << valueText.c_str() << "</" << element << ">" << '\n';
    } else if (mTarget == kTargetDebug) {
        out << getItemIndent();
        if (isConstant)
            out << "const ";
        out << (typeText.empty() ? defaultTypeText(code) : typeText.c_str()) << " "
            << addColon(name);
        if (isQuoted(code) && valueText.empty() && !isConstant)
            out << " [empty]";
        else if (isQuoted(code))
            out << " " << quoted(valueText).c_str();
        else
            out << " " << valueText.c_str();
        out << '\n';
    }
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, bool value) const
{
    addItem(out, type, name, ascii(value ? "true" : "false"), kTypeBool, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, unsigned long value) const
{
    addItem(out, type, name, zkStringUtils::toString(value), kTypeUInt, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, long value) const
{
    addItem(out, type, name, zkStringUtils::toString(value), kTypeSInt, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, double value) const
{
    addItem(out, type, name, zkStringUtils::toString(value), kTypeReal, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, char value) const
{
    addItem(out, type, name, narrow(std::string(1, value)), kTypeChar, true);
}

// A null constant text would be a caller's fault; it is written empty rather than read.
void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, char const* value) const
{
    addItem(out, type, name, ascii(value == nullptr ? "" : value), kTypeCharArray, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, unsigned long count,
                              char const* const* texts) const
{
    addTextArray(out, type, name, count, texts, true);
}

void zkSerialize::addTextArray(zkStreamStringOut& out, zkString_v3 const& type,
                               zkString_v3 const& name, unsigned long count,
                               char const* const* texts, bool isConstant) const
{
    if (texts == nullptr)
        return;
    char const* element = isConstant ? "constant" : "variable";
    for (unsigned long i = 0; i < count; ++i) {
        std::string const text = texts[i] == nullptr ? "[NULL]" : texts[i];
        if (mTarget == kTargetXML) {
            out << getItemIndent() << "<" << element << " name=\""
                << trimmed(name.getStringSTL()).c_str() << "\" type=\"tChar*[]\">"
                << text.c_str() << "</" << element << ">" << '\n';
        } else if (mTarget == kTargetDebug) {
            out << getItemIndent();
            if (isConstant)
                out << "const ";
            out << type << " " << addColon(name) << " " << quoted(text).c_str() << '\n';
        }
    }
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkString_v3 const& value) const
{
    addItem(out, type, name, value, kTypeString, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, char const* value) const
{
    if (value == nullptr)
        addItem(out, type, name, ascii("[NULL]"), kTypeNull, false);
    else
        addItem(out, type, name, ascii(value), kTypeString, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, long value) const
{
    addItem(out, type, name, zkStringUtils::toString(value), kTypeSInt, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, unsigned long value) const
{
    addItem(out, type, name, zkStringUtils::toString(value), kTypeUInt, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, bool value) const
{
    addItem(out, type, name, ascii(value ? "true" : "false"), kTypeBool, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, double value) const
{
    addItem(out, type, name, zkStringUtils::toString(value), kTypeReal, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkPoint2D const& value) const
{
    addItem(out, type, name, pointText(value), kTypePoint2D, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkSize2D const& value) const
{
    addItem(out, type, name, value.toString(ascii("%1 %2")), kTypeSize2D, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkLine2D const& value) const
{
    addItem(out, type, name, value.toString(ascii("%1 %2 %3 %4")), kTypeLine2D, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkRect2D const& value) const
{
    addItem(out, type, name, value.toString(ascii("%1 %2 %3 %4")), kTypeRect2D, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkPath2D const& value) const
{
    addItem(out, type, name, pathText(value), kTypePath2D, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkColor const& value) const
{
    addItem(out, type, name, colorText(value), kTypeColor, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkLength const& value) const
{
    addItem(out, type, name, value.toString(), kTypeLength, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkOrientation const& value) const
{
    addItem(out, type, name, value.toString(), kTypeOrientation, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkClockValue const& value) const
{
    addItem(out, type, name, value.toString(), kTypeClockValue, false);
}

// ---- vectors ---------------------------------------------------------------------------------

void zkSerialize::addVectorLabel(zkStreamStringOut& out, zkString_v3 const& type,
                                 zkString_v3 const& name, unsigned long count) const
{
    out << getItemIndent();
    if (!type.isEmpty() && !name.isEmpty())
        out << type << " " << addColon(name);
    else
        out << type << name;
    if (count == 0)
        out << " [empty]";
    else
        out << " [" << count << "]";
    out << '\n';
}

void zkSerialize::addElements(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<std::string> const& texts) const
{
    if (mTarget != kTargetDebug)
        return;
    addVectorLabel(out, type, name, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        out << getItemIndent() << addIndex(texts.size(), i) << texts[i].c_str() << '\n';
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<double> const& values) const
{
    if (mTarget == kTargetDebug)
        addElements(out, type, name, numberColumn(values));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name,
                              std::vector<unsigned long> const& values) const
{
    if (mTarget == kTargetDebug)
        addElements(out, type, name, numberColumn(values));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<long> const& values) const
{
    if (mTarget == kTargetDebug)
        addElements(out, type, name, numberColumn(values));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name,
                              std::vector<zkString_v3> const& values) const
{
    addElements(out, type, name,
                texts(values, [](zkString_v3 const& v) { return quoted(v.getStringSTL()); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<char> const& values) const
{
    addElements(out, type, name, texts(values, [](char v) { return quoted(std::string(1, v)); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name,
                              std::vector<unsigned char> const& values) const
{
    addElements(out, type, name,
                texts(values, [](unsigned char v) { return quoted(std::string(1, char(v))); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkLength> const& values) const
{
    addElements(out, type, name,
                texts(values, [](zkLength const& v) { return v.toString().getStringSTL(); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkClockValue> const& values) const
{
    addElements(out, type, name,
                texts(values, [](zkClockValue const& v) { return v.toString().getStringSTL(); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkPath2D> const& values) const
{
    addElements(out, type, name,
                texts(values, [](zkPath2D const& v) { return pathText(v).getStringSTL(); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name,
                              std::vector<zkPoint2D> const& values) const
{
    if (mTarget == kTargetDebug)
        addElements(out, type, name,
                    columns(values, [](zkPoint2D const& p) { return p.x; },
                            [](zkPoint2D const& p) { return p.y; }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkSize2D> const& values) const
{
    if (mTarget == kTargetDebug)
        addElements(out, type, name,
                    columns(values, [](zkSize2D const& s) { return s.getWidth(); },
                            [](zkSize2D const& s) { return s.getHeight(); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkLine2D> const& values) const
{
    if (mTarget == kTargetDebug)
        addElements(out, type, name,
                    columns(values, [](zkLine2D const& l) { return l.getX0(); },
                            [](zkLine2D const& l) { return l.getY0(); },
                            [](zkLine2D const& l) { return l.getX1(); },
                            [](zkLine2D const& l) { return l.getY1(); }));
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkRect2D> const& values) const
{
    if (mTarget == kTargetDebug)
        addElements(out, type, name,
                    columns(values, [](zkRect2D const& r) { return r.getLeft(); },
                            [](zkRect2D const& r) { return r.getTop(); },
                            [](zkRect2D const& r) { return r.getWidth(); },
                            [](zkRect2D const& r) { return r.getHeight(); }));
}

// The colour's own text, then its 8-bit components right-aligned in three columns.
void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkColor> const& values) const
{
    if (mTarget != kTargetDebug)
        return;
    zkFormatNumber byte{zkSettingsFormatNumber_OLD()};
    byte.setMaxNumOfIntDigits(3);
    byte.setMaxNumOfFracDigits(0);
    byte.setFillCharacter(ascii(" "));
    addElements(out, type, name, texts(values, [&byte](zkColor const& c) {
                    return colorText(c).getStringSTL() + " " +
                           byte.toFixedWidthString(c.getRGBRed255()).getStringSTL() + " " +
                           byte.toFixedWidthString(c.getRGBGreen255()).getStringSTL() + " " +
                           byte.toFixedWidthString(c.getRGBBlue255()).getStringSTL() + " " +
                           byte.toFixedWidthString(c.getAlpha255()).getStringSTL();
                }));
}

// ---- static texts ------------------------------------------------------------------------------

long zkSerialize::getFieldWidth(std::vector<double> const& values) { return fieldWidth(values); }
long zkSerialize::getFieldWidth(std::vector<unsigned long> const& values) { return fieldWidth(values); }
long zkSerialize::getFieldWidth(std::vector<long> const& values) { return fieldWidth(values); }
long zkSerialize::getFieldWidth(std::set<unsigned long> const& values) { return fieldWidth(values); }
long zkSerialize::getFieldWidth(std::set<long> const& values) { return fieldWidth(values); }

long zkSerialize::getFieldWidth(std::vector<std::vector<double>> const& values)
{
    return rowsFieldWidth(values);
}

long zkSerialize::getFieldWidth(std::vector<std::vector<unsigned long>> const& values)
{
    return rowsFieldWidth(values);
}

long zkSerialize::getFieldWidth(std::vector<std::vector<long>> const& values)
{
    return rowsFieldWidth(values);
}

zkString_v3 zkSerialize::toString(std::vector<double> const& values, long width)
{
    return joined(values, width);
}

zkString_v3 zkSerialize::toString(std::vector<unsigned long> const& values, long width)
{
    return joined(values, width);
}

zkString_v3 zkSerialize::toString(std::vector<long> const& values, long width)
{
    return joined(values, width);
}

zkString_v3 zkSerialize::toString(std::set<unsigned long> const& values, long width)
{
    return joined(values, width);
}

zkString_v3 zkSerialize::toString(std::set<long> const& values, long width)
{
    return joined(values, width);
}

zkString_v3 zkSerialize::toString(std::vector<std::vector<double>> const& values)
{
    return rowsText(values);
}

zkString_v3 zkSerialize::toString(std::vector<std::vector<unsigned long>> const& values)
{
    return rowsText(values);
}

zkString_v3 zkSerialize::toString(std::vector<std::vector<long>> const& values)
{
    return rowsText(values);
}

zkString_v3 zkSerialize::toString(std::vector<char> const& values)
{
    return blankJoined(values);
}

zkString_v3 zkSerialize::toString(std::vector<unsigned char> const& values)
{
    return blankJoined(values);
}

zkString_v3 zkSerialize::toString(std::vector<zkString_v3> const& values)
{
    return blankJoined(values);
}

// ---- its own dump ------------------------------------------------------------------------------

zkString_v3 zkSerialize::serialize(long target, long what, long levels, long indent,
                                   zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    struct Constant {
        char const* name;
        long value;
    };
    static Constant const kTargets[] = {{"kTargetXML", kTargetXML}, {"kTargetDebug", kTargetDebug}};
    static Constant const kLevels[] = {{"kAddTopLevelOnly", kAddTopLevelOnly},
                                       {"kAddAllSubLevels", kAddAllSubLevels}};
    static Constant const kFlags[] = {
        {"kAddVariablesOnly        ", kAddVariablesOnly},
        {"kAddConstantsOnly        ", kAddConstantsOnly},
        {"kAddVariablesAndConstants", kAddVariablesAndConstants}};
    static Constant const kTypes[] = {
        {"kTypeBool        ", kTypeBool},        {"kTypeSInt        ", kTypeSInt},
        {"kTypeUInt        ", kTypeUInt},        {"kTypeReal        ", kTypeReal},
        {"kTypeChar        ", kTypeChar},        {"kTypeCharArray   ", kTypeCharArray},
        {"kTypeString      ", kTypeString},      {"kTypePoint2D     ", kTypePoint2D},
        {"kTypeSize2D      ", kTypeSize2D},      {"kTypeLine2D      ", kTypeLine2D},
        {"kTypeRect2D      ", kTypeRect2D},      {"kTypePath2D      ", kTypePath2D},
        {"kTypeColor       ", kTypeColor},       {"kTypeLength      ", kTypeLength},
        {"kTypeOrientation ", kTypeOrientation}};
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        bool first = true;
        auto group = [&](auto const& constants) {
            if (!first)
                writer.addEmptyLine(out, 1);
            first = false;
            for (Constant const& c : constants)
                writer.addConstant(out, ascii("tSInt"), ascii(c.name), c.value);
        };
        group(kTargets);
        group(kLevels);
        group(kFlags);
        group(kTypes);
    }
    if (writer.doAddVariables()) {
        writer.addVariable(out, ascii("tSInt"), ascii("mTarget     "), mTarget);
        writer.addVariable(out, ascii("tSInt"), ascii("mFlags      "), mFlags);
        writer.addVariable(out, ascii("tSInt"), ascii("mIndentLevel"), mIndentLevel);
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
