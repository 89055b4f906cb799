/*
 * Keeps properties as wide texts under string keys and turns them into numbers, truth values,
 * colours and rectangles only when they are read. The set overloads and the markup readers write
 * the texts; the getAs methods look a text up through find or findOrNull and pass it to a
 * converter. No type is stored, so a value may be written as one type and read as another. Both
 * toString and serialize mask the values of the two password keys, while the getters return them
 * as stored.
 */
#include "zkDictionary_v3.h"

#include <cwchar>
#include <cwctype>
#include <locale>
#include <sstream>

#include "zkErrorConstants.h"
#include "zkExceptionRuntime_v3.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

constexpr wchar_t const* kRGBPrefix = L"rgb ";
constexpr wchar_t const* kCMYKPrefix = L"cmyk ";
constexpr wchar_t const* kMaskedValue = L"********";

// Passwords may be stored under these keys; dumps and listings never show them.
bool isSecretKey(zkString_v3 const& key)
{
    return key == "$PDF_OWNERPASSWORD" || key == "$PDF_USERPASSWORD";
}

// Keys are stored without encoding tag or direction, so that dictionaries compare by
// their texts alone.
zkString_v3 plainKey(zkString_v3 const& key)
{
    return zkString_v3(key.getWStringSTL());
}

// The classic locale fixes the decimal point as "." and allows no digit grouping, so stored
// numbers read the same whatever the program's global locale is.
std::wistringstream makeReader(std::wstring const& text)
{
    std::wistringstream in(text);
    in.imbue(std::locale::classic());
    return in;
}

// A text shorter than the prefix compares unequal, so no length test is needed.
bool startsWith(std::wstring const& text, wchar_t const* prefix)
{
    return text.compare(0, std::wcslen(prefix), prefix) == 0;
}

// Gives 0 to 15, or -1 for any other character, which readHexColor takes as a sign to give up.
int hexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// "#RRGGBB", "#RRGGBBAA" or the same digits without "#"; anything else gives no colour.
zkColor readHexColor(std::wstring text)
{
    if (!text.empty() && text.front() == L'#')
        text.erase(0, 1);
    // Both allowed lengths are even, so text[i + 1] below stays inside the text.
    if (text.size() != 6 && text.size() != 8)
        return zkColor();
    // The fourth value is the alpha, opaque unless two more digits replace it: "#FF8000" gives
    // 255, 128, 0 and alpha 255 / 255 = 1.0, while "#FF800080" gives alpha 128 / 255, about 0.5.
    unsigned long values[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int const high = hexDigit(text[i]);
        int const low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return zkColor();
        values[i / 2] = static_cast<unsigned long>(high * 16 + low);
    }
    return zkColor(values[0], values[1], values[2], static_cast<double>(values[3]) / 255.0);
}

