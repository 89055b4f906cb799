#ifndef ZK_EXPORT_JS_H
#define ZK_EXPORT_JS_H

#include "zkExport_ABC.h"

namespace zkGRAPH {

// A request for a script that draws the drawing into an HTML canvas; "auto" lets the
// script name the canvas element itself.
class zkExportJS : public zkExport_ABC {
public:
    static constexpr bool kDoMinifyDefault = false;
    static constexpr char const* kElementIDDefault = "auto";

    zkExportJS(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkExportJS(zkExportJS const& other);
    zkExportJS& operator=(zkExportJS const& other);
    ~zkExportJS() override;

    zkExportJS* clone() const override;
    long getClassID() const override { return kJS; }

    // "minify" and "element_id"; the "metadata" children are not read.
    void setUp(zkXMLNode const& node);

    bool getDoMinify() const { return mDoMinify; }
    zkString_v3 const& getElementID() const { return mElementID; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    bool mDoMinify;
    zkString_v3 mElementID;
};

} // namespace zkGRAPH

#endif
