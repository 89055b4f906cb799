#include "zkDataManager.h"

#include "zkDataFromFile.h"
#include "zkDataRawInput.h"
#include "zkDataTestSupport.h"
#include "zkDataToFile.h"
#include "zkDateTime_OLD.h"
#include "zkDouble.h"
#include "zkFormatDateTime_OLD.h"
#include "zkFormatNumber_OLD.h"
#include "zkFormatSettings.h"
#include "zkplatform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace zkDataTest;
namespace fs = std::filesystem;

namespace {

// A private volume "Disk" for the data files of one test.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zkdatafiles-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        fs::create_directories(mRoot + "/Disk");
        zkplatform::setVolumeRoot(mRoot);
    }
    void TearDown() override
    {
        zkplatform::setVolumeRoot("");
        fs::remove_all(mRoot);
    }

    std::string path(const std::string& name) const { return mRoot + "/Disk/" + name; }
    void put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // "ChartDataRead" of the file with the given arguments after the name.
    std::vector<std::wstring> read(zkDataManager& m, const std::string& name,
                                   const std::vector<std::wstring>& more = {})
    {
        std::vector<std::wstring> texts{L"Disk/" + std::wstring(name.begin(), name.end())};
        texts.insert(texts.end(), more.begin(), more.end());
        auto a = statement(settings, zkFunction::kChartDataRead, texts);
        m.assign(a.get());
        return m.getRawInput() ? m.getRawInput()->getRawDataSeries() : std::vector<std::wstring>{};
    }
    void write(zkDataManager& m, const std::string& name, const std::vector<std::wstring>& more = {})
    {
        std::vector<std::wstring> texts{L"Disk/" + std::wstring(name.begin(), name.end())};
        texts.insert(texts.end(), more.begin(), more.end());
        m.assign(statement(settings, zkFunction::kChartDataWrite, texts).get());
    }

    std::string mRoot;
    zkUserSettings settings;
};

TEST_F(Files, RecordsAndFieldsBecomeRawTexts)
{
    struct Case {
        std::string bytes;
        bool transposed;
        std::wstring seriesSeparator;
        std::wstring elementSeparator;
        std::vector<std::wstring> texts;
    };
    const Case cases[] = {
        {"1\t2\t3\n4\t5\t6", false, L"", L"", {L"1 2 3", L"4 5 6"}},
        {"1\t2\t3\n4\t5\t6\n", false, L"", L"", {L"1 2 3", L"4 5 6"}},
        {"1\t2\t3\n4\t5\t6\n", true, L"", L"", {L"1 4", L"2 5", L"3 6"}},
        {"1\t2\t3\r\n4\t5\t6", false, L"", L"", {L"1 2 3", L"4 5 6"}},
        {"1\t2\r3\t4", false, L"\r", L"", {L"1 2", L"3 4"}},
        {"1\t\t3", false, L"", L"", {L"1 3"}},
        {"1\tNULL\t3", false, L"", L"", {L"1 NULL 3"}},
        // A tab that parts the fields is kept by the trim: the first series has ended.
        {"1\t2\t3\n\t5\t6", true, L"", L"", {L"1", L"2 5", L"3 6"}},
        {"1 2 3\n 5 6", true, L"", L" ", {L"1", L"2 5", L"3 6"}},
        {"1\t2\t3\n  \t5\t6 \r", true, L"", L"", {L"1", L"2 5", L"3 6"}},
        // Blanks before the first field of a tab-separated file are no field.
        {"  1\t2\n  3\t4", true, L"", L"", {L"1 3", L"2 4"}},
        {"\t1\t2\n\t3\t4", false, L"", L"", {L"1 2", L"3 4"}},
        // A byte order mark before the first record is no part of its first value.
        {"\xEF\xBB\xBF" "2025-01-01\t10\n2025-01-02\t11", false, L"", L"", {L"2025-01-01 10", L"2025-01-02 11"}},
        {"\xEF\xBB\xBF" "2025-01-01,10\n2025-01-02,11", true, L"", L",", {L"2025-01-01 2025-01-02", L"10 11"}},
        // Anywhere else it is the character the file holds, as any UTF-8 is; a byte of no UTF-8
        // character is read as Latin-1.
        {"1\t\xEF\xBB\xBF", false, L"", L"", {L"1 \uFEFF"}},
        {"\xE2\x82\xAC" "1\t\xE9", false, L"", L"", {L"\u20AC" L"1 \u00E9"}},
        {"\xF0\x9F\x98\x80;\xC2", true, L"", L";", {L"\U0001F600", L"\u00C2"}},
        {"1;2;3\n;5;6", true, L"", L";", {L"1", L"2 5", L"3 6"}},
        {"1\t2\t3\n4\n7\t8\t9", true, L"", L"", {L"1 4 7", L"2 8", L"3 9"}},
        {"1\t2\t\t\n3\t4", true, L"", L"", {L"1 3", L"2 4", L"", L""}},
        {"2009-01-01 12:00\t5", false, L"", L"", {L"2009-01-01&12:00 5"}},
        {"1 2\t5", false, L"", L"", {L"1 2 5"}},
        {"1\t2\n\n3\t4", false, L"", L"", {L"1 2", L"", L"3 4"}},
        {"", false, L"", L"", {L""}},
        {"1\t2\n3", false, L"\xE9", L"", {L"1 2\n3"}},
        {"  1\t2 \x0B\t\r\n\t 3\t4\t ", false, L"", L"", {L"1 2", L"3 4"}},
        {"1\n \t \n2", false, L"", L"", {L"1", L"", L"2"}},
        {" 5\t2009-01-01 12:00", false, L"", L"", {L"5 2009-01-01&12:00"}},
        {"2009-01-01 12:00\t5\n2009-01-02 13:00\t6", true, L"", L"",
         {L"2009-01-01&12:00 2009-01-02&13:00", L"5 6"}},
        {std::string(9000, '7') + "\t\xE9\n1", false, L"", L"",
         {std::wstring(9000, L'7') + L" \u00E9", L"1"}},
    };
    for (const Case& c : cases) {
        put("data.txt", c.bytes);
        zkDataManager m(&settings);
        const std::vector<std::wstring> texts =
            read(m, "data.txt", {c.transposed ? L"1" : L"", c.seriesSeparator, c.elementSeparator});
        EXPECT_FALSE(m.isError()) << c.bytes << errorDetails(m.getError());
        EXPECT_EQ(texts, c.texts) << c.bytes;
    }
}

