#include "zkDictionary.h"

#include <locale>
#include <sstream>

#include "zkErrorConstants.h"
#include "zkException.h"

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

zkString_v3 narrowText(std::string const& text)
{
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

} // namespace

zkDictionary::zkDictionary() = default;
zkDictionary::zkDictionary(zkDictionary const& other) = default;
zkDictionary::~zkDictionary() = default;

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
        details.addProperty(zkString_v3("propertyID"), narrowText(numberText(key)));
        throw zkException(zkErrorConstants::kPropertyMissing, __LINE__, "getProperty",
                          __FILE__, details);
    }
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

void zkDictionary::addProperty(zkString_v3 const& name, zkString_v3 const& value)
{
    if (name.isEmpty()) {
        zkDictionary details;
        details.addProperty(zkString_v3("value"), value);
        throw zkException(zkErrorConstants::kPropertyKeyInvalid, __LINE__, "addProperty",
                          __FILE__, details);
    }
    mProperties2.insert_or_assign(name.getWStringSTL(), value);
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

// Built from the wide forms, so no character is lost to a narrowing on the way.
std::wstring zkDictionary::toString1() const
{
    std::wstring text;
    for (auto const& [key, value] : mProperties1)
        text += zkString_v3(numberText(key)).getWStringSTL() + L": " + value.getWStringSTL()
                + L"\n";
    return text;
}

std::wstring zkDictionary::toString2() const
{
    std::wstring text;
    for (auto const& [name, value] : mProperties2)
        text += name + L": " + value.getWStringSTL() + L"\n";
    return text;
}

zkString_v3 zkDictionary::toString() const
{
    std::wstring text = toString1();
    if (!mProperties1.empty() && !mProperties2.empty())
        text += L"\n";
    text += toString2();
    return zkString_v3(text, zkString_v3::kEncodingUndefined);
}

} // namespace zkGRAPH
