#ifndef ZK_SOURCE_REFERENCE_H
#define ZK_SOURCE_REFERENCE_H

#include <string>

#include "zkString_v3.h"

namespace zkGRAPH {

// Where the file a markup "source" names lies, for whatever opens it. A source is an
// absolute POSIX path, a "file://" URI (local, percent-decoded), or a ":"-form volume path
// mapped as the files layer maps it; a relative path counts only against a known document
// folder. Nothing is fetched from a network. The holders of a source keep its text as
// written; only opening it resolves it.
class zkSourceReference {
public:
    zkSourceReference() = delete;

    // The POSIX path of the readable file the source names. kFileNotFound with the detail
    // "source" (the text as given) for an empty text, a network address, a malformed URI, a
    // path with "." or ".." components, a relative path without a document folder, and a
    // path where no readable file is.
    static std::string resolve(zkString_v3 const& source, zkString_v3 const& documentFolder);
};

} // namespace zkGRAPH

#endif
