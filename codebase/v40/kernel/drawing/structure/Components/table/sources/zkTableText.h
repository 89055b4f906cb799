#ifndef ZKTABLETEXT_H
#define ZKTABLETEXT_H

#include "zkString_v3.h"
#include "zkTextRun.h"

namespace zkGRAPH {

// The styled text of a table cell.
class zkTableText {
public:
    zkTableText();
    explicit zkTableText(zkTextRun const& run);

    zkTextRun const& getRun() const { return mRun; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkTextRun mRun;
};

} // namespace zkGRAPH

#endif
