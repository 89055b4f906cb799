#ifndef ZK_TEXT_METRICS_H
#define ZK_TEXT_METRICS_H

#include <vector>

#include "zkString_v3.h"
#include "zkTextNode.h"

namespace zkGRAPH {

class zkObjTextSpan;
class zkSettings;

// The step a text block runs on each of its spans to fill its node list. No span is
// measured into nodes yet: nothing is added.
class zkTextMetrics {
public:
    explicit zkTextMetrics(zkSettings const& settings);
    zkTextMetrics(zkTextMetrics const&) = delete;
    zkTextMetrics& operator=(zkTextMetrics const&) = delete;
    ~zkTextMetrics();

    void process(std::vector<zkTextNode>& nodes, zkObjTextSpan const& span, long value,
                 bool flag) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
};

} // namespace zkGRAPH

#endif
