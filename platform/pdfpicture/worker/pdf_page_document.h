// One page of a picture's PDF as a document of its own, for the checks and the drawing to read
// what that page uses and nothing else of the document: a page of a document of thousands costs
// what the page holds.
#pragma once

#include <cstddef>

#include <qpdf/QPDF.hh>

namespace zkplatform {

// How many pages `from` has, as the count of its page tree gives it (where it gives none, the
// pages its tree lists); more than kMostAnsweredPages for a document of more. Throws
// std::invalid_argument for a tree that is not read (see copyPageAlone).
int documentPages(QPDF& from);

// Makes `to` (a QPDF that has read nothing) a document of page `pageNumber` (from 1, at most documentPages) of `from`
// alone: the page with what it inherits from its page tree, every object it reaches (its
// content, its resources, its annotations), and of the catalogue what a page's drawing reads
// (the version, the optional content's configuration, the form's defaults with the fields of the
// page's widgets). A reference to another page, or to the page tree, is copied as null: a link
// to another page does not draw it. The version of `from` is kept. Returns how many objects of
// `from` were copied; throws what qpdf throws for what it cannot read, and
// std::invalid_argument where the page is not a dictionary or the tree is not read (one that
// nests deeper than 256 nodes or lists one of its nodes twice).
std::size_t copyPageAlone(QPDF& from, int pageNumber, QPDF& to);

}  // namespace zkplatform
