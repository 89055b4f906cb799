#ifndef ZK_SCRIPTS_H
#define ZK_SCRIPTS_H

#include <cstdint>
#include <vector>

#include "zkScriptReference.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The scripts of a document: one block of inline code and the references to scripts kept
// elsewhere, in document order. They are recorded for a reader of the document; nothing
// here loads, checks or runs a script.
class zkScripts {
public:
    // The settings and the counter are the session's and must outlive the part.
    zkScripts(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkScripts(zkScripts const&) = delete;
    zkScripts& operator=(zkScripts const&) = delete;
    ~zkScripts();

    // "id", then the "script_reference" and "script_code" children.
    void setUp(zkXMLNode const& node);
    void addReference(zkXMLNode const& node);
    // The code of a "script_code" element: its texts and CDATA sections in document order,
    // joined, so that code written without a CDATA section is kept too.
    void setCode(zkXMLNode const& node);

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    std::vector<zkScriptReference> const& getReferences() const { return mReferences; }
    bool hasReferences() const { return !mReferences.empty(); }
    zkString_v3 const& getCode() const { return mCode; }
    bool hasCode() const { return !mCode.isEmpty(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    std::vector<zkScriptReference> mReferences;
    zkString_v3 mCode;
};

} // namespace zkGRAPH

#endif
