#include "zkSerialize.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>

#include "zkPoint2D.h"
#include "zkRect2D.h"

namespace zkGRAPH {

namespace {

template <typename T>
std::string numberText(T value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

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

// Moves the colon in front of a name's padding, so padded names keep their column.
std::string withColon(std::string const& name)
{
    std::size_t end = name.size();
    while (end > 0 && isBlank(name[end - 1]))
        --end;
    return name.substr(0, end) + ":" + std::string(name.size() - end, ' ');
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
    case zkSerialize::kTypeRect2D: return "zkRect2D";
    default: return "???";
    }
}

zkString_v3 ascii(char const* text)
{
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

std::string padded(std::string const& text, std::size_t width)
{
    return std::string(width - text.size(), ' ') + text;
}

std::size_t widest(std::vector<std::string> const& texts)
{
    std::size_t width = 0;
    for (std::string const& text : texts)
        width = std::max(width, text.size());
    return width;
}

bool isQuoted(long code)
{
    return code == zkSerialize::kTypeCharArray || code == zkSerialize::kTypeString;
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

std::string zkSerialize::getFileName(char const* path)
{
    std::string const text = path == nullptr ? std::string() : std::string(path);
    std::size_t const slash = text.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return text;
    return text.substr(slash + 1);
}

std::string zkSerialize::getItemIndent() const
{
    long const level = mIndentLevel < 0 ? 0 : mIndentLevel;
    return std::string(static_cast<std::size_t>(kSpacesPerIndent * (level + 1)), ' ');
}

std::string zkSerialize::getClassIndent() const
{
    long const level = mIndentLevel < 0 ? 0 : mIndentLevel;
    return std::string(static_cast<std::size_t>(kSpacesPerIndent * level), ' ');
}

zkString_v3 zkSerialize::getNewPath(zkString_v3 const& path, char const* file) const
{
    std::string const name = getFileName(file);
    if (path.isEmpty())
        return zkString_v3(name, zkString_v3::kEncodingUndefined);
    return zkString_v3(path.getStringSTL() + "/" + name, zkString_v3::kEncodingUndefined);
}

void zkSerialize::addOpenClass(zkStreamStringOut& out, zkString_v3 const& path,
                               char const* file) const
{
    std::string const name = getFileName(file);
    if (mTarget == kTargetXML) {
        out << getClassIndent().c_str() << "<class name=\"" << name.c_str() << "\">" << '\n';
    } else if (mTarget == kTargetDebug) {
        std::string const title = path.isEmpty() ? name : path.getStringSTL() + "/" + name;
        std::string const dashes(title.size(), '-');
        std::string const indent = getClassIndent();
        out << '\n';
        out << indent.c_str() << dashes.c_str() << '\n';
        out << indent.c_str() << title.c_str() << '\n';
        out << indent.c_str() << dashes.c_str() << '\n';
    }
}

void zkSerialize::addCloseClass(zkStreamStringOut& out) const
{
    if (mTarget == kTargetXML)
        out << getClassIndent().c_str() << "</class>" << '\n';
}

void zkSerialize::addEmptyLine(zkStreamStringOut& out, unsigned long n) const
{
    for (unsigned long i = 0; i < n; ++i)
        out << '\n';
}

void zkSerialize::addItem(zkStreamStringOut& out, zkString_v3 const& type,
                          zkString_v3 const& name, std::string const& value, long code,
                          bool isConstant) const
{
    std::string const typeText = type.getStringSTL();
    std::string const nameText = name.getStringSTL();
    std::string trimmedType = trimmed(typeText);
    if (trimmedType.empty())
        trimmedType = defaultTypeText(code);
    if (mTarget == kTargetXML) {
        char const* element = isConstant ? "constant" : "variable";
        out << getItemIndent().c_str() << "<" << element << " name=\""
            << trimmed(nameText).c_str() << "\" type=\"" << trimmedType.c_str() << "\">"
            << value.c_str() << "</" << element << ">" << '\n';
    } else if (mTarget == kTargetDebug) {
        out << getItemIndent().c_str();
        if (isConstant)
            out << "const ";
        out << (typeText.empty() ? defaultTypeText(code) : typeText.c_str()) << " "
            << withColon(nameText).c_str();
        if (isQuoted(code) && value.empty() && !isConstant)
            out << " [empty]";
        else if (isQuoted(code))
            out << " \"" << value.c_str() << "\"";
        else
            out << " " << value.c_str();
        out << '\n';
    }
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, unsigned long value) const
{
    addItem(out, type, name, numberText(value), kTypeUInt, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, long value) const
{
    addItem(out, type, name, numberText(value), kTypeSInt, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, double value) const
{
    addItem(out, type, name, numberText(value), kTypeReal, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, char value) const
{
    addItem(out, type, name, std::string(1, value), kTypeChar, true);
}

void zkSerialize::addConstant(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, char const* value) const
{
    addItem(out, type, name, value == nullptr ? std::string() : std::string(value),
            kTypeCharArray, true);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkString_v3 const& value) const
{
    addItem(out, type, name, value.getStringSTL(), kTypeString, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, char const* value) const
{
    if (value == nullptr)
        addItem(out, type, name, "[NULL]", kTypeNull, false);
    else
        addItem(out, type, name, value, kTypeString, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, long value) const
{
    addItem(out, type, name, numberText(value), kTypeSInt, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, unsigned long value) const
{
    addItem(out, type, name, numberText(value), kTypeUInt, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, bool value) const
{
    addItem(out, type, name, value ? "true" : "false", kTypeBool, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, double value) const
{
    addItem(out, type, name, numberText(value), kTypeReal, false);
}

void zkSerialize::addVectorLabel(zkStreamStringOut& out, zkString_v3 const& type,
                                 zkString_v3 const& name, unsigned long count) const
{
    std::string const typeText = type.getStringSTL();
    std::string const nameText = name.getStringSTL();
    out << getItemIndent().c_str();
    if (!typeText.empty() && !nameText.empty())
        out << typeText.c_str() << " " << withColon(nameText).c_str();
    else
        out << typeText.c_str() << nameText.c_str();
    if (count == 0)
        out << " [empty]";
    else
        out << " [" << numberText(count).c_str() << "]";
    out << '\n';
}

// One right-aligned column per vector. Until the number formatter takes over, values
// are aligned on their right edge rather than on the decimal point.
void zkSerialize::addColumn(zkStreamStringOut& out, std::vector<std::string> const& texts) const
{
    std::size_t const width = widest(texts);
    std::size_t const indexWidth = numberText(texts.size()).size();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string const index = numberText(i);
        out << getItemIndent().c_str() << "[" << std::string(indexWidth - index.size(), ' ').c_str()
            << index.c_str() << "] " << std::string(width - texts[i].size(), ' ').c_str()
            << texts[i].c_str() << '\n';
    }
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<long> const& values) const
{
    if (mTarget != kTargetDebug)
        return;
    addVectorLabel(out, type, name, values.size());
    std::vector<std::string> texts;
    for (long value : values)
        texts.push_back(numberText(value));
    addColumn(out, texts);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<double> const& values) const
{
    if (mTarget != kTargetDebug)
        return;
    addVectorLabel(out, type, name, values.size());
    std::vector<std::string> texts;
    for (double value : values)
        texts.push_back(numberText(value));
    addColumn(out, texts);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkPoint2D const& value) const
{
    zkString_v3 const text = value.toString(ascii("%1 %2"), ascii("|f3|"), 0);
    addItem(out, type, name, text.getStringSTL(), kTypePoint2D, false);
}

void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, zkRect2D const& value) const
{
    addItem(out, type, name, value.toString(ascii("%1 %2 %3 %4")).getStringSTL(), kTypeRect2D,
            false);
}

// One column of x values and one of y values, each right-aligned on its own.
void zkSerialize::addVariable(zkStreamStringOut& out, zkString_v3 const& type,
                              zkString_v3 const& name, std::vector<zkPoint2D> const& values) const
{
    if (mTarget != kTargetDebug)
        return;
    addVectorLabel(out, type, name, values.size());
    std::vector<std::string> xs;
    std::vector<std::string> ys;
    for (zkPoint2D const& p : values) {
        xs.push_back(numberText(p.x));
        ys.push_back(numberText(p.y));
    }
    std::size_t const xWidth = widest(xs);
    std::size_t const yWidth = widest(ys);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < values.size(); ++i)
        texts.push_back(padded(xs[i], xWidth) + "   " + padded(ys[i], yWidth));
    addColumn(out, texts);
}

} // namespace zkGRAPH
