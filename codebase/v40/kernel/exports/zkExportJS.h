#ifndef ZK_EXPORT_JS_H
#define ZK_EXPORT_JS_H

namespace zkGRAPH {

// A script that draws the drawing into an HTML canvas; "auto" lets the script name the
// canvas element itself.
class zkExportJS {
public:
    zkExportJS() = delete;

    static constexpr bool kDoMinifyDefault = false;
    static constexpr char const* kElementIDDefault = "auto";
};

} // namespace zkGRAPH

#endif
