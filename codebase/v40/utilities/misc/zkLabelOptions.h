#ifndef ZK_LABEL_OPTIONS_H
#define ZK_LABEL_OPTIONS_H

#include "zkString_v3.h"

namespace zkGRAPH {

// Options of a label; none are defined yet, so all objects are equal.
class zkLabelOptions {
public:
    zkLabelOptions() = default;
    zkLabelOptions(zkLabelOptions const& other) = default;
    zkLabelOptions& operator=(zkLabelOptions const& other) = default;
    ~zkLabelOptions() = default;

    bool operator==(zkLabelOptions const&) const { return true; }
    bool operator!=(zkLabelOptions const&) const { return false; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;
};

} // namespace zkGRAPH

#endif
