#ifndef ZK_PDF_PICTURE_FIXTURES_H
#define ZK_PDF_PICTURE_FIXTURES_H

// PDF pictures built for the hostile suites and the PDF picture benchmark: the engine's own
// TrueType program taken out of a chart's PDF, programs with a damaged table directory, and
// small documents around a font program, a content stream or an image that inflate as far as
// asked, and pages the picture does not show.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>
#include <zkplatform/pdf_of_objects.h>

namespace zkPdfPictureFixtures {

// What the host's error stream must never hold for a picture, drawn or refused: a sanitizer's
// report, the PDF reader's own messages, or "Out of memory" for a picture that is only damaged.
inline bool hasForeignOutput(std::string const& err)
{
    return std::regex_search(err, std::regex("AddressSanitizer|LeakSanitizer|runtime error|Syntax Error|"
                                             "Internal Error|some font thing failed|Syntax Warning|Out of memory"));
}

// What a command writes on its standard output (its error stream dropped).
inline std::string outputOf(std::string const& command)
{
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, got);
        ::pclose(pipe);
    }
    return out;
}

// Where the k-th embedded TrueType program of a PDF keeps its bytes.
struct FontStream {
    std::size_t dictionary = 0;  // the object's "<<"
    std::size_t data = 0;        // the first byte after "stream" and its line end
    std::size_t length = 0;      // the stream's /Length
};

inline std::optional<FontStream> fontStream(std::string const& pdf, std::size_t k)
{
    std::regex const reference("/FontFile2\\s+(\\d+)\\s+0\\s+R");
    auto it = std::sregex_iterator(pdf.begin(), pdf.end(), reference);
    for (std::size_t i = 0; i < k && it != std::sregex_iterator(); ++i)
        ++it;
    if (it == std::sregex_iterator())
        return std::nullopt;
    std::string const object = "\n" + (*it)[1].str() + " 0 obj";
    std::size_t const start = pdf.find(object);
    std::size_t const stream = pdf.find("stream", start);
    if (start == std::string::npos || stream == std::string::npos)
        return std::nullopt;
    std::smatch length;
    std::string const head = pdf.substr(start, stream - start);
    if (!std::regex_search(head, length, std::regex("/Length\\s+(\\d+)")))
        return std::nullopt;
    FontStream found;
    found.dictionary = pdf.find("<<", start);
    found.data = stream + 6 + (pdf.compare(stream + 6, 2, "\r\n") == 0 ? 2 : 1);
    found.length = std::stoul(length[1]);
    return found;
}

inline std::string deflated(std::string const& bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<Bytef const*>(bytes.data()),
              uLong(bytes.size()), 9);
    packed.resize(size);
    return packed;
}

// `megabytes` MiB of `byte` deflated: gigabytes in a few megabytes. After a full flush the
// deflater starts afresh, so each further MiB deflates to the same bytes; they are made once.
inline std::string deflatedRun(char byte, std::uint64_t megabytes)
{
    std::string const chunk(1 << 20, byte);
    z_stream z{};
    deflateInit(&z, 9);
    auto step = [&](std::size_t size, int flush) {
        std::string packed;
        std::vector<unsigned char> out(1 << 16);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        z.avail_in = uInt(size);
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            packed.append(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
        return packed;
    };
    std::string packed = step(chunk.size(), Z_FULL_FLUSH);
    std::string const again = step(chunk.size(), Z_FULL_FLUSH);
    std::string tail = step(0, Z_FINISH);
    deflateEnd(&z);
    uLong const one = adler32(adler32(0, nullptr, 0), reinterpret_cast<Bytef const*>(chunk.data()), uInt(chunk.size()));
    uLong sum = one;
    for (std::uint64_t i = 1; i < megabytes; ++i) {
        packed += again;
        sum = adler32_combine(sum, one, z_off_t(chunk.size()));
    }
    for (int i = 0; i < 4; ++i)
        tail[tail.size() - 4 + std::size_t(i)] = char(sum >> (24 - 8 * i));
    return packed + tail;
}

inline std::string inflated(std::string const& pdf, FontStream const& font)
{
    std::string out(1 << 20, '\0');
    uLongf size = uLongf(out.size());
    uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<Bytef const*>(pdf.data() + font.data),
               uLong(font.length));
    out.resize(size);
    return out;
}

