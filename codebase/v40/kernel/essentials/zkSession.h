#ifndef ZK_SESSION_H
#define ZK_SESSION_H

namespace zkGRAPH {

// A drawing session: the namespace its documents declare.
class zkSession {
public:
    static constexpr long kXMLNamespaceZKGRAPH4v0 = 0;
    static constexpr long kNumOfXMLNamespaceConst = 1;
    static constexpr char const* kXMLNamespaceNames[kNumOfXMLNamespaceConst] = {
        "http://www.zkgraph.example/dtd/zkgraph40.dtd"};
};

} // namespace zkGRAPH

#endif