// A text of nothing but white space gives an empty one: first reaches the end and the second loop
// stops there at once.
std::wstring trim(std::wstring const& text)
{
    std::size_t first = 0;
    while (first < text.size() && std::iswspace(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && std::iswspace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The text of the node's first or last "id" attribute; false when it has none.
bool findID(zkXMLNode const& node, bool last, std::wstring& id)
{
    // When no "id" is found, the caller's string is left unchanged, so callers must look at the
    // result and not at the text.
    zkXMLAttributes const& attributes = node.getAttributes();
    bool found = false;
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i) {
        if (attributes.getID(i) != zkXMLConstants::kAttrConstID)
            continue;
        id = attributes.getString(i).getWStringSTL();
        found = true;
        if (!last)
            break;
    }
    return found;
}

} // namespace

zkDictionary_v3::zkDictionary_v3() = default;

// The settings and the object counter are accepted but not used.
zkDictionary_v3::zkDictionary_v3(zkSettings const&, zkObjectCounter&, zkXMLNode const& node)
{
    setUp(node);
}
zkDictionary_v3::zkDictionary_v3(zkDictionary_v3 const& other) = default;
zkDictionary_v3::~zkDictionary_v3() = default;

zkDictionary_v3& zkDictionary_v3::operator=(zkDictionary_v3 const& other)
{
    if (this != &other) {
        mIdentifier = other.mIdentifier;
        mProperties = other.mProperties;
    }
    return *this;
}

zkDictionary_v3* zkDictionary_v3::clone() const
{
    return new zkDictionary_v3(*this);
}

// Compares keys and stored texts only. The identifier plays no part, and "1" and "1.0" differ
// although both read as the same real.
bool zkDictionary_v3::operator==(zkDictionary_v3 const& other) const
{
    return mProperties == other.mProperties;
}

bool zkDictionary_v3::has(zkString_v3 const& key) const
{
    return findOrNull(key) != nullptr;
}

// The pointer leads into mProperties, so it must not be kept across a later change of that entry.
std::wstring const* zkDictionary_v3::findOrNull(zkString_v3 const& key) const
{
    auto const found = mProperties.find(key);
    return found == mProperties.end() ? nullptr : &found->second;
}

// Takes the name of the public getter so that the exception names the method the caller used,
// along with the missing key.
std::wstring const& zkDictionary_v3::find(zkString_v3 const& key, char const* function) const
{
    std::wstring const* value = findOrNull(key);
    if (value == nullptr)
        throw zkExceptionRuntime_v3(zkErrorConstants::kPropertyMissing, __LINE__, function,
                                    __FILE__, key);
    return *value;
}

std::wstring zkDictionary_v3::toText(double value)
{
    zkStreamStringOut out;
    out << value;
    return out.getString().getWStringSTL();
}

// "rgb r g b a" or "cmyk c m y k a": the typed reader below reads both back.
std::wstring zkDictionary_v3::toText(zkColor const& value)
{
    zkStreamStringOut out;
    // A colour defined in CMYK is written in CMYK, so its own components are kept instead of an
    // RGB conversion.
    if (value.hasCMYKDefinition()) {
        out << "cmyk " << value.getCMYKCyan() << ' ' << value.getCMYKMagenta() << ' '
            << value.getCMYKYellow() << ' ' << value.getCMYKBlack();
    } else {
        out << "rgb " << value.getRGBRed() << ' ' << value.getRGBGreen() << ' '
            << value.getRGBBlue();
    }
    out << ' ' << value.getAlpha();
    return out.getString().getWStringSTL();
}

// Reads the number at the start and ignores what follows: "12.5 pt" gives 12.5, while "pt" or an
// empty text gives 0.0. A stored 0 and an unreadable text therefore look alike to the caller.
double zkDictionary_v3::toReal(std::wstring const& text)
{
    std::wistringstream in = makeReader(text);
    double value = 0.0;
    in >> value;
    return in.fail() ? 0.0 : value;
}

// Stops at the first character that is no digit, so "12.7" gives 12. A number too large for long
// sets the fail state and gives 0, not the nearest limit.
long zkDictionary_v3::toSInt(std::wstring const& text)
{
    std::wistringstream in = makeReader(text);
    long value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

unsigned long zkDictionary_v3::toUInt(std::wstring const& text)
{
    std::wistringstream in = makeReader(text);
    unsigned long value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

bool zkDictionary_v3::toBool(std::wstring const& text)
{
    return zkString_v3(text).getAsBool();
}

zkColor zkDictionary_v3::toColor(std::wstring const& stored)
{
    std::wstring const text = trim(stored);
    bool const isRGB = startsWith(text, kRGBPrefix);
    bool const isCMYK = startsWith(text, kCMYKPrefix);
    // Without one of the two prefixes the text can only be hex digits; readHexColor deals with
    // everything else by returning a default colour.
    if (!isRGB && !isCMYK)
        return readHexColor(text);
    // The offsets 4 and 5 are the lengths of "rgb " and "cmyk ", so they must change along with
    // the prefixes.
    std::wistringstream in = makeReader(text.substr(isRGB ? 4 : 5));
    double v[5] = {0.0, 0.0, 0.0, 0.0, 1.0};
    // The alpha is the last number and is required: "rgb 255 0 0 0.5" reads four values, whereas
    // "rgb 255 0 0" fails on the fourth and yields a default colour.
    int const count = isRGB ? 4 : 5;
    for (int i = 0; i < count; ++i)
        in >> v[i];
    if (in.fail())
        return zkColor();
    zkColor color;
    if (isRGB)
        color.setRGBColor(v[0], v[1], v[2], v[3]);
    else
        color.setCMYKColor(v[0], v[1], v[2], v[3], v[4]);
    return color;
}

zkString_v3 zkDictionary_v3::getAsString(zkString_v3 const& key) const
{
    return zkString_v3(find(key, "getAsString"));
}

double zkDictionary_v3::getAsReal(zkString_v3 const& key) const
{
    return toReal(find(key, "getAsReal"));
}

long zkDictionary_v3::getAsSInt(zkString_v3 const& key) const
{
    return toSInt(find(key, "getAsSInt"));
}

unsigned long zkDictionary_v3::getAsUInt(zkString_v3 const& key) const
{
    return toUInt(find(key, "getAsUInt"));
}

bool zkDictionary_v3::getAsBool(zkString_v3 const& key) const
{
    return toBool(find(key, "getAsBool"));
}

zkColor zkDictionary_v3::getAsColor(zkString_v3 const& key) const
{
    return toColor(find(key, "getAsColor"));
}

zkRect2D zkDictionary_v3::getAsRect2D(zkString_v3 const& key) const
{
    return zkRect2D(zkString_v3(find(key, "getAsRect2D")));
}

// In this group of overloads the given value stands in only for a missing key. A key that is
// present but holds unreadable text goes through the converter: getAsSInt with default 7 on "abc"
// returns 0, not 7.
zkString_v3 zkDictionary_v3::getAsString(zkString_v3 const& key, zkString_v3 const& value) const
{
    std::wstring const* found = findOrNull(key);
    return found ? zkString_v3(*found) : value;
}

double zkDictionary_v3::getAsReal(zkString_v3 const& key, double value) const
{
    std::wstring const* found = findOrNull(key);
    return found ? toReal(*found) : value;
}

long zkDictionary_v3::getAsSInt(zkString_v3 const& key, long value) const
{
    std::wstring const* found = findOrNull(key);
    return found ? toSInt(*found) : value;
}

unsigned long zkDictionary_v3::getAsUInt(zkString_v3 const& key, unsigned long value) const
{
    std::wstring const* found = findOrNull(key);
    return found ? toUInt(*found) : value;
}

bool zkDictionary_v3::getAsBool(zkString_v3 const& key, bool value) const
{
    std::wstring const* found = findOrNull(key);
    return found ? toBool(*found) : value;
}

zkColor zkDictionary_v3::getAsColor(zkString_v3 const& key, zkColor const& value) const
{
    std::wstring const* found = findOrNull(key);
    return found ? toColor(*found) : value;
}

zkRect2D zkDictionary_v3::getAsRect2D(zkString_v3 const& key, zkRect2D const& value) const
{
    std::wstring const* found = findOrNull(key);
    return found ? zkRect2D(zkString_v3(*found)) : value;
}

void zkDictionary_v3::set(zkString_v3 const& key, zkString_v3 const& value)
{
    mProperties[plainKey(key)] = value.getWStringSTL();
}

// Needed for string literals: without this overload the language would prefer the built-in
// conversion from pointer to bool, and the literal would be stored as "true".
void zkDictionary_v3::set(zkString_v3 const& key, char const* value)
{
    set(key, zkString_v3(value));
}

void zkDictionary_v3::set(zkString_v3 const& key, double value)
{
    mProperties[plainKey(key)] = toText(value);
}

// Written without digit grouping, in the form toSInt reads back.
void zkDictionary_v3::set(zkString_v3 const& key, long value)
{
    mProperties[plainKey(key)] = std::to_wstring(value);
}

void zkDictionary_v3::set(zkString_v3 const& key, unsigned long value)
{
    mProperties[plainKey(key)] = std::to_wstring(value);
}

// A later write wins for truth values as for every other type.
void zkDictionary_v3::set(zkString_v3 const& key, bool value)
{
    mProperties[plainKey(key)] = value ? L"true" : L"false";
}

void zkDictionary_v3::set(zkString_v3 const& key, zkColor const& value)
{
    mProperties[plainKey(key)] = toText(value);
}

// The four numbers are separated by spaces; getAsRect2D hands this text to the zkRect2D
// constructor that takes a string.
void zkDictionary_v3::set(zkString_v3 const& key, zkRect2D const& value)
{
    mProperties[plainKey(key)] = value.toString("%1 %2 %3 %4").getWStringSTL();
}

// Adds to what is already there: existing properties stay unless a child has the same key, and the
// identifier is replaced only if the element has an "id". Children that are not "property"
// elements are skipped.
void zkDictionary_v3::setUp(zkXMLNode const& node)
{
    std::wstring id;
    if (findID(node, true, id))
        mIdentifier = zkString_v3(id);
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kProperty)
            addProperty(child);
    }
}

// The last text child of a "property" element is its value.
void zkDictionary_v3::addProperty(zkXMLNode const& node)
{
    std::wstring key;
    // An element without a key or without children is dropped silently. One whose children include
    // no text adds no entry either, so an earlier value under that key survives.
    if (!findID(node, true, key) || key.empty() || !node.hasChildNodes())
        return;
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kXMLPCDATA)
            mProperties[zkString_v3(key)] = child.getElementValue().getWStringSTL();
    }
}

