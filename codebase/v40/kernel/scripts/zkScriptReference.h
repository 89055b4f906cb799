#ifndef ZK_SCRIPT_REFERENCE_H
#define ZK_SCRIPT_REFERENCE_H

namespace zkGRAPH {

// A script a document refers to.
class zkScriptReference {
public:
    static constexpr bool kIsEnabledDefault = true;
};

} // namespace zkGRAPH

#endif
