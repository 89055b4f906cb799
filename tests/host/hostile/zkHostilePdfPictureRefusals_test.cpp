// Every reason a PDF picture is refused, as a script meets it through the whole host: bytes that
// give no document, a worker whose memory ran out, a picture that forbids printing, one that
// needs a password, one without pages. A file picture and the clipboard's picture each answer
// their own code and location for each, and draw nothing. Under the sanitizers in the checked
// build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "zkHostCase.h"
#include "zkHostRun.h"
#include "zkPdfPictureFixtures.h"
#include "../zkPictureChecks.h"

namespace fs = std::filesystem;

namespace {

// A reason a picture is refused, and whether the worker's stand-in answers for its picture.
struct Refused {
    char const* reason;
    bool standIn;
};

// The message of the drawing call, asked for with the code first and the location after it.
struct Answer {
    char const* message;
    char const* location;
};

class HostilePdfPictureRefusals : public zkHostCase {
protected:
    HostilePdfPictureRefusals() : zkHostCase("zkgraph_pdfpicture_refusals") {}

    void SetUp() override
    {
        zkHostCase::SetUp();
        std::ofstream(folder() / "plain.pdf", std::ios::binary) << zkPdfPictureFixtures::pdfOf(
            zkPdfPictureFixtures::onePage("<< >>", zkPdfPictureFixtures::streamObject("", "0 0.5 0 rg 0 0 200 100 re f")));
    }
    // The plain picture encrypted by qpdf with the given arguments.
    void encrypt(std::string const& arguments, fs::path const& to) const
    {
        std::string const command = "qpdf --encrypt " + arguments + " -- '" + (folder() / "plain.pdf").string() +
                                    "' '" + to.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void write(fs::path const& to, std::string const& bytes) const { std::ofstream(to, std::ios::binary) << bytes; }
    // The picture of the reason, as p.pdf and as the clipboard's one item.
    void put(std::string const& reason) const
    {
        fs::path const file = folder() / "p.pdf";
        if (reason == "damaged")
            write(file, "%PDF-1.7\nno document here\n");
        else if (reason == "no memory")
            write(file, "%PDF-1.7\n%memory\n");
        else if (reason == "restricted")
            encrypt("'' owner 256 --print=none", file);
        else if (reason == "locked")
            encrypt("secret owner 256", file);
        else
            write(file, "%PDF-1.7\n%answer 0 3 0 0 0 0 0 65536\n");  // opened, without a page
        fs::path const item = mRoot / "pasteboard" / "item-1";
        fs::create_directories(item);
        fs::copy_file(file, item / "01-com.adobe.pdf", fs::copy_options::overwrite_existing);
    }
    HostRun run(std::string const& placing, bool standIn) const
    {
        fs::remove(folder() / "out.png");
        std::ofstream(folder() / "script.zkg", std::ios::binary)
            << "OpenDrawing(200;120)\n" << placing << "SaveAsPNGFile(\"out.png\";replace)\nCloseDrawing()\n";
        std::vector<std::string> const args{"--call", "zkGR_GetErrorMessage", "015", "--call", "zkGR_DrawChart",
                                            "@" + (folder() / "script.zkg").string()};
        return runHost(standIn ? withStandInWorker(args) : args, folder(), mRoot);
    }
};

Refused const kReasons[] = {
    {"damaged", false}, {"no memory", true}, {"restricted", false}, {"locked", false}, {"no pages", true},
};

}  // namespace

// Each source's answer to each reason: the file picture's, which a picture style and a
// background take as well, and the clipboard's, which measures the picture before it draws it
// and asks its permissions only then.
TEST_F(HostilePdfPictureRefusals, EachSourceAnswersEachReasonWithItsOwnCode)
{
    struct Source {
        char const* placing;
        Answer answers[std::size(kReasons)];
    } const sources[] = {
        {"AddPicture(10;10;180;90;file;\"p.pdf\")\n",
         {{"4013: Unknown file format.", "zkReadFile_MAC/getCGPDFDocumentRef/3"},
          {"5000: Out of memory.", "zkReadFile_MAC/getCGPDFDocumentRef/3"},
          {"4013: Unknown file format.", "zkReadFile_MAC/invalid PDF document/5"},
          {"4013: Unknown file format.", "zkReadFile_MAC/invalid PDF document/5"},
          {"4013: Unknown file format.", "zkReadFile_MAC/getCGPDFDocumentRef/4"}}},
        {"ChartData(1 2 3)\nPictureStyle(1;file;\"p.pdf\")\nBarChart()\n",
         {{"4013: Unknown file format.", "zkReadFile_MAC/getCGPDFDocumentRef/3"},
          {"5000: Out of memory.", "zkReadFile_MAC/getCGPDFDocumentRef/3"},
          {"4013: Unknown file format.", "zkReadFile_MAC/invalid PDF document/5"},
          {"4013: Unknown file format.", "zkReadFile_MAC/invalid PDF document/5"},
          {"4013: Unknown file format.", "zkReadFile_MAC/getCGPDFDocumentRef/4"}}},
        {"AddPicture(10;10;180;90;clipboard)\n",
         {{"1150: Clipboard error.", "zkReadClipboard_MAC/calculateDimensionPDF/8"},
          {"5000: Out of memory.", "zkReadClipboard_MAC/calculateDimensionPDF/8"},
          {"1150: Clipboard error.", "zkReadClipboard_MAC/invalid PDF document/9"},
          {"1150: Clipboard error.", "zkReadClipboard_MAC/calculateDimensionPDF/9"},
          {"1150: Clipboard error.", "zkReadClipboard_MAC/calculateDimensionPDF/9"}}},
    };
    for (std::size_t r = 0; r < std::size(kReasons); ++r) {
        put(kReasons[r].reason);
        for (Source const& source : sources) {
            std::string const what = std::string(kReasons[r].reason) + ", " + source.placing;
            HostRun const run = this->run(source.placing, kReasons[r].standIn);
            ASSERT_TRUE(run.finished) << what;
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1)
                << what << "status " << run.status << "\n" << run.err.substr(0, 3000);
            // The message call before the drawing answers 0: no error yet.
            std::string const expected =
                std::string("0\n") + source.answers[r].message + "\n" + source.answers[r].location + "\n";
            EXPECT_EQ(run.out.substr(0, expected.size()), expected) << what << run.out << run.err.substr(0, 3000);
            EXPECT_FALSE(fs::exists(folder() / "out.png")) << what;
        }
    }
}

// The picture the restricted and the locked ones are made of is drawn, from a file and from the
// clipboard, in its green.
TEST_F(HostilePdfPictureRefusals, ThePlainPictureIsDrawnFromEverySource)
{
    fs::copy_file(folder() / "plain.pdf", folder() / "p.pdf");
    fs::create_directories(mRoot / "pasteboard" / "item-1");
    fs::copy_file(folder() / "plain.pdf", mRoot / "pasteboard" / "item-1" / "01-com.adobe.pdf");
    for (char const* placing : {"AddPicture(10;10;180;90;file;\"p.pdf\")\n", "AddPicture(10;10;180;90;clipboard)\n"}) {
        HostRun const run = this->run(placing, false);
        ASSERT_TRUE(run.finished) << placing;
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
            << placing << "status " << run.status << "\n" << run.out << run.err.substr(0, 3000);
        EXPECT_GE(greenPixels(decoded(folder() / "out.png")), 1400u) << placing;
    }
}