// Every line of a long file is its own series, in order, transposed or not; the same file
// read again gives the same texts (how long a read takes is the benchmark's business).
TEST_F(Files, EveryLineOfALongFileIsRead)
{
    constexpr int kLines = 3000;
    std::string bytes;
    for (int i = 0; i < kLines; ++i)
        bytes += std::to_string(i) + "\t" + std::to_string(i % 7) + "\n";
    put("long.txt", bytes);
    zkDataManager m(&settings);
    const std::vector<std::wstring> texts = read(m, "long.txt");
    ASSERT_FALSE(m.isError()) << errorDetails(m.getError());
    ASSERT_EQ(texts.size(), size_t(kLines));
    for (int i : {0, 1, 1234, kLines - 1})
        EXPECT_EQ(texts[size_t(i)], std::to_wstring(i) + L" " + std::to_wstring(i % 7)) << i;
    EXPECT_EQ(read(m, "long.txt"), texts);

    const std::vector<std::wstring> columns = read(m, "long.txt", {L"1"});
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(std::count(columns[0].begin(), columns[0].end(), L' '), kLines - 1);
    EXPECT_EQ(columns[1].substr(0, 7), L"0 1 2 3");
}

// A file gives at most as many series as "ChartData" takes, 10,000, in either layout, and a
// file of more fails as that statement does, before its lines are kept.
TEST_F(Files, AFileHasNoMoreSeriesThanTheStatementTakes)
{
    auto lines = [](int count, const char* end) {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += std::to_string(i % 90) + (i + 1 < count ? "\n" : end);
        return bytes;
    };
    auto columns = [](int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += std::to_string(i % 90) + (i + 1 < count ? "\t" : "\n1\n");
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
        bool transposed;
        size_t series;  // 0: refused
    } const cases[] = {
        {"10,000 lines", lines(10000, ""), false, 10000},
        {"10,000 lines and a line end", lines(10000, "\n"), false, 10000},
        {"10,001 lines", lines(10001, ""), false, 0},
        {"10,000 lines and one of a blank", lines(10000, "\n "), false, 10000},
        {"20,000 lines", lines(20000, "\n"), false, 0},
        {"10,000 columns", columns(10000), true, 10000},
        {"10,001 columns", columns(10001), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put("many.txt", c.bytes);
        zkDataManager m(&settings);
        const std::vector<std::wstring> texts = read(m, "many.txt", {c.transposed ? L"1" : L"0"});
        if (c.series > 0) {
            ASSERT_FALSE(m.isError()) << errorDetails(m.getError());
            EXPECT_EQ(texts.size(), c.series);
            continue;
        }
        ASSERT_TRUE(m.isError());
        EXPECT_EQ(m.getError()->getErrorCode(), zkError::kTooManyArguments);
        EXPECT_TRUE(texts.empty());
    }
}

TEST_F(Files, ReadingDropsEarlierDataAndLaterDataReplacesIt)
{
    put("a.txt", "1\t2");
    put("b.txt", "7\t8\t9");
    zkDataManager m(&settings);
    m.assign(statement(settings, zkFunction::kChartData, {L"5 5", L"6 6"}).get());
    read(m, "a.txt");
    EXPECT_EQ(read(m, "b.txt"), (std::vector<std::wstring>{L"7 8 9"}));
    m.assign(statement(settings, zkFunction::kChartData, {L"3 4"}).get());
    ASSERT_TRUE(setUp(m, parameters(1)));
    EXPECT_EQ(valuesOf(m, 0, 0), (std::vector<double>{3, 4}));
}

TEST_F(Files, AMissingFileIsReportedAtTheStatement)
{
    zkDataManager m(&settings);
    read(m, "none.txt");
    EXPECT_EQ(m.getError()->getErrorCode(), zkError::kFileNotFound);
    fs::create_directories(path("folder.txt"));
    zkDataManager folder(&settings);
    read(folder, "folder.txt");
    EXPECT_TRUE(folder.isError());
}

TEST_F(Files, BadContentIsAnErrorAtSetUpNeverACrash)
{
    const std::string cases[] = {
        std::string("1\t2\x00\x01\xff\xfe\t3", 9), "1\t2,3,4\t5", "1\tabc\t3",
        "12/31/2012\t31/12/2012", "1\t\xe2\x82\xac", std::string(5000, '\t') + "x",
    };
    for (const std::string& bytes : cases) {
        put("bad.txt", bytes);
        zkDataManager m(&settings);
        read(m, "bad.txt");
        ASSERT_FALSE(m.isError()) << errorDetails(m.getError());
        EXPECT_FALSE(setUp(m, parameters(1))) << bytes.size();
        EXPECT_EQ(m.getError()->getErrorCode(), zkError::kInvalidChartData) << bytes.size();
    }
}

TEST_F(Files, WrittenInEveryLayout)
{
    struct Case {
        bool byItem;
        std::wstring transposed;
        std::vector<std::wstring> texts;
        std::string file;
    };
    const Case cases[] = {
        {false, L"", {L"1 2 3", L"4 null 6"}, "1\t2\t3\r4\tNULL\t6\r"},
        {false, L"1", {L"1 2 3", L"4 null 6"}, "1\t4\r2\tNULL\r3\t6\r"},
        {false, L"1", {L"1 2 3", L"4"}, "1\t4\r2\t\r3\t\r"},
        {true, L"", {L"1 4", L"2 5", L"3 6"}, "1\t2\t3\r4\t5\t6\r"},
        {true, L"1", {L"1 4", L"2 5", L"3 6"}, "1\t4\r2\t5\r3\t6\r"},
        {false, L"", {}, ""},
    };
    for (const Case& c : cases) {
        zkDataManager m(&settings);
        write(m, "out.txt", {L"2", L"", c.transposed});
        if (c.byItem)
            m.assign(shorts(settings, zkFunction::kChartDataOptions, {2}).get());
        m.assign(statement(settings, zkFunction::kChartData, c.texts).get());
        const zkBaseChartParameters p = parameters(c.byItem ? 2 : 1);
        m.setUpRawInput(&p);
        m.writeRawData(&p);
        m.commitDataFile();
        EXPECT_FALSE(m.isError()) << errorDetails(m.getError());
        EXPECT_EQ(get("out.txt"), c.file) << c.file;
    }
}

TEST_F(Files, FormatsAreUsedByTheSeriesInTurn)
{
    zkDataManager m(&settings);
    write(m, "out.txt", {L"2", L"", L"", L";", L" ", L"|i0|", L"|f2|"});
    m.assign(statement(settings, zkFunction::kChartData, {L"1.25 2", L"1.25 2", L"1.25"}).get());
    ASSERT_TRUE(setUp(m, parameters(1))) << errorDetails(m.getError());
    EXPECT_EQ(get("out.txt"), "1 2;1.25 2.00;1;");
}

TEST_F(Files, AFormatTextThatIsNoFormatFailsTheStatement)
{
    zkDataManager m(&settings);
    write(m, "out.txt", {L"", L"", L"", L"", L"", L"|i0", L"abc|q|"});
    EXPECT_EQ(m.getError()->getErrorCode(), zkError::kInvalidFormat);
    EXPECT_FALSE(fs::exists(path("out.txt")));
}

// A format that only the dates take (a number format of two digits, "|f15|") cannot write a
// column of numbers: the write fails instead of leaving every cell empty, whatever the layout.
TEST_F(Files, AFormatThatWritesNoNumberFailsForAColumnOfNumbers)
{
    for (const std::wstring transposed : {L"", L"1"}) {
        zkDataManager m(&settings);
        write(m, "out.txt", {L"2", L"", transposed, L"", L"", L"|f15|"});
        ASSERT_FALSE(m.isError()) << errorDetails(m.getError());
        m.assign(statement(settings, zkFunction::kChartData, {L"1.25 2 3"}).get());
        EXPECT_FALSE(setUp(m, parameters(1)));
        ASSERT_TRUE(m.isError());
        EXPECT_EQ(m.getError()->getErrorCode(), zkError::kInvalidFormat);
        EXPECT_FALSE(fs::exists(path("out.txt")));
    }
}

TEST_F(Files, FileFlagsDecideWhatHappensToAnExistingFile)
{
    struct Case {
        std::wstring flag;
        short code;
        std::string old;
        bool numbered;
    };
    const Case cases[] = {
        {L"1", zkError::kNoError, "old", true},
        {L"2", zkError::kNoError, "5\r", false},
        {L"3", zkError::kFileExistError, "old", false},
    };
    for (const Case& c : cases) {
        put("out.txt", "old");
        fs::remove(path("out-1.txt"));
        zkDataManager m(&settings);
        write(m, "out.txt", {c.flag});
        m.assign(statement(settings, zkFunction::kChartData, {L"5"}).get());
        setUp(m, parameters(1));
        EXPECT_EQ(m.getError()->getErrorCode(), c.code) << errorDetails(m.getError());
        EXPECT_EQ(get("out.txt"), c.old);
        EXPECT_EQ(fs::exists(path("out-1.txt")), c.numbered);
    }
}

TEST_F(Files, ReadingCancelsAnEarlierWrite)
{
    put("in.txt", "1\t2");
    zkDataManager m(&settings);
    write(m, "out.txt");
    read(m, "in.txt");
    ASSERT_TRUE(setUp(m, parameters(1)));
    EXPECT_FALSE(fs::exists(path("out.txt")));
}

TEST_F(Files, CharactersBeyondOneByteAreWrittenAsQuestionMarks)
{
    zkDataManager m(&settings);
    write(m, "out.txt", {L"2", L"", L"", L"", L"", L"\x20AC|f1|\xE9"});
    m.assign(statement(settings, zkFunction::kChartData, {L"5"}).get());
    ASSERT_TRUE(setUp(m, parameters(1))) << errorDetails(m.getError());
    EXPECT_EQ(get("out.txt"), "?5.0\xE9\r");
}

// What one chart writes, another chart reads back as the same data.
TEST_F(Files, WrittenDataReadBackUnchanged)
{
    struct Case {
        std::vector<std::wstring> texts;
        std::vector<std::wstring> writeArguments;
        std::vector<std::wstring> readArguments;
    };
    const std::vector<std::wstring> data{L"1.5 -2 1e6 null 0.001", L"7 8 9 10 11",
                                         L"2009-01-01&12:00 2009-02-15&06:30 null 2009-03-01 2010-12-31&23:59"};
    const Case cases[] = {
        {data, {L"2", L"", L"", L"\\n"}, {}},
        {data, {L"2", L"", L"1", L"\\n"}, {L"1"}},
        {data, {L"2"}, {L"", L"\r"}},
        // Both sides on their defaults: the writer ends records with CR, the reader looks for
        // LF and takes the line end the file uses.
        {data, {L"2"}, {}},
        {data, {L"2", L"", L"1"}, {L"1"}},
        {data, {L"2", L"", L"1", L";", L","}, {L"1", L";", L","}},
    };
    for (const Case& c : cases) {
        zkUserSettings writing;
        zkDataManager writer(&writing);
        std::vector<std::wstring> arguments{L"Disk/round.txt"};
        for (const std::wstring& a : c.writeArguments)
            arguments.push_back(a == L"\\n" ? L"\n" : a);
        writer.assign(statement(writing, zkFunction::kChartDataWrite, arguments).get());
        writer.assign(statement(writing, zkFunction::kChartData, c.texts).get());
        ASSERT_TRUE(setUp(writer, parameters(3))) << writer.getError()->getErrorCode();

        zkUserSettings reading;
        zkDataManager reader(&reading);
        std::vector<std::wstring> more = c.readArguments;
        more.insert(more.begin(), L"Disk/round.txt");
        reader.assign(statement(reading, zkFunction::kChartDataRead, more).get());
        ASSERT_TRUE(setUp(reader, parameters(3))) << reader.getError()->getErrorCode() << " "
                                                   << get("round.txt");

        ASSERT_EQ(reader.getNumOfChartSeries(), 1) << get("round.txt");
        for (long v = 0; v < 3; ++v) {
            EXPECT_EQ(reader.getDataType(v), writer.getDataType(v));
            const std::vector<double> want = valuesOf(writer, 0, v);
            const std::vector<double> got = valuesOf(reader, 0, v);
            ASSERT_EQ(got.size(), want.size()) << get("round.txt");
            for (size_t i = 0; i < want.size(); ++i)
                EXPECT_NEAR(got[i], want[i], std::abs(want[i]) * 1e-12) << v << "," << i << get("round.txt");
            EXPECT_EQ(reader.hasTimeComponents(0, v), writer.hasTimeComponents(0, v));
        }
    }
}

// The drawing's separators are for what it shows: a data file is written without thousands
// separator and with the decimal point, whatever the separators, with a format or without, so
// that every number reads back as the number it is; a file has one decimal character.
TEST_F(Files, EveryWrittenNumberReadsBackWhateverTheSeparators)
{
    struct Separators {
        wchar_t decimalPoint;
        wchar_t thousands;
    };
    const Separators separatorsOf[] = {{L'.', 0}, {L',', 0}, {L'.', L','}, {L',', L'.'}, {L'.', L' '}, {L',', L'\''}};
    const std::vector<std::wstring> formats[] = {{}, {L"|f2|"}, {L"|f4|", L"|i0|"}, {L"|u|"}, {L"|f1|", L""}};
    const std::vector<double> first{1234.5, -1234567.5, 0.5, 1000000, 1234567.5, -0.5};
    const std::vector<double> second{1234, -1234567, 0, 1000000, 12345678, 7};
    for (const Separators& separators : separatorsOf) {
        for (const std::vector<std::wstring>& format : formats) {
            SCOPED_TRACE(std::string("decimal point ") + char(separators.decimalPoint) + ", thousands " +
                         char(separators.thousands ? separators.thousands : '-') + ", formats " +
                         std::to_string(format.size()) + (format.empty() ? "" : " " + std::string(format[0].begin(), format[0].end())));
            zkUserSettings writing;
            writing.getFormatSettings()->setDecimalPointCharacter(separators.decimalPoint);
            writing.getFormatSettings()->setThousandsSeparator(separators.thousands);
            zkDataManager writer(&writing);
            std::vector<std::wstring> arguments{L"Disk/round.txt", L"2", L"", L"", L"\n", L""};
            arguments.insert(arguments.end(), format.begin(), format.end());
            if (format.empty())
                arguments.resize(5);
            writer.assign(statement(writing, zkFunction::kChartDataWrite, arguments).get());
            writer.assign(statement(writing, zkFunction::kChartData,
                                    {L"1234.5 -1234567.5 0.5 1000000 1234567.5 -0.5",
                                     L"1234 -1234567 0 1000000 12345678 7"}).get());
            ASSERT_TRUE(setUp(writer, parameters(2))) << errorDetails(writer.getError());
            const std::string file = get("round.txt");
            SCOPED_TRACE(file);
            EXPECT_FALSE(file.find('.') != std::string::npos && file.find(',') != std::string::npos);

            zkUserSettings reading;
            zkDataManager reader(&reading);
            reader.assign(statement(reading, zkFunction::kChartDataRead, {L"Disk/round.txt"}).get());
            ASSERT_TRUE(setUp(reader, parameters(2))) << errorDetails(reader.getError());
            ASSERT_EQ(reader.getNumOfChartSeries(), 1);
            EXPECT_EQ(valuesOf(reader, 0, 0), first);
            EXPECT_EQ(valuesOf(reader, 0, 1), second);
        }
    }
}

// A file whose fields or records are parted by the point cannot hold it as the decimal point
// too: its numbers are written with the comma, which the reader takes as well.
TEST_F(Files, EveryWrittenNumberReadsBackWhenTheFileIsPartedByThePoint)
{
    struct Parting {
        std::wstring records;
        std::wstring fields;
    };
    const Parting partings[] = {{L"\n", L"."}, {L".", L"\t"}};
    const std::vector<std::wstring> formats[] = {{}, {L"|f2|"}, {L"|e3|"}};
    const std::vector<double> values{1.25, -2.5, 0.5, 1000, 12.75};
    for (const Parting& parting : partings) {
        for (const wchar_t decimalPoint : {L'.', L','}) {
            for (const std::vector<std::wstring>& format : formats) {
                SCOPED_TRACE(std::string("fields ") + char(parting.fields[0]) + ", decimal point " + char(decimalPoint) +
                             ", format " + (format.empty() ? "none" : std::string(format[0].begin(), format[0].end())));
                zkUserSettings writing;
                writing.getFormatSettings()->setDecimalPointCharacter(decimalPoint);
                zkDataManager writer(&writing);
                std::vector<std::wstring> arguments{L"Disk/round.txt", L"2", L"", L"", parting.records, parting.fields};
                arguments.insert(arguments.end(), format.begin(), format.end());
                writer.assign(statement(writing, zkFunction::kChartDataWrite, arguments).get());
                writer.assign(statement(writing, zkFunction::kChartData, {L"1.25 -2.5 0.5 1000 12.75"}).get());
                ASSERT_TRUE(setUp(writer, parameters(1))) << errorDetails(writer.getError());
                SCOPED_TRACE(get("round.txt"));

                zkUserSettings reading;
                zkDataManager reader(&reading);
                reader.assign(statement(reading, zkFunction::kChartDataRead,
                                        {L"Disk/round.txt", L"", parting.records, parting.fields})
                                  .get());
                ASSERT_TRUE(setUp(reader, parameters(1))) << errorDetails(reader.getError());
                ASSERT_EQ(reader.getNumOfChartSeries(), 1);
                EXPECT_EQ(valuesOf(reader, 0, 0), values);
            }
        }
    }
}

// Every kind of format the writer takes, each a format text of its own: every token of the date
// formats alone, dates of digits in every order with four- and two-digit years, dates with month
// and weekday names, times of day to every unit with 24- and 12-hour clocks with and without their
// am/pm, minutes and seconds without hours, dates with times, and words around them.
std::vector<std::wstring> everyDateFormat()
{
    std::vector<std::wstring> formats;
    for (const wchar_t* token : zkFormatDateTime_OLD::kSpecifiers)
        formats.push_back(L"|" + std::wstring(token) + L"|");
    const std::wstring dates[] = {
        L"YYYY-MM-DD", L"D/M/YY",  L"DD.MM.YY",     L"M/D/YYYY",       L"MM/DD/YY",       L"YY-M-D",
        L"D.M.YYYY",   L"DD-MM-YYYY", L"YYYY/M/D", L"Month D, YYYY",  L"D MON YYYY",     L"Mon D YY",
        L"Mo/D/YYYY",  L"Weekday YYYY-MM-DD", L"WD3 D.M.YYYY", L"YYYY-DDY", L"Q/YYYY", L"DX MONTH YYYY",
        L"WWY/YYYY",   L"MM/YYYY", L"D/M",
    };
    const std::wstring times[] = {
        L"hh:mm", L"h:mm:ss", L"hh:mm:ss.z1", L"h:mm:ss,z2", L"hh:mm:ss.z3", L"hh12:mm", L"h12:mm:ss",
        L"hh12:mm AMPM", L"h12:mm:ss.z3 ampm", L"mm:ss", L"m:ss.z1", L"hh'mm",
    };
    for (const std::wstring& date : dates)
        formats.push_back(L"|" + date + L"|");
    for (const std::wstring& time : times)
        formats.push_back(L"|" + time + L"|");
    for (const wchar_t* both : {L"M/D/YYYY h12:mm", L"D/M/YY hh:mm", L"YYYY-MM-DD hh12:mm:ss AMPM",
                                L"Month D, YYYY h:mm", L"DD.MM.YYYY mm:ss", L"YYYY-MM-DD h:mm:ss.z3"})
        formats.push_back(L"|" + std::wstring(both) + L"|");
    for (const wchar_t* words : {L"on |YYYY-MM-DD|", L"|YYYY-MM-DD| or so", L"|hh:mm| h", L"|hh:mm|:00",
                                 L"1|YYYY-MM-DD|", L"|YYYY-MM-DD|5", L"|D/M/YYYY|/2", L"at |h:mm|", L"day |D|"})
        formats.push_back(words);
    return formats;
}

// Every type of number specifier with and without a scale and a sign, scales that make a large
// value infinite, and words around the number that the reader takes as part of it, as a date, as
// another value or as no number.
std::vector<std::wstring> everyNumberFormat()
{
    std::vector<std::wstring> formats;
    for (const wchar_t* type : {L"u", L"i0", L"i2", L"f0", L"f3", L"e0", L"e4", L"E2", L"g3", L"G6", L"h2", L"H3"})
        formats.push_back(L"|" + std::wstring(type) + L"|");
    for (const wchar_t* scaled : {L"3f2", L"-3f2", L"9f0", L"9e2", L"+f2", L"+-6e3", L"+9u"})
        formats.push_back(L"|" + std::wstring(scaled) + L"|");
    for (const wchar_t* words : {L"|f2| kg", L"|f2| 5", L"|f2| null", L"$|f2|", L"|f2|%", L"|f2|e3", L"1|f2|", L"|i0|0", L"|f2|0", L"|i0|:30",
                                 L"-|f2|", L"+|f2|", L"kg", L"||", L"|f2|/2/2020"})
        formats.push_back(words);
    return formats;
}

// The year to millisecond of a written value as its date format shows it: the date only if the
// format shows one, the time of day cut below the finest unit it shows.
std::vector<short> asShown(const std::wstring& format, double value)
{
    using F = zkFormatDateTime_OLD;
    std::vector<short> c;
    zkDateTime_OLD::valueToComponents(std::abs(value), c);
    c.resize(7);
    bool date = false;
    int unit = 0;
    const size_t open = format.find(L'|');
    const size_t close = format.find(L'|', open + 1);
    for (size_t at = open + 1; at < close;) {
        const short id = F::matchSpecifier(format, at);
        at += id == F::kUndefined ? 1 : static_cast<size_t>(F::kSpecifierLengths[id]);
        if (id == F::kh || id == F::khh || id == F::kh12 || id == F::khh12)
            unit = std::max(unit, 1);
        else if (id == F::km || id == F::kmm)
            unit = std::max(unit, 2);
        else if (id == F::ks || id == F::kss)
            unit = std::max(unit, 3);
        else if (id == F::kz1 || id == F::kz2 || id == F::kz3)
            unit = std::max(unit, 4 + id - F::kz1);
        else if (id != F::kUndefined && id != F::kAMPM && id != F::kampm)
            date = true;
    }
    if (!date)
        c[0] = c[1] = c[2] = 0;
    for (int k = 3; k <= 5; ++k) {  // hours, minutes, seconds: units 1 to 3
        if (unit < k - 2)
            c[static_cast<size_t>(k)] = 0;
    }
    const short cut = unit == 6 ? 1 : unit == 5 ? 10 : unit == 4 ? 100 : 1000;
    c[6] = static_cast<short>(c[6] / cut * cut);
    return c;
}

// Whether a format text has words before or after its specifier.
bool hasWords(const std::wstring& format)
{
    return format.empty() || format.front() != L'|' || format.find(L'|', 1) != format.size() - 1;
}

// A value read back is the written one as its format shows it: a date to the fields it shows, a
// number as its specifier alone prints it (scaled and rounded), whatever words stand around it.
void expectAsShown(const std::wstring& format, short dataType, double written, double read)
{
    SCOPED_TRACE("written " + std::to_string(written) + ", read " + std::to_string(read));
    if (dataType == zkGRAPH::zkDataConstants::kDateTime) {
        std::vector<short> got;
        zkDateTime_OLD::valueToComponents(std::abs(read), got);
        got.resize(7);
        EXPECT_EQ(got, asShown(format, written));
        return;
    }
    const size_t open = format.find(L'|');
    const size_t close = format.find(L'|', open + 1);
    zkFormatSettings points;
    std::wstring shown = zkFormatNumber_OLD(&points).toString(written, format.substr(open, close - open + 1));
    EXPECT_EQ(read, zkDouble::toValue(shown)) << std::string(shown.begin(), shown.end());
}

} // namespace

