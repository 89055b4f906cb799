/*
 * Checks the table model, in which a zkTable combines a layout, a body, a header and a footer, and
 * rows hold cells whose texts wrap a text run. sample builds one small table that the access tests
 * share. The tests read values back through the chain of getters, provoke index errors, and
 * compare serialized text to see which parts appear, how deep and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zkErrorConstants.h"
#include "zkException.h"
#include "zkSerialize.h"
#include "zkTable.h"
#include "zkTextFont.h"
#include "zkTextKerning.h"
#include "zkTextPaint.h"
#include "zkTextRun.h"
#include "zkTextStroke.h"

using namespace zkGRAPH;

namespace {

// Only the text and span matter to these tests, so the run gets default font, paint and stroke and
// empty kerning lists.
zkTableCell cellOf(std::string const& text, unsigned long span = 1)
{
    zkTextRun const run{zkString_v3(text), zkTextFont(), zkTextPaint(), zkTextStroke(),
                        zkTextKerning({}, {}, {}, {})};
    return zkTableCell(zkTableText(run), span);
}

std::string xml(zkString_v3 const& s) { return s.getStringSTL(); }

// levels limits how deep nested parts are written: 0 gives nothing, 1 the part's own fields, 2 its
// direct parts as well, and -1 is used here for the whole tree.
template <class T>
std::string dump(T const& part, long levels)
{
    return xml(part.serialize(zkSerialize::kTargetXML, zkSerialize::kAddVariablesOnly, levels, 0,
                              zkString_v3()));
}

std::size_t count(std::string const& text, std::string const& part)
{
    std::size_t n = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A table of two body rows under a header and over a footer.
zkTable sample()
{
    // The layout's 3 rows and 2 columns are plain arguments and are read back as given; they are
    // not counted from the body, which has two rows.
    zkTableLayout const layout(zkTableAnchor(zkPoint2D(1.5, 2), 1, 3), 3, 2);
    zkTableBody const body({zkTableRow({cellOf("Region"), cellOf("Units")}),
                            zkTableRow({cellOf("North"), cellOf("120")})});
    return zkTable(layout, body, zkTableHeader(zkTableRow({cellOf("Sales by region", 2)})),
                   zkTableFooter(zkTableRow({cellOf("Total"), cellOf("120")})));
}

TEST(TableModel, HoldsItsCellsAndTheirTexts)
{
    zkTable const table = sample();
    EXPECT_EQ(table.getLayout().getNumOfRows(), 3u);
    EXPECT_EQ(table.getLayout().getNumOfColumns(), 2u);
    EXPECT_DOUBLE_EQ(table.getLayout().getAnchor().getAnchorPoint().getX(), 1.5);
    EXPECT_EQ(table.getLayout().getAnchor().getHorizontalAlignment(), 1);
    EXPECT_EQ(table.getLayout().getAnchor().getVerticalAlignment(), 3);
    struct Case {
        zkTableCell const& cell;
        std::string text;
        unsigned long span;
    };
    std::vector<Case> const cases = {
        {table.getHeader().getRow().getCell(0), "Sales by region", 2},
        {table.getBody().getRow(0).getCell(1), "Units", 1},
        {table.getBody().getRow(1).getCell(0), "North", 1},
        {table.getFooter().getRow().getCell(1), "120", 1},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.cell.getText().getRun().getInString(0).getStringSTL(), c.text);
        EXPECT_EQ(c.cell.getCellSpan(), c.span) << c.text;
    }
    // A default cell spans one column, not zero, and its run has no text.
    zkTableCell const empty;
    EXPECT_EQ(empty.getCellSpan(), 1u);
    EXPECT_TRUE(empty.getText().getRun().isInStringEmpty());

    zkTable copy = table;
    // Self-assignment must leave the contents intact. The cell is read back for that, and the full
    // dumps are then compared to cover every serialized part.
    copy = copy;
    EXPECT_EQ(copy.getBody().getRow(1).getCell(0).getText().getRun().getInString(0).getStringSTL(),
              "North");
    EXPECT_EQ(dump(copy, -1), dump(table, -1));
}

TEST(TableModel, RowsAndCellsOutsideTheirListsThrow)
{
    zkTable const table = sample();
    struct Case {
        std::function<void()> access;
        std::string function, size, index;
    };
    // Index 2 in a list of two is the first one past the end, so these cases catch a check that
    // allows index == size. The empty lists must refuse even index 0.
    std::vector<Case> const cases = {
        {[] { zkTableBody().getRow(0); }, "getRow", "mRows.size()", "0"},
        {[&] { table.getBody().getRow(2); }, "getRow", "mRows.size()", "2"},
        {[&] { table.getBody().getRow(0).getCell(2); }, "getCell", "mCells.size()", "2"},
        {[] { zkTableRow().getCell(5); }, "getCell", "mCells.size()", "0"},
    };
    for (Case const& c : cases) {
        try {
            c.access();
            // Reached only when the access returned normally, so a missing exception is reported
            // instead of passing unnoticed.
            ADD_FAILURE() << c.function << " did not throw";
        } catch (zkException const& e) {
            EXPECT_EQ(e.getErrorID(), zkErrorConstants::kIndexOutOfRange);
            EXPECT_EQ(std::string(e.getFunctionName()), c.function);
            EXPECT_EQ(e.getLineNumber(), 79u);
            // The name of the size expression and the index are found only among the exception's
            // details, so the dump is searched for them.
            std::string const info = xml(e.serialize(zkSerialize::kTargetDebug,
                                                     zkSerialize::kAddVariablesOnly, 1, 0, ""));
            EXPECT_NE(info.find(c.size), std::string::npos) << info;
            EXPECT_NE(info.find("index"), std::string::npos) << info;
        }
    }
    // The counterpart to the failures above: index 1 of two cells is still valid.
    EXPECT_EQ(table.getBody().getRow(0).getCell(1).getText().getRun().getInString(0).getStringSTL(),
              "Units") << "the last cell";
}

TEST(TableModel, SerializesEveryPartInOrder)
{
    zkTableCell const cell;
    EXPECT_TRUE(dump(cell, 0).empty());
    std::string const one = dump(cell, 1);
    EXPECT_NE(one.find("mCellSpan"), std::string::npos) << one;
    EXPECT_EQ(one.find("zkTableText"), std::string::npos) << one;
    std::string const two = dump(cell, 2);
    EXPECT_EQ(count(two, "zkTableText"), 1u) << two;
    // One closing tag belongs to the cell and one to its text. The run inside the text lies a
    // level deeper and is left out.
    EXPECT_EQ(count(two, "</class>"), 2u) << two;

    // The debug form keeps the blanks that align the names.
    zkTableLayout const layout(zkTableAnchor(zkPoint2D(1.5, 2), 1, 3), 3, 2);
    std::string const l = xml(layout.serialize(zkSerialize::kTargetDebug,
                                               zkSerialize::kAddVariablesOnly, 2, 0, ""));
    // The names are padded to a common width, so four blanks follow mNumOfRows: and one follows
    // the longer mNumOfColumns:.
    std::size_t const rows = l.find("mNumOfRows:    3");
    std::size_t const columns = l.find("mNumOfColumns: 2");
    std::size_t const anchor = l.find("zkTableAnchor");
    ASSERT_NE(rows, std::string::npos) << l;
    // The layout's own fields come before its nested anchor.
    EXPECT_LT(rows, columns);
    EXPECT_LT(columns, anchor);
    EXPECT_NE(l.find("1.500 2.000"), std::string::npos) << l;
    EXPECT_NE(l.find("mVerticalAlignment:   3"), std::string::npos) << l;

    // Header and footer exist even when the table was built without them.
    zkTable const bare(layout, zkTableBody());
    std::string const b = dump(bare, -1);
    // The quotes make the search match a whole class name, so "zkTableRow" is not found inside a
    // longer one.
    for (char const* part : {"zkTableLayout", "zkTableBody", "zkTableHeader", "zkTableFooter"})
        EXPECT_EQ(count(b, std::string("\"") + part + "\""), 1u) << part << "\n" << b;
    // One row belongs to the default header and one to the default footer; the empty body adds
    // none.
    EXPECT_EQ(count(b, "\"zkTableRow\""), 2u) << b;
    std::size_t const header = b.find("zkTableHeader");
    // Serialization follows the order body, header, footer, although a header stands above the
    // body in a table.
    EXPECT_LT(b.find("zkTableBody"), header);
    EXPECT_LT(header, b.find("zkTableFooter"));
}

} // namespace
