#ifndef ZK_SESSION_H
#define ZK_SESSION_H

#include <cstdint>
#include <memory>

#include "zkObjectCounter.h"
#include "zkSettings.h"

namespace zkGRAPH {

class zkDrawing;
class zkExports;
class zkMetadata;
class zkScripts;
class zkXMLNode;
class zkXMLTree;

// One open markup document: its settings, drawing, exports, scripts and metadata, each
// built from a child of the root element, and the counter every part numbers itself by.
// The parts refer to the session's settings and counter, so a session never moves: the
// kernel holds it through a pointer.
class zkSession {
public:
    static constexpr long kXMLNamespaceZKGRAPH4v0 = 0;
    static constexpr long kNumOfXMLNamespaceConst = 1;
    static constexpr char const* kXMLNamespaceNames[kNumOfXMLNamespaceConst] = {
        "http://www.zkgraph.example/dtd/zkgraph40.dtd"};

    // The tree is read here and not kept: nothing built from it refers to it.
    explicit zkSession(zkXMLTree const& tree);
    zkSession(zkSession const&) = delete;
    zkSession& operator=(zkSession const&) = delete;
    ~zkSession();

    // The root's "xmlns", then its children in document order; a repeated part replaces
    // the earlier one, and each part is read with the settings read so far.
    void setUp(zkXMLTree const& tree);
    // The contents of the settings change; the object stays where the parts find it.
    void setSettings(zkXMLNode const& node);
    void setDrawing(zkXMLNode const& node);
    void setExports(zkXMLNode const& node);
    void setScripts(zkXMLNode const& node);
    void setMetadata(zkXMLNode const& node);

    long getXMLNamespace() const { return mXMLNamespace; }
    zkSettings const& getSettings() const { return mSettings; }

    bool hasDrawing() const { return mDrawing != nullptr; }
    bool hasExports() const { return mExport != nullptr; }
    bool hasScripts() const { return mScripts != nullptr; }
    bool hasMetadata() const { return mMetadata != nullptr; }
    // kNullPointer, named after the getter, for a part the document does not have.
    zkDrawing const& getDrawing() const;
    zkExports const& getExports() const;
    zkScripts const& getScripts() const;
    zkMetadata const& getMetadata() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings mSettings;
    zkObjectCounter mCounter;
    int32_t mXMLNamespace;
    std::unique_ptr<zkDrawing> mDrawing;
    std::unique_ptr<zkExports> mExport;
    std::unique_ptr<zkScripts> mScripts;
    std::unique_ptr<zkMetadata> mMetadata;
};

} // namespace zkGRAPH

#endif