// The PDF with the k-th program's stream replaced by `program`, deflated whole.
inline std::string replacedFont(std::string const& pdf, FontStream const& font, std::string const& program)
{
    std::string const packed = deflated(program);
    std::string const dictionary = "<< /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n";
    return pdf.substr(0, font.dictionary) + dictionary + packed + pdf.substr(font.data + font.length);
}

inline std::uint32_t big32(std::string const& s, std::size_t at)
{
    return std::uint32_t(std::uint8_t(s[at])) << 24 | std::uint32_t(std::uint8_t(s[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(s[at + 2])) << 8 | std::uint8_t(s[at + 3]);
}

inline std::uint32_t big16(std::string const& s, std::size_t at)
{
    return std::uint32_t(std::uint8_t(s[at])) << 8 | std::uint8_t(s[at + 1]);
}

inline void setBig(std::string& s, std::size_t at, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        s[at + std::size_t(i)] = char(value & 0xff);
}

// One entry of a program's table directory.
struct TableEntry {
    std::string tag;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

inline std::vector<TableEntry> tableDirectory(std::string const& program)
{
    std::vector<TableEntry> entries;
    for (std::uint32_t i = 0, count = big16(program, 4); i < count; ++i) {
        std::size_t const at = 12 + 16 * std::size_t(i);
        entries.push_back({program.substr(at, 4), big32(program, at + 8), big32(program, at + 12)});
    }
    return entries;
}

// The program's tables (each at its own offset, as they were) under a new directory.
inline std::string withDirectory(std::string const& program, std::vector<TableEntry> entries)
{
    std::size_t const grown = 16 * (entries.size() - tableDirectory(program).size());
    std::string out = program.substr(0, 12);
    setBig(out, 4, std::uint32_t(entries.size()), 2);
    for (TableEntry& e : entries) {
        std::string entry = e.tag + std::string(12, '\0');
        setBig(entry, 8, std::uint32_t(e.offset + grown), 4);
        setBig(entry, 12, e.length, 4);
        out += entry;
    }
    return out + program.substr(12 + 16 * tableDirectory(program).size());
}

// The program with a second entry of `tag` before the first, naming `copy` appended at the end:
// readers that take the first table of a tag read the copy, a check that kept the last the
// sound one.
inline std::string withTableTwice(std::string const& program, std::string const& tag, std::string copy)
{
    std::vector<TableEntry> entries = tableDirectory(program);
    std::string padded = program + std::string((4 - program.size() % 4) % 4, '\0');
    auto const first = std::find_if(entries.begin(), entries.end(), [&](TableEntry const& e) { return e.tag == tag; });
    if (first == entries.end())
        return program;
    // The appended copy's offset is counted before the directory grows, as the others are.
    entries.insert(first, TableEntry{tag, std::uint32_t(padded.size()), std::uint32_t(copy.size())});
    return withDirectory(padded + copy, entries);
}

inline std::string tableOf(std::string const& program, std::string const& tag)
{
    for (TableEntry const& e : tableDirectory(program))
        if (e.tag == tag)
            return program.substr(e.offset, e.length);
    return {};
}

// The name table with its strings 32 KB on and every record's offset 0xFFFF.
inline std::string damagedNames(std::string name)
{
    setBig(name, 4, big16(name, 4) + 0x8000, 2);
    for (std::uint32_t i = 0, count = big16(name, 2); i < count; ++i)
        setBig(name, 6 + 12 * std::size_t(i) + 10, 0xffff, 2);
    return name;
}

// A PDF of the given objects, numbered from 1; object 1 is the catalogue.
inline std::string pdfOf(std::vector<std::string> const& objects)
{
    return zkplatform::pdfOfObjects(objects);
}

inline std::string streamObject(std::string const& dictionary, std::string const& data)
{
    return "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

inline std::string flateStream(std::string const& packed, std::string const& dictionary = "")
{
    return streamObject("/Filter /FlateDecode " + dictionary, packed);
}

// The catalogue, the page tree and a 200 x 100 page (object 3) with the given resources and
// content stream (object 4); further objects from 5 on.
inline std::vector<std::string> onePage(std::string const& resources, std::string const& contents)
{
    return {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources " + resources + " /Contents 4 0 R >>",
            contents};
}

// A document of `nodes` x `perNode` pages, each node of the page tree giving its pages their
// box and their font, each page a line of text and `links` links to the pages after it: the
// shape of a long manual with an index of links on every page.
inline std::string linkedDocument(int nodes, int perNode, int links)
{
    int const pages = nodes * perNode;
    int const perPage = 2 + links;  // the page, its content and its links
    int const firstPage = 4 + nodes;
    auto const pageObject = [&](int page) { return firstPage + page * perPage; };
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    std::string kids;
    for (int n = 0; n < nodes; ++n) {
        std::string nodeKids;
        for (int k = 0; k < perNode; ++k)
            nodeKids += std::to_string(pageObject(n * perNode + k)) + " 0 R ";
        objects.push_back("<< /Type /Pages /Parent 2 0 R /Count " + std::to_string(perNode) + " /Kids [" + nodeKids +
                          "] /MediaBox [0 0 200 100] /Resources << /Font << /F 3 0 R >> >> >>");
        kids += std::to_string(4 + n) + " 0 R ";
    }
    objects[1] = "<< /Type /Pages /Count " + std::to_string(pages) + " /Kids [" + kids + "] >>";
    for (int page = 0; page < pages; ++page) {
        std::string annotations;
        for (int l = 0; l < links; ++l)
            annotations += std::to_string(pageObject(page) + 2 + l) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent " + std::to_string(4 + page / perNode) + " 0 R /Contents " +
                          std::to_string(pageObject(page) + 1) + " 0 R /Annots [" + annotations + "] >>");
        objects.push_back(streamObject("", "BT /F 12 Tf 10 50 Td (Page " + std::to_string(page + 1) + ") Tj ET"));
        for (int l = 0; l < links; ++l)
            objects.push_back("<< /Type /Annot /Subtype /Link /Rect [10 10 20 20] /Border [0 0 1] /Dest [" +
                              std::to_string(pageObject((page + l + 1) % pages)) + " 0 R /Fit] >>");
    }
    return pdfOf(objects);
}

inline std::string trueTypeFont(std::string const& program)
{
    return "<< /Type /Font /Subtype /TrueType /BaseFont /Picture /FirstChar 85 /LastChar 85 /Widths [700] "
           "/FontDescriptor << /Type /FontDescriptor /FontName /Picture /Flags 32 /FontBBox [0 -200 1000 900] "
           "/ItalicAngle 0 /Ascent 900 /Descent -200 /CapHeight 700 /StemV 80 /FontFile2 " +
           program + " >> >>";
}

// A page whose `fonts` TrueType fonts, each with a descriptor of its own, all name one program
// (object 5, `packed` deflated) and each draw a "U".
inline std::string fontsNamingOneProgram(std::string const& packed, int fonts)
{
    std::string resources = "<< /Font <<";
    std::string text = "BT\n";
    for (int i = 0; i < fonts; ++i) {
        resources += " /F" + std::to_string(i) + " " + trueTypeFont("5 0 R");
        text += "/F" + std::to_string(i) + " 10 Tf 1 0 0 1 " + std::to_string(5 + i % 16 * 12) + " " +
                std::to_string(10 + i / 16 * 20) + " Tm (U) Tj\n";
    }
    std::vector<std::string> objects = onePage(resources + " >> >>", streamObject("", text + "ET"));
    objects.push_back(flateStream(packed));
    return pdfOf(objects);
}

// A page whose content stream inflates to `packed`.
inline std::string pageOfContent(std::string const& packed)
{
    return pdfOf(onePage("<< >>", flateStream(packed)));
}

// A Type 3 font of one glyph, a filled square for "A", with the given resources.
inline std::string type3Font(std::string const& glyph, std::string const& resources)
{
    return "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
           "/CharProcs << /square " + glyph + " >> /Encoding << /Type /Encoding /Differences [65 /square] >> "
           "/FirstChar 65 /LastChar 65 /Widths [1000] /Resources " + resources + " >>";
}

// `fonts` Type 3 fonts after the page's `objects` (objects 1 to 4), from object 5 on: the font at
// 5 + 2k, its glyph at 6 + 2k. Each glyph but the last, `showing`, shows the next font, which
// `naming` ("7 0 R") puts in the glyph's resources; the last glyph is `last`.
inline std::string type3Chain(std::vector<std::string> objects, int fonts, std::string (*naming)(std::string const&),
                              std::string const& showing, std::string const& last)
{
    for (int k = 0; k < fonts; ++k) {
        int const font = 5 + 2 * k;
        bool const isLast = k + 1 == fonts;
        objects.push_back(type3Font(std::to_string(font + 1) + " 0 R",
                                    isLast ? "<< >>" : naming(std::to_string(font + 2) + " 0 R")));
        objects.push_back(isLast ? last : showing);
    }
    return pdfOf(objects);
}

// A page drawing "A" in a Type 3 font whose resources hold a second Type 3 font whose resources
// hold a TrueType font of `program` (deflated): the program's descriptor lies ten dictionaries
// deep below the page's resources. The page also draws a form that names itself.
inline std::string nestedType3(std::string const& program)
{
    std::string const inner = type3Font("6 0 R", "<< /Font << /TT " + trueTypeFont("7 0 R") + " >> >>");
    std::string const outer = type3Font("6 0 R", "<< /Font << /Inner " + inner + " >> >>");
    std::vector<std::string> objects =
        onePage("<< /Font << /Outer " + outer + " >> /XObject << /Self 8 0 R >> >>",
                streamObject("", "BT /Outer 40 Tf 20 20 Td (A) Tj ET /Self Do"));
    objects.push_back("<< /Unused true >>");
    objects.push_back(streamObject("", "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f"));
    objects.push_back(flateStream(deflated(program)));
    objects.push_back(streamObject("/Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources << /XObject << /Self 8 0 R >> >>",
                                   "0 0 5 5 re f"));
    return pdfOf(objects);
}

inline std::string big16Bytes(std::uint32_t v) { return {char(v >> 8 & 0xff), char(v & 0xff)}; }
inline std::string big32Bytes(std::uint32_t v) { return big16Bytes(v >> 16) + big16Bytes(v & 0xffff); }

// A TrueType program of 1000 units an em of `depth` + 2 glyphs: .notdef, a simple glyph of
// `leafPoints` points (a square of `side` units of the first four; none: an empty glyph), and
// glyphs each of `components` copies of the glyph before it (each scaled by `scale`, a 2.14
// number, where given), the last of them (what the character map gives "U") expanding to
// leafPoints x components^depth points, or (`namesItself`) naming itself once more. Its tables
// lie inside it and name glyphs that exist; its maxp allows components nested as deep as they
// come.
inline std::string nestedCompositesProgram(int depth, int components, int leafPoints = 4, bool namesItself = false,
                                           std::uint32_t scale = 0, int side = 500)
{
    std::uint32_t const glyphs = std::uint32_t(depth) + 2;
    std::string glyf, loca = big32Bytes(0) + big32Bytes(0);  // .notdef empty
    if (leafPoints > 0) {
        std::string xs, ys;
        for (int i = 0; i < leafPoints; ++i) {
            int const dx[4] = {0, side, 0, -side}, dy[4] = {0, 0, side, 0};
            xs += big16Bytes(std::uint32_t(i < 4 ? dx[i] : 0) & 0xffff);
            ys += big16Bytes(std::uint32_t(i < 4 ? dy[i] : 0) & 0xffff);
        }
        glyf += big16Bytes(1) + big16Bytes(0) + big16Bytes(0) + big16Bytes(500) + big16Bytes(500) +
                big16Bytes(std::uint32_t(leafPoints) - 1) + big16Bytes(0) + std::string(std::size_t(leafPoints), '\x01') + xs + ys;
    }
    loca += big32Bytes(std::uint32_t(glyf.size()));
    for (int level = 0; level < depth; ++level) {
        bool const again = namesItself && level + 1 == depth;
        glyf += big16Bytes(0xffff) + big16Bytes(0) + big16Bytes(0) + big16Bytes(500) + big16Bytes(500);
        for (int c = 0; c < components + (again ? 1 : 0); ++c) {
            bool const last = c + 1 == components + (again ? 1 : 0);
            std::uint32_t const named = c == components ? std::uint32_t(level) + 2 : std::uint32_t(level) + 1;
            glyf += big16Bytes(0x0002 | (scale != 0 ? 0x0008 : 0) | (last ? 0 : 0x0020)) + big16Bytes(named) + '\0' + '\0' +
                    (scale != 0 ? big16Bytes(scale) : std::string());
        }
        loca += big32Bytes(std::uint32_t(glyf.size()));
    }
    std::string const head = big32Bytes(0x00010000) + big32Bytes(0x00010000) + big32Bytes(0) + big32Bytes(0x5f0f3cf5) +
                             big16Bytes(0) + big16Bytes(1000) + std::string(16, '\0') + big16Bytes(0) + big16Bytes(0) +
                             big16Bytes(500) + big16Bytes(500) + big16Bytes(0) + big16Bytes(8) + big16Bytes(2) +
                             big16Bytes(1) + big16Bytes(0);
    std::string const hhea = big32Bytes(0x00010000) + big16Bytes(900) + big16Bytes(0xffff - 199) + big16Bytes(0) +
                             big16Bytes(700) + std::string(22, '\0') + big16Bytes(glyphs);
    std::string const maxp = big32Bytes(0x00010000) + big16Bytes(glyphs) + big16Bytes(4) + big16Bytes(1) +
                             big16Bytes(0xffff) + big16Bytes(0xffff) + big16Bytes(2) + std::string(12, '\0') +
                             big16Bytes(std::uint32_t(components)) + big16Bytes(0xffff);
    std::string hmtx;
    for (std::uint32_t g = 0; g < glyphs; ++g)
        hmtx += big16Bytes(700) + big16Bytes(0);
    std::string map(256, '\0');
    map[85] = char(glyphs - 1);
    std::string const cmap = big16Bytes(0) + big16Bytes(1) + big16Bytes(1) + big16Bytes(0) + big32Bytes(12) +
                             big16Bytes(0) + big16Bytes(262) + big16Bytes(0) + map;
    std::pair<char const*, std::string> const tables[] = {{"cmap", cmap}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
                                                          {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}};
    std::size_t const count = std::size(tables);
    std::string program = big32Bytes(0x00010000) + big16Bytes(std::uint32_t(count)) + big16Bytes(64) + big16Bytes(2) +
                          big16Bytes(std::uint32_t(count) * 16 - 64);
    std::string data;
    std::size_t offset = 12 + 16 * count;
    for (auto const& [tag, table] : tables) {
        program += std::string(tag, 4) + big32Bytes(0) + big32Bytes(std::uint32_t(offset + data.size())) +
                   big32Bytes(std::uint32_t(table.size()));
        data += table + std::string((4 - table.size() % 4) % 4, '\0');
    }
    return program + data;
}

// A progressive grey JPEG of width x height whose one scan (of DC only) ends at once: the
// decoder fills what is missing with nothing, after it has taken the coefficients of the whole
// image, as a progressive decoder must.
inline std::string progressiveJpeg(std::uint32_t width, std::uint32_t height)
{
    std::string const table(64, '\x01');
    std::string const counts = std::string(1, '\x01') + std::string(15, '\0');
    return std::string("\xff\xd8") + "\xff\xdb" + big16Bytes(67) + std::string(1, '\0') + table +
           "\xff\xc2" + big16Bytes(11) + "\x08" + big16Bytes(height) + big16Bytes(width) + "\x01\x01\x11" + std::string(1, '\0') +
           "\xff\xc4" + big16Bytes(20) + std::string(1, '\0') + counts + std::string(1, '\0') +
           "\xff\xda" + big16Bytes(8) + "\x01\x01" + std::string(4, '\0') + std::string(64, '\0') + "\xff\xd9";
}

// A JPEG 2000 codestream of one tile of width x height in `components` grey components, its
// data cut short.
inline std::string jpeg2000(std::uint32_t width, std::uint32_t height, std::uint16_t components = 1)
{
    std::string size = big16Bytes(std::uint32_t(38 + 3 * components)) + big16Bytes(0) + big32Bytes(width) +
                       big32Bytes(height) + big32Bytes(0) + big32Bytes(0) + big32Bytes(width) + big32Bytes(height) +
                       big32Bytes(0) + big32Bytes(0) + big16Bytes(components);
    for (std::uint16_t c = 0; c < components; ++c)
        size += "\x07\x01\x01";
    std::string const coding = big16Bytes(12) + std::string(1, '\0') + std::string(1, '\0') + big16Bytes(1) +
                               std::string(1, '\0') + std::string(1, '\0') + "\x04\x04" + std::string(1, '\0') + "\x01";
    std::string const quantisation = big16Bytes(4) + "\x40\x40";
    return std::string("\xff\x4f\xff\x51") + size + "\xff\x52" + coding + "\xff\x5c" + quantisation + "\xff\x90" +
           big16Bytes(10) + big16Bytes(0) + big32Bytes(0) + std::string(1, '\0') + "\x01" + "\xff\x93" +
           std::string(16, '\0') + "\xff\xd9";
}

// A black image of width x height grey pixels (`channels` 3: RGB), its rows deflated once, as
// cairo writes an image (about a kilobyte a MiB); `megabytes` MiB of them, however many the size
// asks for.
inline std::string blackImage(int width, int height, std::uint64_t megabytes, int channels = 1)
{
    return streamObject("/Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                            std::to_string(height) + (channels == 3 ? " /ColorSpace /DeviceRGB" : " /ColorSpace /DeviceGray") +
                            " /BitsPerComponent 8 /Filter /FlateDecode",
                        deflatedRun('\0', megabytes));
}

// What the stand-in worker answers for this picture: a header of the given document status, page
// status, page count and crop box, then `drawn` as the drawn page, in writes of `chunk` bytes.
inline std::string answering(std::string const& drawn, std::string const& header = "0 0 1 0 0 200 100", int chunk = 65536)
{
    return "%PDF-1.7\n%answer " + header + " " + std::to_string(chunk) + "\n%drawn\n" + drawn;
}

// A 200 x 100 page that draws each image over the whole page, the images from object 5 on.
inline std::string pageOfImages(std::vector<std::string> const& images)
{
    std::string names, content;
    for (std::size_t i = 0; i < images.size(); ++i) {
        names += " /Im" + std::to_string(i) + " " + std::to_string(5 + i) + " 0 R";
        content += "q 200 0 0 100 0 0 cm /Im" + std::to_string(i) + " Do Q\n";
    }
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /XObject <<" + names +
            " >> >> /Contents 4 0 R >>",
        streamObject("", content)};
    objects.insert(objects.end(), images.begin(), images.end());
    return pdfOf(objects);
}

// The page drawing the image of object 5 `times` times over the whole page.
inline std::string imageDrawnTimes(std::string const& image, int times)
{
    std::string content;
    for (int i = 0; i < times; ++i)
        content += "q 200 0 0 100 0 0 cm /Im0 Do Q\n";
    std::vector<std::string> objects = onePage("<< /XObject << /Im0 5 0 R >> >>", streamObject("", content));
    objects.push_back(image);
    return pdfOf(objects);
}

// The page drawing the image of object 5 `times` times as thumbnails of 18 x 8 points, ten a row,
// each in a cell of 20 x 10 from the page's bottom left with a point of the page around it.
inline std::string imageAsThumbnails(std::string const& image, int times)
{
    std::string content;
    for (int i = 0; i < times; ++i)
        content += "q 18 0 0 8 " + std::to_string(i % 10 * 20 + 1) + " " + std::to_string(i / 10 * 10 + 1) + " cm /Im0 Do Q\n";
    std::vector<std::string> objects = onePage("<< /XObject << /Im0 5 0 R >> >>", streamObject("", content));
    objects.push_back(image);
    return pdfOf(objects);
}

// The page filled with a tiling pattern (object 5) of 20 x 10 cells, each drawing the image of
// object 6 over its left half.
inline std::string imageTiledOverThePage(std::string const& image)
{
    std::vector<std::string> objects = onePage("<< /Pattern << /P 5 0 R >> >>", streamObject("", "/Pattern cs /P scn 0 0 200 100 re f"));
    objects.push_back(streamObject("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 20 10] /XStep 20 "
                                   "/YStep 10 /Resources << /XObject << /T 6 0 R >> >>",
                                   "q 10 0 0 10 0 0 cm /T Do Q"));
    objects.push_back(image);
    return pdfOf(objects);
}

// "A" shown at `sizes` sizes in a Type 3 font whose glyph is `glyph` (object 5) with the glyph's
// resources (objects from 6 on).
inline std::string type3AtSizes(std::string const& glyph, std::string const& resources,
                                std::vector<std::string> const& more, int sizes)
{
    std::string text = "BT\n";
    for (int i = 0; i < sizes; ++i)
        text += "/T " + std::to_string(1 + i % 97 + double(i) / 1000.0) + " Tf 1 0 0 1 " + std::to_string(i % 150) + " " +
                std::to_string(i / 150 * 40) + " Tm (A) Tj\n";
    std::vector<std::string> objects =
        onePage("<< /Font << /T " + type3Font("5 0 R", resources) + " >> >>", streamObject("", text + "ET"));
    objects.push_back(glyph);
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOf(objects);
}

// A width x height page of `strokes` short black lines (each end at most 2 points across and 2 up
// from the other, half a point wide) in no order, as a map or a scatter plot from another program
// draws them: each line a path and a stroke of its own, scattered over the squares of `cell`
// points that a chessboard laid from the page's bottom left has dark (both of its indexes even or
// both odd), starting 4 points inside each, or over the whole page for `cell` 0.
inline std::string scatteredStrokes(int strokes, int width, int height, int cell = 0)
{
    std::string content = "0.5 w 1 J\n";
    std::uint32_t random = 12345;
    auto const next = [&](int below) {
        random = random * 1103515245u + 12345u;
        return int((random >> 8) % std::uint32_t(below));
    };
    for (int i = 0; i < strokes; ++i) {
        double x = 0, y = 0;
        if (cell == 0) {
            x = next(width * 10) / 10.0;
            y = next(height * 10) / 10.0;
        } else {
            int const columns = width / cell, rows = height / cell;
            int const row = next(rows);
            int const column = next(columns / 2) * 2 + row % 2;
            x = column * cell + 4 + next((cell - 8) * 10) / 10.0;
            y = row * cell + 4 + next((cell - 8) * 10) / 10.0;
        }
        char line[64];
        std::snprintf(line, sizeof line, "%.1f %.1f m %.1f %.1f l S\n", x, y, x + (next(41) - 20) / 10.0,
                      y + (next(41) - 20) / 10.0);
        content += line;
    }
    std::string const size = std::to_string(width) + " " + std::to_string(height);
    return pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size + "] /Resources << >> /Contents 4 0 R >>",
                  flateStream(deflated(content))});
}

