/*
 * Holds the four parts of a table by value and hands them out read-only, so a table is fixed once
 * constructed, apart from assignment as a whole.
 */
#ifndef ZKTABLE_H
#define ZKTABLE_H

#include "zkString_v3.h"
#include "zkTableBody.h"
#include "zkTableFooter.h"
#include "zkTableHeader.h"
#include "zkTableLayout.h"

namespace zkGRAPH {

// A text table: its placement and size, the body rows, a header and a footer row.
class zkTable {
public:
    // Header and footer are default-constructed here; they still exist, can be read through their
    // getters and take part in the dump.
    zkTable(zkTableLayout const& layout, zkTableBody const& body);
    zkTable(zkTableLayout const& layout, zkTableBody const& body, zkTableHeader const& header,
            zkTableFooter const& footer);

    // The getters return references into the table, which are valid only as long as the table
    // lives.
    zkTableLayout const& getLayout() const { return mLayout; }
    zkTableBody const& getBody() const { return mBody; }
    zkTableHeader const& getHeader() const { return mHeader; }
    zkTableFooter const& getFooter() const { return mFooter; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    // The layout has no default constructor, so every table constructor must initialise it.
    zkTableLayout mLayout;
    zkTableBody mBody;
    zkTableHeader mHeader;
    zkTableFooter mFooter;
};

} // namespace zkGRAPH

#endif
