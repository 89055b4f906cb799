/*
 * Keeps property values as wide text in one ordered map and puts typed getters and setters over
 * it, so numbers, flags, colours and rectangles share a single storage form. The map records no
 * type, so a reader has to ask for the type that was written. The identifier sits beside the map
 * and is managed apart from it. zkMetadata_v3 holds several of these objects by name and forwards
 * its own getters and setters to them.
 */
#ifndef ZK_DICTIONARY_V3_H
#define ZK_DICTIONARY_V3_H

#include <map>
#include <string>

#include "zkColor.h"
#include "zkRect2D.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// One named set of text properties with typed access: every typed value is stored as its
// text and converted on the way in and out.
class zkDictionary_v3 {
public:
    // These name whole dictionaries, not properties: they serve as the first argument of
    // zkMetadata_v3's calls, while the property keys are constants of that class.
    static constexpr char const* kCompany = "$COMPANY";
    static constexpr char const* kProduct = "$PRODUCT";
    static constexpr char const* kObject = "$OBJECT";
    static constexpr char const* kDevice = "$DEVICE";
    static constexpr char const* kImage = "$IMAGE";
    static constexpr char const* kFile = "$FILE";

    zkDictionary_v3();
    zkDictionary_v3(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkDictionary_v3(zkDictionary_v3 const& other);
    zkDictionary_v3& operator=(zkDictionary_v3 const& other);
    ~zkDictionary_v3();
    zkDictionary_v3* clone() const;

    bool operator==(zkDictionary_v3 const& other) const;
    bool operator!=(zkDictionary_v3 const& other) const { return !(*this == other); }

    zkString_v3 const& getIdentifier() const { return mIdentifier; }
    void setIdentifier(zkString_v3 const& identifier) { mIdentifier = identifier; }

    // Looks at the properties alone, so a dictionary with an identifier but no property counts as
    // empty; clear() likewise leaves the identifier in place.
    bool isEmpty() const { return mProperties.empty(); }
    void clear() { mProperties.clear(); }
    bool has(zkString_v3 const& key) const;

    zkString_v3 getAsString(zkString_v3 const& key) const;
    double getAsReal(zkString_v3 const& key) const;
    long getAsSInt(zkString_v3 const& key) const;
    unsigned long getAsUInt(zkString_v3 const& key) const;
    bool getAsBool(zkString_v3 const& key) const;
    zkColor getAsColor(zkString_v3 const& key) const;
    zkRect2D getAsRect2D(zkString_v3 const& key) const;

    zkString_v3 getAsString(zkString_v3 const& key, zkString_v3 const& value) const;
    double getAsReal(zkString_v3 const& key, double value) const;
    long getAsSInt(zkString_v3 const& key, long value) const;
    unsigned long getAsUInt(zkString_v3 const& key, unsigned long value) const;
    bool getAsBool(zkString_v3 const& key, bool value) const;
    zkColor getAsColor(zkString_v3 const& key, zkColor const& value) const;
    zkRect2D getAsRect2D(zkString_v3 const& key, zkRect2D const& value) const;

    void set(zkString_v3 const& key, zkString_v3 const& value);
    // Without this overload a string literal would go to the bool setter, because pointer to bool
    // is a standard conversion and beats a user-defined one to zkString_v3.
    void set(zkString_v3 const& key, char const* value);
    void set(zkString_v3 const& key, double value);
    void set(zkString_v3 const& key, long value);
    // Needed for plain int arguments: int converts equally well to long, unsigned long, double and
    // bool, so set(key, 5) would be ambiguous without an exact match.
    void set(zkString_v3 const& key, int value) { set(key, static_cast<long>(value)); }
    void set(zkString_v3 const& key, unsigned long value);
    void set(zkString_v3 const& key, bool value);
    void set(zkString_v3 const& key, zkColor const& value);
    void set(zkString_v3 const& key, zkRect2D const& value);

    void set(zkXMLNode const& node);
    void setUp(zkXMLNode const& node);
    void addProperty(zkXMLNode const& node);

    // The text forms the typed setters write and the typed getters read.
    static std::wstring toText(double value);
    static std::wstring toText(zkColor const& value);
    static double toReal(std::wstring const& text);
    static long toSInt(std::wstring const& text);
    static unsigned long toUInt(std::wstring const& text);
    static bool toBool(std::wstring const& text);
    static zkColor toColor(std::wstring const& text);

    zkString_v3 toString() const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // Returns a reference, so it has no way to hand back "not there"; findOrNull() can do so with
    // a null pointer.
    std::wstring const& find(zkString_v3 const& key, char const* function) const;
    std::wstring const* findOrNull(zkString_v3 const& key) const;

    zkString_v3 mIdentifier;
    std::map<zkString_v3, std::wstring> mProperties;
};

} // namespace zkGRAPH

#endif