// A document whose first page draws a black box and whose `pages` further pages each have a
// content stream of `megabytes` MiB of blanks, all the same stream's bytes in streams of their own.
inline std::string blanksAfterTheFirstPage(int pages, std::uint64_t megabytes)
{
    std::string kids = "3 0 R";
    for (int i = 0; i < pages; ++i)
        kids += " " + std::to_string(5 + 2 * i) + " 0 R";
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages + 1) + " >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>",
        streamObject("", "0 0 200 100 re f")};
    std::string const blanks = deflatedRun(' ', megabytes);
    for (int i = 0; i < pages; ++i) {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents " +
                          std::to_string(6 + 2 * i) + " 0 R >>");
        objects.push_back(flateStream(blanks));
    }
    return pdfOf(objects);
}

// Pictures that cost their drawing dearly, each on a 200 x 100 page: what the worker draws for
// the host's bitmaps, under its limits.

// `count` repetitions of `piece`.
inline std::string repeated(std::string const& piece, int count)
{
    std::string all;
    all.reserve(piece.size() * std::size_t(count));
    for (int i = 0; i < count; ++i)
        all += piece;
    return all;
}

// A 200 x 100 page of the given resources whose content `content` is deflated, further objects
// from 5 on.
inline std::string deflatedPage(std::string const& resources, std::string const& content, std::vector<std::string> more = {})
{
    std::vector<std::string> objects = onePage(resources, flateStream(deflated(content)));
    objects.insert(objects.end(), more.begin(), more.end());
    return pdfOf(objects);
}

