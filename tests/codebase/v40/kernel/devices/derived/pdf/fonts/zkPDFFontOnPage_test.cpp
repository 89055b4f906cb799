/*
 * Writes whole one-page PDF files with a font's own objects in them and has external command line
 * tools read them back. The page writer asks the font for its objects in dependency order and adds
 * the catalog, page, cross-reference table and trailer around them. The test then runs qpdf for
 * the structure, pdffonts for the font's name, type, encoding and embedding, and pdftotext for the
 * text. The three tools must be installed, and the font folders must be set before the fonts are
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <zkplatform/files.h>

#include "zkPDFConstants.h"
#include "zkPDFFont.h"
#include "zkStreamStringOut.h"

using namespace zkGRAPH;
namespace fs = std::filesystem;

namespace {

// Error output is merged into the result, so a failed check can show it. The status is the one
// from pclose, 0 for a clean exit; if popen fails, it is left as the caller set it and the result
// is empty.
std::string run(std::string const& command, int* status)
{
    std::string out;
    if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        *status = ::pclose(p);
    }
    return out;
}

// A one-page file showing one line in the font, its objects numbered as the page resources
// number them: the font program first, then the descriptor that cites it, then the font
// dictionary that cites the descriptor, each number handed back before the next is written.
std::string writePage(zkPDFFont font, std::string const& line)
{
    // Entry i becomes object i + 1. The empty third entry holds the place of the page, object 3,
    // which can be written only when the font's number is known.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "",
    };
    std::string const content = "BT /F1 24 Tf 72 700 Td (" + line + ") Tj ET";
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\r\nstream\r\n" +
                      content + "\r\nendstream");
    if (font.doAttachFontFile()) {
        zkStreamStringOut program;
        font.getFontFileData(program);
        objects.push_back(program.getString().getStringSTL());
        // After the push the size is the number of the object just added. With a font program and
        // a descriptor these are 5 and 6 and the dictionary is 7; with neither, the dictionary is
        // 5.
        font.setFontFileObjectID(static_cast<long>(objects.size()));
    }
    if (font.doAttachFontDescriptor()) {
        zkStreamStringOut descriptor;
        font.getFontDescriptorData(descriptor);
        objects.push_back(descriptor.getString().getStringSTL());
        font.setFontDescriptorObjectID(static_cast<long>(objects.size()));
    }
    zkStreamStringOut dictionary;
    font.getData(dictionary);
    objects.push_back(dictionary.getString().getStringSTL());
    font.setObjectID(static_cast<long>(objects.size()));
    objects[2] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R"
                 " /Resources << /Font << /F1 " +
                 std::to_string(font.getObjectID()) + " 0 R >> >> >>";

    std::string file = "%PDF-1.4\r\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's number; the first is
        // 10, the length of the header line.
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\r\n" + objects[i] + "\r\nendobj\r\n";
    }
    size_t const xref = file.size();
    // The count includes the free entry for object 0, hence one more than the objects written.
    file += "xref\r\n0 " + std::to_string(objects.size() + 1) + "\r\n0000000000 65535 f\r\n";
    for (size_t offset : offsets) {
        char entry[32];
        // Each entry must be exactly 20 bytes, as readers may compute its position: 10 digits, a
        // blank, 5 digits, a blank, the letter and two line-end bytes.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offset);
        file += entry;
    }
    file += "trailer\r\n<< /Size " + std::to_string(objects.size() + 1) +
            " /Root 1 0 R >>\r\nstartxref\r\n" + std::to_string(xref) + "\r\n%%EOF\r\n";
    return file;
}

// The fields of pdffonts' one font line: name, type, encoding and whether it is embedded.
struct zkListedFont {
    std::string name, type, encoding, embedded;
};

// Expects a header, a rule of dashes and one font line, in this order. With fewer than four
// columns all fields come back empty, so the comparisons in the test fail and show the listing.
zkListedFont listedFont(std::string const& listing)
{
    std::istringstream lines(listing);
    std::string header, rule, line;
    std::getline(lines, header);
    std::getline(lines, rule);
    std::getline(lines, line);
    // The rule of dashes marks the columns; a name may hold blanks.
    std::vector<std::string> columns;
    for (size_t at = 0; at < rule.size();) {
        // The last column has no blank after it; find then returns npos, which min cuts to the
        // length of the rule.
        size_t const end = std::min(rule.find(' ', at), rule.size());
        std::string cell = at < line.size() ? line.substr(at, end - at) : std::string();
        // For a cell of blanks only, npos + 1 wraps to 0 and the whole cell is erased.
        cell.erase(cell.find_last_not_of(' ') + 1);
        columns.push_back(cell);
        at = end + 1;
    }
    if (columns.size() < 4)
        return {};
    return {columns[0], columns[1], columns[2], columns[3]};
}

// The fixture with its PostScript name, in every record of the name table, spelt with a blank
// and "#" (same length, so no offset moves).
void writeRenamedCopy(std::string const& path)
{
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf",
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto replaceAll = [&bytes](std::string const& from, std::string const& to) {
        // The search resumes at the replacement itself, which ends only because the new text does
        // not contain the old one.
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at))
            bytes.replace(at, from.size(), to);
    };
    // Puts a zero byte before each character, which is UTF-16 big-endian for ASCII text. The name
    // table may hold both forms, and the one-byte search cannot match the wide one.
    auto wide = [](std::string const& text) {
        std::string out;
        for (char c : text)
            out += std::string(1, '\0') + c;
        return out;
    };
    replaceAll("DejaVuSans", "Dj Vu#Sans");
    replaceAll(wide("DejaVuSans"), wide("Dj Vu#Sans"));
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// Real readers take the font's objects: the file checks clean, the font is listed by name,
// type and embedding, and the line's text comes back.
TEST(zkPDFFontOnPage, ReadersListTheFontAndGiveTheLineBack)
{
    // Helvetica stays unembedded even when all fonts are to be embedded. The octal escapes are
    // CP1252 bytes, so \200 must come back as the euro sign. In the last row the listed name comes
    // from the font file, not from the family, and its blank and "#" must survive being written as
    // a PDF name.
    struct {
        char const* family;
        long mode;
        char const* line;
        zkListedFont listed;
        char const* text;
    } const cases[] = {
        {"Helvetica", zkPDFConstants::kFontEmbedAll, "Degrees 40\260 caf\351",
         {"Helvetica", "Type 1", "WinAnsi", "no"},
         "Degrees 40\u00B0 caf\u00E9"},
        {"Symbol", zkPDFConstants::kFontEmbedNone, "abg", {"Symbol", "Type 1", "Symbol", "no"},
         "\u03B1\u03B2\u03B3"},
        {"DejaVu Sans", zkPDFConstants::kFontEmbedAllButStandard, "Chart \200 caf\351",
         {"DejaVuSans", "TrueType", "WinAnsi", "yes"}, "Chart \u20AC caf\u00E9"},
        {"DejaVu Sans", zkPDFConstants::kFontEmbedNone, "Chart caf\351",
         {"DejaVuSans", "TrueType", "WinAnsi", "no"}, "Chart caf\u00E9"},
        {"My Font #1", zkPDFConstants::kFontEmbedAll, "Axis (y)",
         {"Dj Vu#Sans", "TrueType", "WinAnsi", "yes"}, "Axis (y)"},
    };
    // The process number keeps runs at the same time apart.
    fs::path const dir = fs::temp_directory_path() / ("zkpdffontpage-" + std::to_string(::getpid()));
    fs::create_directories(dir / "fonts");
    // The file is named after the lower-cased family, blank included, because that is the key the
    // lookup uses.
    fs::copy_file(std::string(ZK_SOURCE_DIR) + "/tests/fixtures/fonts/dejavusans.ttf",
                  dir / "fonts" / "dejavu sans.ttf");
    writeRenamedCopy((dir / "fonts" / "my font #1.ttf").string());
    std::string const folder = (dir / "fonts").string() + "/";
    zkplatform::setFontFolders({folder, folder, folder});
    for (auto const& c : cases) {
        zkPDFFont const font(zkPDFFontName(zkString_v3(c.family), false, false),
                             zkPDFFontEncoding(zkPDFFontEncoding::kEncoding_CP1252), c.mode);
        // The mode is part of the file name, as one family appears with two modes. The names
        // contain blanks and "#", so the commands below quote the path.
        std::string const path =
            (dir / (std::string(c.family) + std::to_string(c.mode) + ".pdf")).string();
        std::ofstream(path, std::ios::binary) << writePage(font, c.line);
        int status = -1;
        std::string const check = run("qpdf --check '" + path + "'", &status);
        EXPECT_EQ(status, 0) << check;
        std::string const fonts = run("pdffonts '" + path + "'", &status);
        EXPECT_EQ(status, 0);
        zkListedFont const listed = listedFont(fonts);
        EXPECT_EQ(listed.name, c.listed.name) << fonts;
        EXPECT_EQ(listed.type, c.listed.type) << fonts;
        EXPECT_EQ(listed.encoding, c.listed.encoding) << fonts;
        EXPECT_EQ(listed.embedded, c.listed.embedded) << fonts;
        std::string const text = run("pdftotext -enc UTF-8 '" + path + "' -", &status);
        EXPECT_EQ(status, 0);
        // Searched for rather than compared whole, since pdftotext adds line and page breaks
        // around the text.
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
    zkplatform::setFontFolders({});
    fs::remove_all(dir);
}
