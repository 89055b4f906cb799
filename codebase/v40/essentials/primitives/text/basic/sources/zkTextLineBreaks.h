#ifndef ZK_TEXT_LINE_BREAKS_H
#define ZK_TEXT_LINE_BREAKS_H

#include <vector>

#include "zkString_v3.h"
#include "zkTextNode.h"

namespace zkGRAPH {

class zkSettings;

// The line-breaking step a text block runs on its node list for a width. No breaking rule
// is applied yet: the node list is left as it is.
class zkTextLineBreaks {
public:
    static constexpr double kDemeritsLine = 10.0;
    static constexpr double kDemeritsFlagged = 100.0;
    static constexpr double kDemeritsFitness = 3000.0;
    static constexpr double kInfinity = 10000.0;
    static constexpr double kTolerance = 2.0;

    explicit zkTextLineBreaks(zkSettings const& settings);
    zkTextLineBreaks(zkTextLineBreaks const&) = delete;
    zkTextLineBreaks& operator=(zkTextLineBreaks const&) = delete;
    ~zkTextLineBreaks();

    void process(std::vector<zkTextNode>& nodes, double lineWidth) const;
    void process(std::vector<zkTextNode>& nodes, std::vector<double> const& lineWidths) const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkSettings const& mSettings;
};

} // namespace zkGRAPH

#endif
