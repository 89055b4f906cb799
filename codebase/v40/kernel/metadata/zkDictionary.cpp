/*
 * Stores properties as text in two separate maps, one keyed by integer and one by name, and prints
 * them as lines or as a dump. Typed values are first turned into text, and the typed overloads end
 * in the one insertion point of their map, where a repeated key overwrites. XML input goes through
 * setUp and reaches only the named map. Lookups throw zkException for a missing key, with a second
 * small dictionary carrying the details, so hasProperty is the way to ask first.
 */
#include "zkDictionary.h"

#include <locale>
#include <sstream>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkStreamStringOut.h"
#include "zkXMLAttributes.h"
#include "zkXMLConstants.h"
#include "zkXMLElement.h"
#include "zkXMLNode.h"

namespace zkGRAPH {

namespace {

template <typename T>
std::string numberText(T value)
{
    std::ostringstream text;
    // A new stream takes the global locale, which could group digits or use a decimal comma; the
    // classic one writes 1000 as "1000" whatever the program has set.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

zkString_v3 narrowText(std::string const& text)
{
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

constexpr char const* kSourceName = "zkDictionary";
// The mask has a fixed length, so a listing does not give away how long the password is.
constexpr wchar_t const* kMaskedValue = L"********";

// Passwords are stored for the writers that need them, never shown in a listing.
bool isSecretKey(int32_t key)
{
    return key == zkDictionary::kKeyPDFOwnerPassword || key == zkDictionary::kKeyPDFUserPassword;
}

zkString_v3 boolText(bool value) { return zkString_v3(value ? "true" : "false"); }

} // namespace

zkDictionary::zkDictionary() = default;
zkDictionary::zkDictionary(zkDictionary const& other) = default;
zkDictionary::~zkDictionary() = default;

zkDictionary::zkDictionary(zkXMLNode const& node)
{
    setUp(node);
}

void zkDictionary::clear()
{
    mID = zkString_v3();
    mProperties1.clear();
    mProperties2.clear();
}

zkDictionary* zkDictionary::clone() const
{
    // The caller owns the copy and has to delete it.
    return new zkDictionary(*this);
}

zkDictionary& zkDictionary::operator=(zkDictionary const& other)
{
    if (this != &other) {
        mID = other.mID;
        mProperties1 = other.mProperties1;
        mProperties2 = other.mProperties2;
    }
    return *this;
}

bool zkDictionary::isEmpty() const
{
    return mProperties1.empty() && mProperties2.empty();
}

bool zkDictionary::hasProperty(long key) const
{
    // Narrowed to the map's key type in the same way as in addProperty and getProperty, so all
    // three agree on the key.
    return mProperties1.count(static_cast<int32_t>(key)) != 0;
}

bool zkDictionary::hasProperty(zkString_v3 const& name) const
{
    return mProperties2.count(name.getWStringSTL()) != 0;
}

zkString_v3 const& zkDictionary::getProperty(long key) const
{
    auto const found = mProperties1.find(static_cast<int32_t>(key));
    if (found == mProperties1.end()) {
        zkDictionary details;
        // Goes into the named map under a fixed non-empty name, so building the details cannot
        // itself raise the empty-name error.
        details.addProperty(zkString_v3("propertyID"), narrowText(numberText(key)));
        throw zkException(zkErrorConstants::kPropertyMissing, __LINE__, "getProperty",
                          __FILE__, details);
    }
    // The reference points into the map: it shows a later value stored under the same key, and
    // dangles once clear removes the entry.
    return found->second;
}

zkString_v3 const& zkDictionary::getProperty(zkString_v3 const& name) const
{
    auto const found = mProperties2.find(name.getWStringSTL());
    if (found == mProperties2.end()) {
        zkDictionary details;
        details.addProperty(zkString_v3("propertyID"), name);
        throw zkException(zkErrorConstants::kPropertyMissing, __LINE__, "getProperty",
                          __FILE__, details);
    }
    return found->second;
}

void zkDictionary::addProperty(long key, zkString_v3 const& value)
{
    mProperties1.insert_or_assign(static_cast<int32_t>(key), value);
}

void zkDictionary::addProperty(long key, char const* value)
{
    // The explicit zkString_v3 selects the storing overload; passing the raw pointer on would call
    // this one again.
    addProperty(key, zkString_v3(value));
}

void zkDictionary::addProperty(long key, wchar_t const* value)
{
    addProperty(key, zkString_v3(value));
}

void zkDictionary::addProperty(long key, bool value)
{
    addProperty(key, boolText(value));
}

void zkDictionary::addProperty(long key, long value)
{
    addProperty(key, narrowText(numberText(value)));
}

void zkDictionary::addProperty(long key, unsigned long value)
{
    addProperty(key, narrowText(numberText(value)));
}

void zkDictionary::addProperty(long key, double value)
{
    addProperty(key, narrowText(numberText(value)));
}

void zkDictionary::addProperty(long key, unsigned char value)
{
    addProperty(key, zkString_v3(value));
}

void zkDictionary::addProperty(zkString_v3 const& name, zkString_v3 const& value)
{
    // Checked here because the other named overloads pass through this one, including the one that
    // reads XML.
    if (name.isEmpty()) {
        zkDictionary details;
        details.addProperty(zkString_v3("value"), value);
        throw zkException(zkErrorConstants::kPropertyKeyInvalid, __LINE__, "addProperty",
                          __FILE__, details);
    }
    mProperties2.insert_or_assign(name.getWStringSTL(), value);
}

void zkDictionary::addProperty(zkString_v3 const& name, char const* value)
{
    addProperty(name, zkString_v3(value));
}

void zkDictionary::addProperty(zkString_v3 const& name, wchar_t const* value)
{
    addProperty(name, zkString_v3(value));
}

void zkDictionary::addProperty(zkString_v3 const& name, bool value)
{
    addProperty(name, boolText(value));
}

void zkDictionary::addProperty(zkString_v3 const& name, long value)
{
    addProperty(name, narrowText(numberText(value)));
}

void zkDictionary::addProperty(zkString_v3 const& name, unsigned long value)
{
    addProperty(name, narrowText(numberText(value)));
}

void zkDictionary::addProperty(zkString_v3 const& name, double value)
{
    addProperty(name, narrowText(numberText(value)));
}

void zkDictionary::addProperty(zkString_v3 const& name, unsigned char value)
{
    // The byte is a character code, not a number: 65 stores "A".
    addProperty(name, zkString_v3(value));
}

void zkDictionary::addProperty(zkXMLNode const& node)
{
    zkString_v3 name;
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            name = attributes.getString(i);
    if (name.isEmpty())
        throw zkException(zkErrorConstants::kPropertyKeyInvalid, __LINE__, "addProperty",
                          __FILE__, zkDictionary());
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        long const id = child.getElementID();
        // Each text child stores under the same name, so with "a" and then "b" the value ends up
        // as "b". Without any text child nothing is stored, and what was held under that name
        // stays.
        if (id == zkXMLElement::kXMLCDATA || id == zkXMLElement::kXMLPCDATA)
            addProperty(name, child.getElementValue());
    }
}

void zkDictionary::setUp(zkXMLNode const& node)
{
    zkXMLAttributes const& attributes = node.getAttributes();
    for (unsigned long i = 0; i < attributes.getNumOfAttributes(); ++i)
        if (attributes.getID(i) == zkXMLConstants::kAttrConstID)
            mID = attributes.getString(i);
    // Properties are added one at a time: if a child without an id throws, the ones before it
    // stay.
    for (unsigned long i = 0; i < node.getNumOfChildNodes(); ++i) {
        zkXMLNode const& child = node.getChildNode(i);
        if (child.getElementID() == zkXMLElement::kProperty)
            addProperty(child);
    }
}

// Built from the wide forms, so no character is lost to a narrowing on the way.
std::wstring zkDictionary::text1() const
{
    std::wstring text;
    // The map iterates in ascending key order. Key 9101 with "Plan" gives the line "9101: Plan",
    // while 9106 gives "9106: ********".
    for (auto const& [key, value] : mProperties1)
        text += zkString_v3(numberText(key)).getWStringSTL() + L": "
                + (isSecretKey(key) ? std::wstring(kMaskedValue) : value.getWStringSTL()) + L"\n";
    return text;
}

std::wstring zkDictionary::text2() const
{
    std::wstring text;
    for (auto const& [name, value] : mProperties2)
        text += name + L": " + value.getWStringSTL() + L"\n";
    return text;
}

zkString_v3 zkDictionary::toString1() const
{
    return zkString_v3(text1(), zkString_v3::kEncodingUndefined);
}

zkString_v3 zkDictionary::toString2() const
{
    return zkString_v3(text2(), zkString_v3::kEncodingUndefined);
}

zkString_v3 zkDictionary::toString() const
{
    std::wstring text = text1();
    // The blank line only separates two non-empty blocks: 9101 with "A" and name x with "B" give
    // "9101: A", an empty line, then "x: B"; one block alone gets no extra line.
    if (!mProperties1.empty() && !mProperties2.empty())
        text += L"\n";
    text += text2();
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

zkString_v3 zkDictionary::serialize(long target, long what, long levels, long indent,
                                    zkString_v3 const& path) const
{
    if (levels == 0)
        return zkString_v3();
    zkStreamStringOut out;
    zkSerialize writer(target, what, indent);
    writer.addOpenClass(out, path, kSourceName);
    if (writer.doAddVariables()) {
        writer.addVariable(out, "zkString_v3", "mID", mID);
        // The maps go in as ready text rather than as nested objects, so any levels other than 0
        // lists all their entries.
        writer.addVariable(out, "std::map<tSInt,zkString_v3>", "mProperties1", toString1());
        writer.addVariable(out, "std::map<zkString_v3,zkString_v3>", "mProperties2", toString2());
    }
    writer.addCloseClass(out);
    return out.getString();
}

} // namespace zkGRAPH