// A free-form mesh of `patches` Coons patches (shading type 6), each folded over the whole page:
// its corners on the page's corners and its control points thrown across it.
inline std::string meshOfPatches(int patches)
{
    std::string data;
    auto const put16 = [&data](unsigned v) {
        data += char(v >> 8 & 0xff);
        data += char(v & 0xff);
    };
    unsigned seed = 12345;
    auto const next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xffff;
    };
    for (int p = 0; p < patches; ++p) {
        data += '\0';  // a patch of its own
        unsigned const corners[4][2] = {{0, 0}, {0, 65535}, {65535, 65535}, {65535, 0}};
        for (int side = 0; side < 4; ++side) {
            put16(corners[side][0]);
            put16(corners[side][1]);
            for (int k = 0; k < 2; ++k) {
                put16(next());
                put16(next());
            }
        }
        for (int c = 0; c < 12; ++c)
            data += char(next() & 0xff);
    }
    std::string const shading = flateStream(deflated(data), "/ShadingType 6 /ColorSpace /DeviceRGB /BitsPerCoordinate 16 "
                                                             "/BitsPerComponent 8 /BitsPerFlag 8 /Decode [0 200 0 100 0 1 0 1 0 1]");
    return deflatedPage("<< /Shading << /Sh0 5 0 R >> >>", "/Sh0 sh\n", {shading});
}

