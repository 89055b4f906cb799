#ifndef ZK_SCRIPT_REFERENCE_H
#define ZK_SCRIPT_REFERENCE_H

#include <cstdint>

#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// A script a document refers to, kept where it is: the reference is recorded for a reader
// of the document and never followed here.
class zkScriptReference {
public:
    static constexpr bool kIsEnabledDefault = true;

    // The settings and the counter are the session's and must outlive the reference.
    zkScriptReference(zkSettings const& settings, zkObjectCounter& counter,
                      zkXMLNode const& node);
    zkScriptReference(zkScriptReference const& other);
    // Takes the ids, the switch and the reference; keeps its own settings and counter.
    zkScriptReference& operator=(zkScriptReference const& other);
    ~zkScriptReference();

    // "href", "enabled" and "id"; children are not read.
    void setUp(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    bool getIsEnabled() const { return mIsEnabled; }
    zkString_v3 const& getReference() const { return mReference; }
    bool hasReference() const { return !mReference.isEmpty(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    bool mIsEnabled;
    zkString_v3 mReference;
};

} // namespace zkGRAPH

#endif
