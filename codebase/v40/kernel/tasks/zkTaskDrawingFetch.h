#ifndef ZK_TASK_DRAWING_FETCH_H
#define ZK_TASK_DRAWING_FETCH_H

#include "zkImageProperties.h"
#include "zkStreamBinary.h"
#include "zkTaskDrawing_ABC.h"

namespace zkGRAPH {

// Fetches a session's drawing as an image: the stream starts empty with the requested image
// properties, and the drawing fills it.
class zkTaskDrawingFetch : public zkTaskDrawing_ABC {
public:
    zkTaskDrawingFetch(zkString_v3 const& sessionID, zkImageProperties const& imageProperties,
                       zkDictionary const& addlInfo);
    zkTaskDrawingFetch(zkTaskDrawingFetch const& other);
    zkTaskDrawingFetch& operator=(zkTaskDrawingFetch const& other);
    ~zkTaskDrawingFetch() override;

    zkTaskDrawingFetch* clone() const override;
    long getClassID() const override { return kTaskDrawingFetch; }

    zkStreamBinary const& getImageStream() const { return mImageStream; }
    zkStreamBinary& getImageStreamForWriting() { return mImageStream; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const override;

private:
    zkStreamBinary mImageStream;
};

} // namespace zkGRAPH

#endif