// What a drawing writes, a drawing of the same settings reads back with the same separators as
// the same data, or the statement is refused before a byte is written, the old file kept and the
// reason named: every shape of data (numbers, dates in every order, times with fractions of a
// second, a time of day among dates, missing values, series of unequal lengths, x-y pairs with a
// series left over, data given one text per item), every separator pair a file can be parted by,
// both layouts, found formats and given ones, under decimal characters the reader takes and ones
// it does not. Data that no given format writes are read back whenever no cell holds a separator.
// Every kind of format the writer takes is crossed too: what it writes reads back as the format
// shows it (fields it leaves out gone, nothing else), or is refused before a byte, or, where the
// reader takes a cell for neither a number nor a date (names, words), the reading is refused by
// a message that names the cell; never is a file read back as other data.
TEST_F(Files, WhatIsWrittenReadsBackInEveryLayout)
{
    using Formats = std::vector<std::wstring>;
    struct Data {
        const char* name;
        std::vector<std::wstring> texts;
        std::vector<Formats> formats;  // each a list for the series in turn, tried beside none
        long roles = 1;
        bool byItem = false;
        short settingsOrder = -1;
        std::wstring refusedBy = L"";  // separators that a cell of these data holds
        // Formats of every kind: the reading may be refused, and values read back as shown.
        bool asTheFormatShows = false;
    };
    std::vector<Data> data = {
        {"numbers", {L"1.5 -2.25 7", L"0.001 -1000 12345.678"}, {{L"|f3|"}}},
        {"numbers by a format", {L"1.5 -2.25 7"}, {{L"|f2|"}}},
        {"exponents", {L"1e300 -2.5e-7 6.02e23 -1e-300"}, {}},
        {"missing values", {L"null 1 null", L"2 null 3"}, {{L"|i0|"}}},
        {"short series first", {L"1 2 3", L"4 5 6 7 8"}, {}},
        {"short series last", {L"1 2 3 4", L"5 6", L"7"}, {}},
        {"three short series before a long one", {L"1", L"2 3", L"4", L"5 6 7 8"}, {}},
        {"dates with the dot", {L"1.2.2020 3.4.2020 5.6.2020"}, {{L"|DD.MM.YYYY|"}, {L"|D-M-YYYY|"}, {L"|YYYY-MM-DD|"}},
         1, false, -1, L"."},
        {"day first, told by a later series", {L"1/2/2020 3/4/2020", L"15/01/2020 16/01/2020"},
         {{L"|D-M-YYYY|"}, {L"|M/D/YYYY|"}, {L"|DD/MM/YYYY|"}}},
        {"month first, told by the data", {L"1/13/2020 2/14/2020", L"3/4/2020"}, {{L"|D-M-YYYY|"}, {L"|M.D.YYYY|"}}},
        {"month first by default", {L"1/2/2020 3/4/2020"},
         {{L"|D-M-YYYY|"}, {L"|DD/MM/YYYY|"}, {L"|M.D.YYYY|"}, {L"|YYYY-MM-DD|"}, {L"|M-D-YYYY|"}}},
        {"day first by the settings", {L"1/2/2020 3/4/2020"}, {{L"|D-M-YYYY|"}, {L"|M/D/YYYY|"}, {L"|YYYY/MM/DD|"}}, 1,
         false, zkFormatDateTime_OLD::kDMY},
        {"year first", {L"2020-02-01 2020-12-31", L"2021-01-15"}, {{L"|D.M.YYYY|"}, {L"|M/D/YYYY|"}, {L"|DD-MM-YYYY|"}}},
        {"dates with times", {L"2009-01-01&12:00 2009-02-15&06:30:15 null 2009-03-01"},
         {{L"|YYYY-MM-DD hh:mm:ss|"}, {L"|D/M/YYYY h:mm:ss|"}}},
        {"times with fractions", {L"14:05:30.25 9:30:15.5 23:59:59.125"}, {{L"|hh:mm:ss.z3|"}, {L"|h:mm:ss,z3|"}}},
        {"times by a format", {L"14:05:30.25 9:30:15.5"}, {{L"|hh:mm:ss.z2|"}}},
        {"a time of day among dates", {L"2020-01-15 14:05 2020-01-17"},
         {{L"|YYYY-MM-DD|"}, {L"|YYYY-MM-DD hh:mm|"}}},
        {"a time with fractions among dates", {L"2020-01-15&08:00 14:05:30.5"}, {{L"|YYYY-MM-DD hh:mm:ss.z1|"}}},
        {"x-y pairs of dates", {L"1/2/2020 3/4/2020", L"3 4"}, {{L"|D-M-YYYY|", L""}, {L"|YYYY-MM-DD|", L""}}, 2},
        {"x-y pairs and numbers left over", {L"2020-01-02 2020-03-04", L"5 6", L"7 8"},
         {{L"|YYYY-MM-DD|", L"|f1|"}, {L"|YYYY-MM-DD|", L"", L""}}, 2},
        {"x-y pairs and dates left over", {L"1 2", L"5 6", L"2020-01-02 2020-03-04"}, {}, 2},
        {"x-y pairs and words left over", {L"2020-01-02 2020-03-04", L"5 6", L"north south"}, {}, 2},
        {"x-y pairs of times and a series left over", {L"14:05 9:30", L"1 2", L"15:00 16:30", L"5 6", L"7"}, {}, 2},
        {"one text per item", {L"1 4", L"2 5", L"3 6"}, {{L"|f1|"}}, 2, true},
        {"one text per item, dates first", {L"2020-01-02 5", L"2020-03-04 6"}, {{L"|D-M-YYYY|", L""}}, 2, true},
    };
    const struct {
        const char* name;
        std::wstring texts;
        std::vector<std::wstring> formats;
    } everyFormat[] = {
        {"dates and times by every format",
         L"2/1/1900&14:05:30.25 1/2/2020 12/31/2030&00:00:05.5 6/15/2050&23:59:59.999 null", everyDateFormat()},
        {"times of day by every format", L"14:05:30.25 0:00 12:00 9:05:01.5", everyDateFormat()},
        {"numbers by every format", L"1.5 -2.25 1e300 null 0.001 12345.678", everyNumberFormat()},
    };
    for (const auto& kind : everyFormat) {
        Data d{kind.name, {kind.texts}, {}};
        for (const std::wstring& format : kind.formats)
            d.formats.push_back({format});
        d.asTheFormatShows = true;
        data.push_back(d);
    }
    struct Separators {
        std::wstring series;
        std::wstring element;
    };
    const Separators separatorsOf[] = {
        {L"\r", L"\t"}, {L"\n", L"\t"}, {L"\n", L","}, {L"\n", L";"}, {L"\n", L" "},
        {L";", L" "},   {L"\n", L"."}, {L".", L"\t"}, {L"|", L"\t"}, {L"\r", L"\n"},
    };
    auto named = [](const Formats& formats) {
        std::string text = formats.empty() ? " none" : "";
        for (const std::wstring& format : formats)
            text += " " + std::string(format.begin(), format.end());
        return text;
    };
    const std::vector<wchar_t> decimalPoints = {L'.', L',', L'\'', L'x', L';', L'/', L':', L'\u00B7', L'|'};
    // The formats of every kind are crossed with the decimal characters of both kinds the reader
    // takes and one that parts times.
    const std::vector<wchar_t> someDecimalPoints = {L'.', L',', L':'};
    // Cases by how they end, of the data above and of the formats of every kind.
    struct Counts {
        long readBack = 0;
        long refusedBeforeAByte = 0;
        long refusedOnReading = 0;
    } counts[2];
    for (const Data& d : data) {
        std::vector<Formats> formatsOf{Formats{}};
        formatsOf.insert(formatsOf.end(), d.formats.begin(), d.formats.end());
        for (const Formats& formats : formatsOf) {
            for (const Separators& separators : separatorsOf) {
                for (const bool transposed : {false, true}) {
                    for (const wchar_t decimalPoint : d.asTheFormatShows ? someDecimalPoints : decimalPoints) {
                        SCOPED_TRACE(std::string(d.name) + (transposed ? ", transposed" : "") + ", separators " +
                                     std::to_string(int(separators.series[0])) + " " +
                                     std::to_string(int(separators.element[0])) + ", decimal point " +
                                     std::to_string(int(decimalPoint)) + ", formats" + named(formats));
                        auto settingsOf = [&d, decimalPoint](zkUserSettings& s) {
                            if (d.settingsOrder >= 0)
                                s.getFormatSettings()->setDateOrderID(d.settingsOrder);
                            s.getFormatSettings()->setDecimalPointCharacter(decimalPoint);
                        };
                        put("round.txt", "old");
                        zkUserSettings writing;
                        settingsOf(writing);
                        zkDataManager writer(&writing);
                        std::vector<std::wstring> arguments{L"Disk/round.txt", L"2", L"", transposed ? L"1" : L"",
                                                            separators.series, separators.element};
                        arguments.insert(arguments.end(), formats.begin(), formats.end());
                        writer.assign(statement(writing, zkFunction::kChartDataWrite, arguments).get());
                        // Data given one text per item are written one line per value series, or
                        // transposed one line per item: either reads back one text per series.
                        if (d.byItem)
                            writer.assign(shorts(writing, zkFunction::kChartDataOptions, {2}).get());
                        writer.assign(statement(writing, zkFunction::kChartData, d.texts).get());
                        const zkBaseChartParameters p = parameters(d.roles);
                        const bool refused = !setUp(writer, p);
                        const std::string file = get("round.txt");
                        SCOPED_TRACE(file);
                        const bool clashes = d.refusedBy.find(separators.series[0]) != std::wstring::npos ||
                                             d.refusedBy.find(separators.element[0]) != std::wstring::npos;
                        if (formats.empty()) {
                            EXPECT_EQ(refused, clashes) << errorDetails(writer.getError());
                        }
                        if (refused) {
                            ++counts[d.asTheFormatShows].refusedBeforeAByte;
                            ASSERT_TRUE(writer.getError());
                            const short code = writer.getError()->getErrorCode();
                            EXPECT_TRUE(code == zkError::kInvalidString || code == zkError::kInvalidFormat)
                                << errorDetails(writer.getError());
                            EXPECT_THAT(errorDetails(writer.getError()),
                                        testing::AnyOf(testing::HasSubstr(L"Separator \""), testing::HasSubstr(L"Series ")));
                            EXPECT_EQ(file, "old");
                            continue;
                        }
                        zkUserSettings reading;
                        settingsOf(reading);
                        zkDataManager reader(&reading);
                        reader.assign(statement(reading, zkFunction::kChartDataRead,
                                                {L"Disk/round.txt", transposed ? L"1" : L"", separators.series,
                                                 separators.element})
                                          .get());
                        const bool read = setUp(reader, p);
                        // Names and words the reader takes for no value; a number it cannot take
                        // (infinite) is no format's words, and is refused before a byte.
                        const bool mayBeUnreadable =
                            d.asTheFormatShows && !formats.empty() &&
                            (writer.getDataType(0) == zkGRAPH::zkDataConstants::kDateTime || hasWords(formats[0]));
                        if (!read && mayBeUnreadable) {
                            ++counts[d.asTheFormatShows].refusedOnReading;
                            ASSERT_TRUE(reader.getError());
                            EXPECT_EQ(reader.getError()->getErrorCode(), zkError::kInvalidChartData);
                            EXPECT_THAT(errorDetails(reader.getError()), testing::HasSubstr(L"Series "));
                            continue;
                        }
                        ASSERT_TRUE(read) << errorDetails(reader.getError());
                        const bool asShown = d.asTheFormatShows && !formats.empty();
                        // A normal-layout file ends with its series separator: one more, empty, text.
                        ASSERT_GE(reader.getNumOfChartSeries(), writer.getNumOfChartSeries());
                        for (long c = 0; c < writer.getNumOfChartSeries(); ++c) {
                            ASSERT_EQ(reader.getNumOfItems(c), writer.getNumOfItems(c)) << "series " << c;
                            for (long v = 0; v < d.roles; ++v) {
                                EXPECT_EQ(reader.getDataType(v), writer.getDataType(v));
                                for (long i = 0; i < writer.getNumOfItems(c); ++i) {
                                    EXPECT_EQ(reader.isValidValue(c, v, i), writer.isValidValue(c, v, i)) << c << "," << i;
                                    if (!writer.isValidValue(c, v, i))
                                        continue;
                                    if (asShown) {
                                        expectAsShown(formats[0], writer.getDataType(v), writer.getValue(c, v, i),
                                                      reader.getValue(c, v, i));
                                    } else {
                                        EXPECT_EQ(reader.getValue(c, v, i), writer.getValue(c, v, i)) << c << "," << i;
                                    }
                                }
                                if (!asShown) {
                                    EXPECT_EQ(reader.hasTimeComponents(c, v), writer.hasTimeComponents(c, v));
                                }
                            }
                        }
                        ++counts[d.asTheFormatShows].readBack;
                    }
                }
            }
        }
    }
    for (const bool everyKind : {false, true}) {
        const Counts& c = counts[everyKind];
        std::cout << (everyKind ? "formats of every kind" : "data in every layout")
                  << ": written and read back (as the format shows it) " << c.readBack << ", refused before a byte "
                  << c.refusedBeforeAByte << ", refused on reading " << c.refusedOnReading << "\n";
    }
}

