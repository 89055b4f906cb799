#ifndef ZK_EXPORTS_H
#define ZK_EXPORTS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "zkExport_ABC.h"
#include "zkString_v3.h"

namespace zkGRAPH {

class zkObjectCounter;
class zkSettings;
class zkXMLNode;

// The output files a document asks for, one request per request element in document
// order. They are recorded for a reader of the document; nothing here writes a file.
class zkExports {
public:
    // The settings and the counter are the session's and must outlive the part.
    zkExports(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkExports(zkExports const&) = delete;
    zkExports& operator=(zkExports const&) = delete;
    ~zkExports();

    // "id", then every request element.
    void setUp(zkXMLNode const& node);
    // The request of the node's element; any other element is passed over.
    void addExport(zkXMLNode const& node);
    void deleteExports() { mExports.clear(); }

    zkSettings const& getSettings() const { return mSettings; }
    zkObjectCounter& getCounter() const { return mCounter; }
    long getRefID() const { return mRefID; }
    zkString_v3 const& getID() const { return mID; }
    std::vector<std::unique_ptr<zkExport_ABC>> const& getExports() const { return mExports; }
    bool hasExports() const { return !mExports.empty(); }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkObjectCounter& mCounter;
    int32_t mRefID;
    zkString_v3 mID;
    std::vector<std::unique_ptr<zkExport_ABC>> mExports;
};

} // namespace zkGRAPH

#endif
