#ifndef ZK_METADATA_H
#define ZK_METADATA_H

#include <cstdint>
#include <map>

#include "zkDictionary.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// Named property dictionaries read from a "metadata" element, at most one per id, kept in
// the order of their ids. The part stores and prints them; what they mean is the reader's.
class zkMetadata {
public:
    zkMetadata(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkMetadata(zkMetadata const& other);
    // Takes the ids and the dictionaries; keeps its own settings and counter.
    zkMetadata& operator=(zkMetadata const& other);
    ~zkMetadata();

    // A heap copy owned by the caller.
    zkMetadata* clone() const;

    void setUp(zkXMLNode const& node);
    // A "dictionary" element without an id throws kDictionaryKeyInvalid. The dictionary is
    // built before it replaces one of the same id, so a dictionary that fails to build
    // leaves the metadata as it was.
    void addDictionary(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    std::map<zkString_v3, zkDictionary> const& getDictionaries() const { return mDictionaries; }
    bool hasDictionaries() const { return !mDictionaries.empty(); }

    // "Dictionary ID: " and the id, then the dictionary's text, per dictionary in id order;
    // empty without dictionaries.
    zkString_v3 toString() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    std::map<zkString_v3, zkDictionary> mDictionaries;
};

} // namespace zkGRAPH

#endif