inline std::string fillsOfThePage(int fills) { return deflatedPage("<< >>", repeated("0 0 200 100 re f\n", fills)); }

inline std::string halfTransparentFills(int fills)
{
    return deflatedPage("<< /ExtGState << /G0 << /ca 0.5 >> >> >>", "/G0 gs\n" + repeated("0 0.5 0 rg 0 0 200 100 re f\n", fills));
}

inline std::string groupFormDrawn(int drawings)
{
    std::string const form = streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency >> "
                                          "/Resources << /ExtGState << /G0 << /ca 0.5 >> >> >>",
                                          "/G0 gs 0 0 1 rg 0 0 200 100 re f");
    return deflatedPage("<< /XObject << /Fm0 5 0 R >> >>", repeated("/Fm0 Do\n", drawings), {form});
}

// A 64 x 64 grey image, drawn `drawings` times over the page.
inline std::string smallImageDrawn(int drawings)
{
    std::string const image = flateStream(deflated(std::string(64 * 64, '\x80')),
                                          "/Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace /DeviceGray "
                                          "/BitsPerComponent 8");
    return deflatedPage("<< /XObject << /Im0 5 0 R >> >>", repeated("q 200 0 0 100 0 0 cm /Im0 Do Q\n", drawings), {image});
}