// Separators that no file of the data could be parted by are refused before a byte is written,
// by a message that names them, and the old file stays: both the point and the comma, one
// character for both, one the reader never matches, and one that a cell holds.
TEST_F(Files, SeparatorsThatNoFileReadsBackByAreRefused)
{
    struct Case {
        std::wstring series;
        std::wstring element;
        std::vector<std::wstring> texts;
        std::wstring named;
    };
    const Case cases[] = {
        {L".", L",", {L"1.5 -2.25 7"}, L"Separator \".\" and \",\""},
        {L",", L".", {L"1 2"}, L"Separator \",\" and \".\""},
        {L"\t", L"\t", {L"1 2"}, L"Separator \"\\t\""},
        {L"\n", L"\x20AC", {L"1 2"}, L"Separator \"\x20AC\""},
        {L"\n", L"\xE9", {L"1 2"}, L"Separator \"\xE9\""},
        {L"\n", L"-", {L"1 -2"}, L"Separator \"-\""},
        {L"-", L"\t", {L"2020-01-02 2020-01-03"}, L"Separator \"-\""},
        {L"\n", L":", {L"14:05 9:30"}, L"Separator \":\""},
        {L"\n", L"e", {L"1e300 2"}, L"Separator \"e\""},
        {L"\n", L"+", {L"1e300 2"}, L"Separator \"+\""},
        {L"\n", L"5", {L"1 15"}, L"Separator \"5\""},
        {L"\n", L"L", {L"1 null"}, L"Separator \"L\""},
        {L"\n", L"&", {L"2009-01-01&12:00"}, L"Separator \"&\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.named.begin(), c.named.end()));
        put("out.txt", "old");
        zkDataManager m(&settings);
        write(m, "out.txt", {L"2", L"", L"", c.series, c.element});
        m.assign(statement(settings, zkFunction::kChartData, c.texts).get());
        EXPECT_FALSE(m.isError() ? false : setUp(m, parameters(1)));
        ASSERT_TRUE(m.isError());
        EXPECT_EQ(m.getError()->getErrorCode(), zkError::kInvalidString);
        EXPECT_THAT(errorDetails(m.getError()), testing::HasSubstr(c.named));
        EXPECT_EQ(get("out.txt"), "old");
    }
}
