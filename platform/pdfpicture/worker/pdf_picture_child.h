// The process that reads one picture: its limits, and its answer from its standard input to its
// standard output.
#pragma once

namespace zkplatform {

// Everything the process that is about to read one picture takes on before it reads the
// picture's first byte, its descriptors set (0 to 2 alone): the limits of pdf_picture_limits.h,
// and the confinement of what the process may do. False when it could not take them on.
bool prepareChildForPicture();

// Reads the picture from standard input, draws page `page` and writes the answer on standard
// output; ends the process.
[[noreturn]] void answerPicture(int page);

}  // namespace zkplatform