// The page filled `uses` times through a soft mask of a luminosity group (object 5).
inline std::string softMaskUsed(int uses)
{
    std::string const group = streamObject("/Type /XObject /Subtype /Form /BBox [0 0 200 100] /Group << /S /Transparency "
                                           "/CS /DeviceGray >> /Resources << >>",
                                           "0.5 g 0 0 200 100 re f");
    return deflatedPage("<< /ExtGState << /M0 << /SMask << /S /Luminosity /G 5 0 R >> >> >> >>",
                        repeated("q /M0 gs 0 0.5 0 rg 0 0 200 100 re f Q\n", uses), {group});
}

// The pictures whose drawing cost the host 10 to more than 100 s when it turned them into pixels
// itself: the first five a user's, the last two (`takenOver`) the pages only a worker taken over
// answers, since a sound worker's own drawing of them ends at its limits.
struct CostlyPicture {
    char const* name;
    std::string pdf;
    bool takenOver;
};

inline std::vector<CostlyPicture> costlyPictures()
{
    return {
        {"a mesh of 256 patches folded over the page", meshOfPatches(256), false},
        {"a mesh of 2,000 patches", meshOfPatches(2000), false},
        {"260,000 fills of the whole page", fillsOfThePage(260000), false},
        {"100,000 half-transparent fills", halfTransparentFills(100000), false},
        {"a transparency group drawn 10,000 times", groupFormDrawn(10000), false},
        {"a 64 x 64 image drawn 65,000 times", smallImageDrawn(65000), true},
        {"1,000 uses of a soft mask", softMaskUsed(1000), true},
    };
}

}  // namespace zkPdfPictureFixtures

#endif
