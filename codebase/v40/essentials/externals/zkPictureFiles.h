#ifndef ZKPICTUREFILES_H
#define ZKPICTUREFILES_H

// Picture files decoded once while anything holds them. A file source measures its picture
// and every device of the drawing draws it, and a script may show one file many times: all of
// them share one decoding of the file as it stands (the same path, file and modification
// time), which goes with its last holder, so that nothing is kept between drawings.

#include <memory>
#include <string>

#include "zkPictureDrawing.h"
#include "zkplatform/imageio.h"

namespace zkPictureFiles {

struct Decoded {
    // The reading's status (zkplatform::readImageFileBytes); when it is kImageOk, the
    // decoder's is the image's or the picture's own.
    int readStatus = zkplatform::kImageHeaderError;
    zkPictureDrawing::Image image;  // PNG, JPEG, GIF, TIFF and BMP files
    zkPictureDrawing::Pict pict;    // PICT files
};

// The file at the system path decoded as a picture of the kind (PICT, or an image of that
// kind), shared with every other holder of the same file's decoding.
std::shared_ptr<Decoded const> decode(std::string const& path, zkplatform::ImageKind kind);

}  // namespace zkPictureFiles

#endif
