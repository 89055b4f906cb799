// Data files through the whole host: what "ChartDataWrite" writes, "ChartDataRead" in a later
// drawing reads back as the same data, and a data file as a spreadsheet saves it reads, or is
// refused by a message that names its series, its element and its value as the file has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zkAnsweredCode.h"
#include "zkHostCase.h"
#include "zkHostRun.h"

namespace fs = std::filesystem;

namespace {

class HostileDataFiles : public zkHostCase {
protected:
    HostileDataFiles() : zkHostCase("zkgraph_datafiles") {}

    void write(std::string const& name, std::string const& bytes) const
    {
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    std::string read(std::string const& name) const
    {
        std::ifstream in(folder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // One drawing call on the statements between OpenDrawing and CloseDrawing, its message
    // asked for with its code first.
    HostRun draw(std::string const& statements) const
    {
        write("script.zkg", "OpenDrawing(300;200)\n" + statements + "\nCloseDrawing()");
        return runHost({"--db", (folder() / "db.fmp12").string(), "--call", "zkGR_DrawChart",
                        "@" + (folder() / "script.zkg").string(), "--call", "zkGR_GetErrorMessage", "013"},
                       folder(), mRoot);
    }
    void expectDrawn(HostRun const& run) const
    {
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(0)) << run.out << run.err;
    }
};

// A file written by one drawing and read by the next gives the same file again: the values,
// the dates in the order the first chart decided, short series in either place.
TEST_F(HostileDataFiles, WhatADrawingWritesTheNextReadsBack)
{
    struct Case {
        char const* what;
        char const* data;
        char const* chart;
        char const* writeOptions;  // after the flag
        char const* readOptions;   // after the name
        char const* file;          // what the first drawing writes
    } const cases[] = {
        {"dates with the dot, day first", "ChartData(1.2.2020 3.4.2020 5.6.2020; 3 4 5)", "LineChart2D()", "", ";;\"\\r\"",
         "1.2.2020\t3.4.2020\t5.6.2020\r3\t4\t5\r"},
        {"dates by a format of the day first", "ChartData(1.2.2020 3.4.2020 5.6.2020; 3 4 5)", "LineChart2D()",
         ";;off;\"\\n\";\"\\t\";\"|DD.MM.YYYY|\";\"\"", "", "01.02.2020\t03.04.2020\t05.06.2020\n3\t4\t5\n"},
        {"a later series decides the order", "ChartData(1/2/2020 3/4/2020; 5 6; 15/01/2020 16/01/2020; 7 8)",
         "LineChart2D()", "", ";;\"\\r\"", "1/2/2020\t3/4/2020\r5\t6\r15/1/2020\t16/1/2020\r7\t8\r"},
        {"a short series first, transposed", "ChartData(1 2 3; 4 5 6 7 8)", "LineChart()", ";;on", ";on;\"\\r\"",
         "1\t4\r2\t5\r3\t6\r\t7\r\t8\r"},
        {"a short series first, transposed by blanks", "ChartData(1 2 3; 4 5 6 7 8)", "LineChart()",
         ";;on;\"\\n\";\" \"", ";on;;\" \"", "1 4\n2 5\n3 6\n 7\n 8\n"},
        {"fractions of a second beside the point", "ChartData(14:05:30.25 9:30:15.50)", "LineChart()",
         ";;off;\"\\n\";\".\"", ";;;\".\"", "14:05:30,25.9:30:15,50\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        HostRun const first = draw(std::string(c.data) + "\nChartDataWrite(\"w.txt\";replace" + c.writeOptions + ")\n" +
                                   c.chart + "\nSaveAsPNGFile(\"w.png\";replace)");
        expectDrawn(first);
        EXPECT_TRUE(fs::exists(folder() / "w.png"));
        std::string const file = read("w.txt");
        EXPECT_EQ(file, c.file);
        // Read back and written again with the same options: the same file.
        HostRun const second = draw(std::string("ChartDataRead(\"w.txt\"") + c.readOptions +
                                    ")\nChartDataWrite(\"again.txt\";replace" + c.writeOptions + ")\n" + c.chart);
        expectDrawn(second);
        EXPECT_EQ(read("again.txt"), file);
    }
}

// A 2-D chart of an odd number of series leaves the last one out; writing its data writes that
// series too, as its own values (numbers or words, not the dates of the x series), and fails
// nothing the chart draws. The file reads back in the same chart as it was written.
TEST_F(HostileDataFiles, ASeriesA2DChartLeavesOutIsWrittenAsItsOwnValues)
{
    struct Case {
        char const* what;
        char const* data;        // a script's data statement, or a file read by columns
        char const* fileBytes;   // the file it reads, if any
        char const* writeOptions;
        char const* readOptions;
        char const* file;
    } const cases[] = {
        {"numbers after x-y pairs of dates", "ChartData(2020-01-02 2020-03-04; 5 6; 7 8)", nullptr, "", ";;\"\\r\"",
         "2020-1-2\t2020-3-4\r5\t6\r7\t8\r"},
        {"the README's stores.csv", "ChartDataRead(\"stores.csv\";on;;\",\")", "3/1/2026,10,20\n3/2/2026,12,18\n3/3/2026,15,17\n",
         ";;on;\"\\n\";\",\"", ";on;;\",\"", "3/1/2026,10,20\n3/2/2026,12,18\n3/3/2026,15,17\n"},
        {"words left over", "ChartDataRead(\"stores.csv\";on;;\",\")", "3/1/2026,10,north\n3/2/2026,12,south\n",
         ";;on;\"\\n\";\",\"", ";on;;\",\"", "3/1/2026,10,north\n3/2/2026,12,south\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fileBytes)
            write("stores.csv", c.fileBytes);
        fs::remove(folder() / "w.png");
        HostRun const first = draw(std::string(c.data) + "\nChartDataWrite(\"w.txt\";replace" + c.writeOptions +
                                   ")\nLineChart2D()\nSaveAsPNGFile(\"w.png\";replace)");
        expectDrawn(first);
        EXPECT_TRUE(fs::exists(folder() / "w.png"));
        std::string const file = read("w.txt");
        EXPECT_EQ(file, c.file);
        HostRun const second = draw(std::string("ChartDataRead(\"w.txt\"") + c.readOptions +
                                    ")\nChartDataWrite(\"again.txt\";replace" + c.writeOptions + ")\nLineChart2D()");
        expectDrawn(second);
        EXPECT_EQ(read("again.txt"), file);
    }
}

// 2 January and 4 March written in a format of another order than the reader would take them
// in, a date at the end of its day or in the first century, any format whose cells the reader
// would take as other values: refused by a message that names the cell and why, the old file
// kept. Where the dates tell the order (a day past the 12th) or the format keeps the chart's,
// the file is written and reads back as the same dates; where the reader takes a cell for no
// value, the file is written and its reading refused by the cell.
TEST_F(HostileDataFiles, ADateFormatThatWouldReadBackAsOtherDatesIsRefused)
{
    struct Case {
        char const* data;
        char const* format;
        char const* file;     // nullptr: refused
        char const* message;  // of the refusal, in writing or, with a file, in reading
    } const cases[] = {
        {"1/2/2020 3/4/2020", "|D-M-YYYY|", nullptr, "Series 1, Element 1: 2-1-2020 of the format |D-M-YYYY| reads back in the order MDY"},
        {"1/2/2020 3/4/2020", "|DD/MM/YYYY|", nullptr, "02/01/2020 of the format |DD/MM/YYYY| reads back in the order MDY"},
        {"1/2/2020 3/4/2020", "|M.D.YYYY|", nullptr, "1.2.2020 of the format |M.D.YYYY| reads back in the order DMY"},
        {"1/2/2020 3/4/2020", "|YYYY-MM-DD|", "2020-01-02\t2020-03-04\n3\t4\n", nullptr},
        {"1/2/2020 3/4/2020", "|M-D-YYYY|", "1-2-2020\t3-4-2020\n3\t4\n", nullptr},
        {"1/13/2020 3/4/2020", "|D-M-YYYY|", "13-1-2020\t4-3-2020\n3\t4\n", nullptr},
        // A time whose fraction of a second rounds up to the next day is the end of a day, 24:00,
        // which the reader takes as no time; a millisecond less is written.
        {"12/31/9999&23:59:59.9996 1/2/2000", "", nullptr,
         "Series 1, Element 1: 12/31/9999&24:00 of the format |M/D/YYYY h:mm| reads back as no date or time"},
        {"2/29/2000&23:59:59.9995 1/2/2000", "|YYYY-MM-DD hh:mm:ss.z3|", nullptr, "2000-02-29&24:00:00.000 of the format"},
        {"12/31/9999&23:59:59.999 2/29/2000", "|YYYY-MM-DD hh:mm:ss.z3|",
         "9999-12-31&23:59:59.999\t2000-02-29&00:00:00.000\n3\t4\n", nullptr},
        // A year below 100 is written unpadded, and would read back as one of this century or the
        // last; the year 100 is written.
        {"1/1/0001 1/2/2000", "|YYYY-MM-DD|", nullptr, "Series 1, Element 1: 1-01-01 of the format |YYYY-MM-DD| reads back as another date"},
        {"12/31/0099 1/2/2000", "", nullptr, "Series 1, Element 1: 12/31/99 of the format"},
        {"1/1/0100 1/2/2000", "|YYYY-MM-DD|", "100-01-01\t2000-01-02\n3\t4\n", nullptr},
        // Formats for people: a two-digit year of another century, a day first that the reader
        // takes month first (a two-digit year tells no order), a twelve-hour clock without its
        // am/pm, minutes and seconds that read as hours and minutes, a year alone that reads as
        // a number. Where they read back as the same values they are written.
        {"1/2/1900 1/3/2020", "|DD.MM.YY|", nullptr,
         "Series 1, Element 1: 02.01.00 of the format |DD.MM.YY| reads back as another date"},
        {"1/2/2020 3/4/2020", "|D/M/YY|", nullptr, "Series 1, Element 1: 2/1/20 of the format |D/M/YY| reads back in the order MDY"},
        {"1/13/2020 3/4/2020", "|D/M/YY|", nullptr, "Series 1, Element 2: 4/3/20 of the format |D/M/YY| reads back in the order MDY"},
        {"1/2/2020 3/4/2020", "|DD.MM.YY|", "02.01.20\t04.03.20\n3\t4\n", nullptr},
        {"1/2/2020&14:05 1/3/2020&00:00", "|M/D/YYYY h12:mm|", nullptr,
         "Series 1, Element 1: 1/2/2020&2:05 of the format |M/D/YYYY h12:mm| reads back as another time"},
        {"1/2/2020&14:05 1/3/2020&00:00", "|M/D/YYYY h12:mm AMPM|", "1/2/2020&2:05&PM\t1/3/2020&12:00&AM\n3\t4\n", nullptr},
        {"14:05:30 9:05:30", "|mm:ss|", nullptr, "Series 1, Element 1: 05:30 of the format |mm:ss| reads back as another time"},
        {"14:05:30 9:30", "|hh12:mm|", nullptr, "Series 1, Element 1: 02:05 of the format |hh12:mm| reads back as another time"},
        {"1/2/2020 3/4/2020", "|YYYY|", nullptr, "Series 1, Element 1: 2020 of the format |YYYY| reads back as a number"},
        // A format the reader cannot read back at all (month names, words around a number) is
        // written, and the drawing that reads the file refuses it by a message that names the
        // cell. A number the format cannot write (infinite after scaling), or words the reader
        // would take as part of the number or as more numbers, refuse the statement.
        {"1/2/2020 3/4/2020", "|Month D, YYYY|", "January&2,&2020\tMarch&4,&2020\n3\t4\n",
         "Series 1, Element 1: January&2,&2020"},
        {"1.5 2", "|f2| kg", "1.50 kg\t2.00 kg\n3\t4\n", "Series 1, Element 2: kg"},
        {"1.5 2", "|f2| 5", nullptr, "Series 1, Element 1: 1.50 5 of the format |f2| 5 reads back as more than one value"},
        {"1.5 2", "|f2|%", "1.50%\t2.00%\n3\t4\n", "Series 1, Element 1: 1.50%"},
        {"1.5 2", "|f2|e3", nullptr, "Series 1, Element 1: 1.50e3 of the format |f2|e3 reads back as another number"},
        {"1e300 2", "|9f0|", nullptr, "Series 1, Element 1: inf of the format |9f0| reads back as no number"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.format);
        write("w.txt", "old");
        HostRun const first = draw(std::string("ChartData(") + c.data + "; 3 4)\nChartDataWrite(\"w.txt\";replace;;;\"\\n\";;\"" +
                                   c.format + "\";\"\")\nLineChart2D()");
        ASSERT_TRUE(first.finished);
        if (!c.file) {
            EXPECT_EQ(answeredCode(first.out), std::optional<int>(2000)) << first.out;
            EXPECT_NE(first.out.find(c.message), std::string::npos) << first.out;
            EXPECT_EQ(read("w.txt"), "old");
            continue;
        }
        expectDrawn(first);
        EXPECT_EQ(read("w.txt"), c.file);
        if (c.message) {
            HostRun const refused = draw("ChartDataRead(\"w.txt\")\nLineChart2D()");
            ASSERT_TRUE(refused.finished);
            EXPECT_EQ(answeredCode(refused.out), std::optional<int>(2010)) << refused.out;
            EXPECT_NE(refused.out.find(c.message), std::string::npos) << refused.out;
            continue;
        }
        // Read back, the chart holds the dates it was given: written again, year first, they are
        // the same as those of the first chart.
        std::string const yearFirst = ";replace;;;\"\\n\";;\"|YYYY-MM-DD|\";\"\")\nLineChart2D()";
        HostRun const written = draw(std::string("ChartData(") + c.data + "; 3 4)\nChartDataWrite(\"first.txt\"" + yearFirst);
        HostRun const again = draw("ChartDataRead(\"w.txt\")\nChartDataWrite(\"again.txt\"" + yearFirst);
        expectDrawn(written);
        expectDrawn(again);
        EXPECT_EQ(read("again.txt"), read("first.txt"));
    }
}

// A time of day among the dates of a series is written as that time, which the reader takes
// back as the same value; a format of the date alone, which would leave its cell empty (and the
// reader would skip it), is refused by a message that names the value.
TEST_F(HostileDataFiles, ATimeOfDayAmongDatesIsWrittenAsATime)
{
    struct Case {
        char const* format;
        char const* file;  // nullptr: refused
    } const cases[] = {
        {"", "2020-1-15&0:00\t14:05\t2020-1-17&0:00\n1\t2\t3\n"},
        {"|YYYY-MM-DD hh:mm|", "2020-01-15&00:00\t14:05\t2020-01-17&00:00\n1\t2\t3\n"},
        {"|YYYY-MM-DD|", nullptr},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.format);
        write("w.txt", "old");
        HostRun const first = draw(std::string("ChartData(2020-01-15 14:05 2020-01-17; 1 2 3)\nChartDataWrite(\"w.txt\";replace;;;\"\\n\";;\"") +
                                   c.format + "\";\"\")\nLineChart2D()");
        ASSERT_TRUE(first.finished);
        if (!c.file) {
            EXPECT_EQ(answeredCode(first.out), std::optional<int>(2000)) << first.out;
            EXPECT_NE(first.out.find("Series 1, Element 2: 14:05 has no date for the format |YYYY-MM-DD|"), std::string::npos)
                << first.out;
            EXPECT_EQ(read("w.txt"), "old");
            continue;
        }
        expectDrawn(first);
        EXPECT_EQ(read("w.txt"), c.file);
        HostRun const again = draw(std::string("ChartDataRead(\"w.txt\")\nChartDataWrite(\"again.txt\";replace;;;\"\\n\";;\"") +
                                   c.format + "\";\"\")\nLineChart2D()");
        expectDrawn(again);
        EXPECT_EQ(read("again.txt"), c.file);
    }
}

// The fractions of a second of a time take the file's decimal character, as its numbers do,
// whatever character the drawing shows its decimals with; the same drawing reads the file back.
TEST_F(HostileDataFiles, FractionsOfASecondTakeTheFilesDecimalCharacter)
{
    for (char const* point : {"'", "x", ";", "/", ":", "\xC2\xB7", "|", ","}) {
        SCOPED_TRACE(point);
        std::string const settings = std::string("SetDecimalPoint(\"") + point + "\")\n";
        HostRun const first = draw(settings + "ChartData(14:05:30.25 9:30:15.5; 1.5 2)\nChartDataWrite(\"w.txt\";replace;;;\"\\n\")\nLineChart2D()");
        expectDrawn(first);
        EXPECT_EQ(read("w.txt"), "14:05:30.25\t9:30:15.50\n1.5\t2.0\n");
        HostRun const again = draw(settings + "ChartDataRead(\"w.txt\")\nChartDataWrite(\"again.txt\";replace;;;\"\\n\")\nLineChart2D()");
        expectDrawn(again);
        EXPECT_EQ(read("again.txt"), read("w.txt"));
    }
    // A given format of the drawing's own character is written with the file's too.
    HostRun const given = draw("SetDecimalPoint(\"'\")\nChartData(14:05:30.25 9:30:15.5)\n"
                               "ChartDataWrite(\"w.txt\";replace;;;\"\\n\";\".\";\"|hh:mm:ss'z2|\")\nLineChart()");
    expectDrawn(given);
    EXPECT_EQ(read("w.txt"), "14:05:30,25.09:30:15,50\n");
}

// Separators that a file of the data cannot be parted by refuse the statement with a message
// that names them; the drawing saves nothing and the old file stays.
TEST_F(HostileDataFiles, SeparatorsThatNoFileReadsBackByAreRefused)
{
    struct Case {
        char const* data;
        char const* separators;
        char const* message;
    } const cases[] = {
        {"ChartData(1.5 -2.25 7)", "\".\";\",\"", "Separator \".\" and \",\""},
        {"ChartData(1.5 -2.25 7)", "\",\";\".\"", "Separator \",\" and \".\""},
        {"ChartData(1.5 -2.25 7)", "\"\\n\";\"-\"", "Separator \"-\""},
        {"ChartData(14:05 9:30)", "\"\\n\";\":\"", "Separator \":\""},
        {"ChartData(1e300 2)", "\"\\n\";\"e\"", "Separator \"e\""},
        {"ChartData(1 2)", "\"\\n\";\"\xE2\x82\xAC\"", "Separator \"\xE2\x82\xAC\""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.message);
        write("w.txt", "old");
        fs::remove(folder() / "w.png");
        HostRun const run = draw(std::string(c.data) + "\nChartDataWrite(\"w.txt\";replace;;off;" + c.separators +
                                 ")\nBarChart()\nSaveAsPNGFile(\"w.png\";replace)");
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(1130)) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(read("w.txt"), "old");
        EXPECT_FALSE(fs::exists(folder() / "w.png"));
    }
}

// Files as spreadsheets save them: a byte order mark first, an empty field that is skipped, and
// values the data cannot take, each named as the file has it.
TEST_F(HostileDataFiles, FilesAsSpreadsheetsSaveThem)
{
    struct Case {
        char const* what;
        char const* bytes;
        char const* readOptions;
        char const* chart;
        int code;
        char const* answer;  // the data written back, or the message's detail
    } const cases[] = {
        {"a byte order mark", "\xEF\xBB\xBF" "2025-01-01,10\n2025-01-02,11\n", ";on;;\",\"", "LineChart2D()", 0,
         "2025-1-1\t2025-1-2\r10\t11\r"},
        {"an empty field", "2,,200\n", ";;;\",\"", "LineChart()", 0, "2\t200\r"},
        {"a quoted value", "2025-01-01,\"10\"\n", ";on;;\",\"", "LineChart2D()", 2010, "Series 2, Element 1: \"10\""},
        {"a thousands separator", "1.234,5;2\n", ";;;\";\"", "LineChart()", 2010, "Series 1, Element 1: 1.234,5"},
        // The file's UTF-8 is its characters; a byte of no UTF-8 character is read as Latin-1.
        {"a character beyond ASCII", "1,2,\xE2\x82\xAC" "5\n", ";;;\",\"", "LineChart()", 2010,
         "Series 1, Element 3: \xE2\x82\xAC" "5\n"},
        {"a second byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF" "1,2\n", ";;;\",\"", "LineChart()", 2010,
         "Series 1, Element 1: \xEF\xBB\xBF" "1\n"},
        {"a control sequence introducer", "1,\xC2\x9B" "2J\n", ";;;\",\"", "LineChart()", 2010,
         "Series 1, Element 2: \\x9b2J\n"},
        {"bytes of no character", "1,\xE9t\xE9\n", ";;;\",\"", "LineChart()", 2010,
         "Series 1, Element 2: \xC3\xA9t\xC3\xA9\n"},
        {"a surrogate's bytes", "1,2\xED\xA0\x80\n", ";;;\",\"", "LineChart()", 2010,
         "Series 1, Element 2: 2\xC3\xAD\xC2\xA0\\x80\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        write("in.csv", c.bytes);
        fs::remove(folder() / "out.txt");
        HostRun const run = draw(std::string("ChartDataRead(\"in.csv\"") + c.readOptions +
                                 ")\nChartDataWrite(\"out.txt\";replace)\n" + c.chart);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(answeredCode(run.out), std::optional<int>(c.code)) << run.out;
        if (c.code == 0)
            EXPECT_EQ(read("out.txt"), c.answer);
        else
            EXPECT_NE(run.out.find(c.answer), std::string::npos) << run.out;
    }
}

} // namespace
