#ifndef ZKPARSINGXMLSCRIPT_H
#define ZKPARSINGXMLSCRIPT_H

#include <vector>

#include "zkStreamBinary.h"
#include "zkString_v3.h"
#include "zkXMLTree.h"

namespace zkGRAPH {

class zkSettings;

// Reads a whole markup script into its tree and keeps copies of the image streams
// sent with it. The settings are kept by reference and must outlive the reader; a
// malformed script throws from the constructor before any stream is copied.
class zkParsingXMLScript {
public:
    zkParsingXMLScript(zkSettings const& settings, zkString_v3 const& script,
                       std::vector<zkStreamBinary> const& images);
    zkParsingXMLScript(zkParsingXMLScript const&) = delete;
    zkParsingXMLScript& operator=(zkParsingXMLScript const&) = delete;
    ~zkParsingXMLScript() = default;

    zkXMLTree const& getXMLTree() const;
    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
    zkXMLTree mXMLTree;
    std::vector<zkStreamBinary> mImageStreams;
};

} // namespace zkGRAPH

#endif
