// The sizes past which the PDF reading module refuses a picture's parts or gives them up, in one
// place: each is named where the README gives it, and a test reads the README against them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zkplatform {

// The most a font program may inflate to. Whole faces of thousands of ideographs take some
// 15 to 25 MB; a program beyond this is refused as damaged, decoded no further than this.
constexpr std::uint64_t kMaxFontProgramBytes = std::uint64_t{32} << 20;

// The most one page's content may inflate to: its content streams with the forms, tiling
// patterns, Type 3 glyph procedures and annotation appearances its resources and annotations
// name (each once, however often it is drawn). A page of millions of plotted points takes some
// tens of megabytes.
constexpr std::uint64_t kMaxPageContentBytes = std::uint64_t{128} << 20;

// The most a CFF or Type 1 program written anew from its outlines may take: its subroutines
// flattened, a program of that size is no picture's font, and it gives way to the system's.
constexpr std::size_t kMaxRewrittenProgramBytes = std::size_t{64} << 20;

// The most all the programs of one document written anew may take together; those past it give
// way to the system's fonts as one past kMaxRewrittenProgramBytes does.
constexpr std::size_t kMaxRewrittenDocumentBytes = std::size_t{128} << 20;

}  // namespace zkplatform
