// The sizes past which the PDF reading module refuses a picture's parts or gives them up, in one
// place: each is named where the README gives it, and a test reads the README against them.
#pragma once

#include <cstddef>
#include <cstdint>

#include <zkplatform/imageio.h>

namespace zkplatform {

// The most a font program may inflate to. Whole faces of thousands of ideographs take some
// 15 to 25 MB; a program beyond this is refused as damaged, decoded no further than this.
constexpr std::uint64_t kMaxFontProgramBytes = std::uint64_t{32} << 20;

// The most one page's content may inflate to: its content streams with the forms, tiling
// patterns, soft masks' groups, Type 3 glyph procedures and annotation appearances its resources
// and annotations name (each once, however often it is drawn). A page of millions of plotted points takes some
// tens of megabytes.
constexpr std::uint64_t kMaxPageContentBytes = std::uint64_t{128} << 20;

// The most content the pages of a whole document may inflate to where the codes their strings
// show are read, to tell which glyphs of its fonts are written anew (see shownCodes): past it,
// what the fonts show is not known and every glyph is written. Each stream counts once, as on
// one page.
constexpr std::uint64_t kMaxDocumentContentBytes = std::uint64_t{128} << 20;

// The largest image (an image XObject, its soft mask or its mask, or an inline image) a page may
// draw, wherever it draws it (in a form, a pattern, a glyph or a soft mask's group): the renderer
// decodes each one whole, so it is bounded as a bitmap picture is, by kMaxImagePixels in all
// (zkplatform/imageio.h), and either way by the 32,767 pixels of the drawing library's image
// surfaces, one short of kMaxImageDimension (the library lost memory on an image of 32,768); a
// 30,000 x 30,000 image of a few kilobytes took 47 s and 6.9 GB. The images of a page together
// (each once, however often it is drawn) hold at most four of the largest, where a page of a
// 600 dpi scan holds some 34 million pixels and the photographs of a brochure's page some
// hundred million.
constexpr std::int64_t kMaxPageImageSide = kMaxImageDimension - 1;
constexpr std::int64_t kMaxPageImagePixels = std::int64_t(kMaxImagePixels);
constexpr std::int64_t kMaxPageImagesPixels = 4 * kMaxPageImagePixels;

// The least pixels that one drawing of an image counts as on a page the worker drew, however
// small the image: each drawing costs the renderer and the drawing library an image of their
// own (a 1 x 1 image drawn five million times took the host 5 GB), so that a page draws at most
// kMaxPageImagesPixels / kLeastPixelsADrawing images (65,536), where cairo writes a page of a
// thousand logos as a thousand drawings.
constexpr std::int64_t kLeastPixelsADrawing = 4096;

// The most painting operations (fills, strokes, paths ending a clip, shadings, XObjects drawn,
// text shown, and each character shown) a page the worker drew may run, counted for every
// drawing of the forms and patterns they lie in: the host records each, at some kilobyte (four
// million fills of a square took it 3.7 GB and 20 s, ten million characters of one glyph 8.7 s
// and 820 MB); a chart of 50,000 strokes runs 50,000.
constexpr std::int64_t kMaxDrawnOperations = std::int64_t{1} << 18;

// The painting operations each drawing of a patch of a mesh counts as against
// kMaxDrawnOperations: the drawing library fills a patch in the time of some thirty fills (6,853
// patches over a page took the host a second), so that a page paints at most some 8,000
// patches in all.
constexpr std::int64_t kOperationsAMeshPatch = 32;

// The most that the streams of a page the worker drew may inflate to together, its images' data
// apart (the renderer reads those only as far as their size): its content (kMaxPageContentBytes)
// and its fonts' programs and character maps, which the worker wrote anew within
// kMaxRewrittenDocumentBytes. Each is decoded within its own bound before the renderer sees it.
constexpr std::uint64_t kMaxDrawnStreamsBytes = kMaxPageContentBytes + (std::uint64_t{128} << 20);

// The most the patches of one mesh shading of a page the worker drew may inflate to: the
// renderer reads every patch into memory of its own and the drawing library fills each (6,853
// patches, a MiB, took the host a second; 16 MiB took it 20 s), where cairo writes a picture's
// mesh as the picture gives it, a patch in 153 bytes.
constexpr std::uint64_t kMaxDrawnMeshBytes = std::uint64_t{1} << 20;

// The deepest that a page's tiling patterns may paint with one another (see PatternNesting):
// the renderer draws each level deeper on the stack, and a chain of a thousand ran the host out
// of it; no real page nests patterns more than a few deep.
constexpr int kMaxPatternNesting = 64;

// What one glyph of a TrueType program may expand to (see sfntTablesSound): FreeType loads each
// component of a composite glyph anew wherever it is named and keeps it loaded, so that glyphs
// of eight components each, nested eight deep over an empty one (a program of a kilobyte),
// took the host 3 s and 930 MB for one character, and one level more 7 GB. A real composite
// names a few glyphs (an accented letter two or three, a glyph built of radicals a few dozen),
// nested two or three deep, and the largest real outline holds some thousands of points; each
// character shown then costs about what one real glyph does.
// Its outline lies within kMostGlyphEms of its origin, each way: the renderer and the drawing
// library draw a glyph whole at the size its outline spans, and a glyph of one component nested
// fifteen deep, each scaled twice, spanning 16,000 ems, took the host 2 GB; the glyphs of real
// faces lie within two or three ems.
constexpr int kMostGlyphNesting = 16;
constexpr double kMostGlyphEms = 8;
constexpr std::uint64_t kMostGlyphComponents = 256;
constexpr std::uint64_t kMostGlyphPoints = 32767;

// The most a CFF or Type 1 program written anew from its outlines may take: its subroutines
// flattened, a program of that size is no picture's font, and it gives way to the system's.
constexpr std::size_t kMaxRewrittenProgramBytes = std::size_t{64} << 20;

// The most all the programs of one document written anew may take together; those past it give
// way to the system's fonts as one past kMaxRewrittenProgramBytes does.
constexpr std::size_t kMaxRewrittenDocumentBytes = std::size_t{128} << 20;

// The most processor time the rewrite of one document's programs may take, in seconds. FreeType
// loads a real font's glyph in some tens of microseconds, and a face of 20,000 ideographs in
// under half a second; a glyph of subroutines that call each other takes it a sixth of a second,
// and a program may hold 65,535 of them where what its fonts show is not known. The program
// whose rewrite passes this gives way to the system's font, as one past kMaxRewrittenProgramBytes
// does, and so do those after it.
constexpr double kMaxRewriteSeconds = 2;

// The most codes a CMap's ranges may map in all: a CMap of two-byte codes maps each once. The
// same for a drawn page's maps of codes to text, each with its highest code (see toUnicodeCost),
// which the renderer reads whole for each font at every drawing of the resources that hold it: a
// map of 100,000 ranges of all two-byte codes (7.5 KB) took the host 39 s.
constexpr std::uint64_t kMostMappedCodes = std::uint64_t{1} << 22;

// The codes of a drawn page's maps of codes to text that count as one painting operation
// against kMaxDrawnOperations: the renderer reads a code in some nanoseconds, a thousandth of
// what the host takes to record a fill, so that the maps a page reads come to some 270 million
// codes at most; a font of cairo's maps a few thousand.
constexpr std::uint64_t kMappedCodesAnOperation = 1024;

// The most of a CMap's or a map of codes to text's stream that is decoded to be read: one of all
// two-byte codes, each a line of its own, takes some 1.5 MB.
constexpr std::uint64_t kMostCMapBytes = std::uint64_t{4} << 20;

// The most of an image's data that are undone from the filters before its decoder's to find its
// size: a JPEG's frame header follows its tables and whatever application data it carries.
constexpr std::uint64_t kMostHeaderBytes = std::uint64_t{16} << 20;

// The most of a drawn page's glyph procedures that are decoded to be looked at: a cairo-written
// glyph is a few hundred bytes of paths.
constexpr std::uint64_t kGlyphProceduresBytes = std::uint64_t{64} << 20;

// The most objects a drawn page may hold: cairo writes a few for each font, image, pattern and
// group of the page. Each takes the readers some hundreds of bytes however small it is written,
// so that an answer of four million empty objects (183 MB) took the host 4 GB and a minute.
constexpr std::size_t kMostDrawnObjects = std::size_t{1} << 20;

// The most glyph procedures looked at on a drawn page, each with the resources of the font that
// draws it: some hundreds of fonts of cairo's 256 glyphs at most each. Fonts that share one
// dictionary of glyph procedures name each of them again (a thousand fonts sharing 40,000 held
// the host for minutes).
constexpr std::uint64_t kMostGlyphProcedures = std::uint64_t{1} << 18;

// The content walk's scanner (see ContentWalk), reading content as the renderer reads it.
// The longest name kept: no resource is named so long, and a longer name stands for any.
constexpr std::size_t kLongestName = 4096;

// The longest operator the renderer reads: it ends one there and drops the byte after it, the
// bytes after that a word of their own.
constexpr std::size_t kLongestOperator = 127;

// The most operands the renderer keeps for one operator: it drops those past them, so that an
// operator takes the last it kept, not the last written. The writer never writes so many.
constexpr int kMostOperandsKept = 33;

// The most pixels of an inline image whose data are passed by the length its dictionary gives:
// the data of a larger one could not lie within a page's content, and are read for their end as
// those of a filtered image are.
constexpr double kMostInlinePixelsPassed = double(kMaxPageContentBytes);

// The most of an inline JPEG's data looked through for its size.
constexpr std::size_t kMostInlineHeadBytes = std::size_t{64} << 10;

// The most of an inline image's dictionary kept to be told from the one cairo writes, which is
// far shorter.
constexpr std::size_t kMostInlineWordsKept = 96;

// The reckoning of a page's drawings (see DrawnImages).
// The names kept, over all the page's streams: past them a drawing counts as the costliest of
// its kind, so that millions of names of a page's content take no more memory than these.
constexpr std::size_t kMostNamesKept = std::size_t{1} << 16;

// The most streams and images looked at in the reckoning of a page's drawings: a page of a
// name given to thousands of streams, each drawing that name, is not reckoned further.
constexpr std::uint64_t kMostSteps = std::uint64_t{1} << 22;

// Counts stop here, far past every bound, before a chain of forms makes them overflow.
constexpr double kMostCounted = 1e18;

// The Type 3 glyphs' check (see Type3Glyphs): past this many names a stream is taken to draw
// whatever its resources hold.
constexpr std::size_t kMostNamesFollowed = 4096;

// The most glyphs a CFF program holds (see cffFromOutlines): its CharStrings INDEX counts them
// in 16 bits.
constexpr std::size_t kMostGlyphs = 0xffff;

}  // namespace zkplatform