// Takes the value from the node itself rather than from its children, and the first "id" rather
// than the last. An empty "id" is accepted as a key here, unlike in addProperty.
void zkDictionary_v3::set(zkXMLNode const& node)
{
    std::wstring key;
    if (findID(node, false, key))
        mProperties[zkString_v3(key)] = node.getElementValue().getWStringSTL();
}

zkString_v3 zkDictionary_v3::toString() const
{
    std::wstring text;
    // The mask has a fixed length, so it does not tell how long the value is. Each entry ends in a
    // line feed, and an empty dictionary gives an empty text.
    for (auto const& [key, value] : mProperties)
        text += key.getWStringSTL() + L": " + (isSecretKey(key) ? std::wstring(kMaskedValue) : value) + L"\n";
    return zkString_v3(text);
}

zkString_v3 zkDictionary_v3::serialize(long target, long what, long levels, long indent,
                                       zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize const writer(target, what, indent);
    writer.addOpenClass(out, path, __FILE__);
    if (writer.doAddConstants()) {
        writer.addConstant(out, "char", "kCompany", kCompany);
        writer.addConstant(out, "char", "kProduct", kProduct);
        writer.addConstant(out, "char", "kObject", kObject);
        writer.addConstant(out, "char", "kDevice", kDevice);
        writer.addConstant(out, "char", "kImage", kImage);
        writer.addConstant(out, "char", "kFile", kFile);
    }
    // Prints the listing from toString as one variable, which is how the masking reaches this dump
    // too. The identifier is not printed.
    if (writer.doAddVariables())
        writer.addVariable(out, "std::map<zkString_v3,zkString_v3>", "mProperties",
                           toString());
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
