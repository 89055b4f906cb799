#ifndef ZK_LAYER_H
#define ZK_LAYER_H

#include <cstdint>
#include <memory>

#include "zkObjGeo_ABC.h"

namespace zkGRAPH {

class zkObjView2D;

// One layer of a drawing: a view holding the layer's objects, with a white fill and a black
// stroke of thickness 1 that every object without its own paints with. Output, search, bounds
// and the reference size pass to the view. The view reads no element of its own: the objects
// reach it through addObject, each once.
class zkLayer : public zkObjGeo_ABC {
public:
    static constexpr int32_t kTypeGeneric = 1;
    static constexpr int32_t kTypeUserDefined = 2;

    // A "layer" element is user-defined and brings its children; any other node makes a
    // generic layer that starts empty.
    zkLayer(zkSettings const& settings, zkObjectCounter& counter, zkXMLNode const& node);
    zkLayer(zkLayer const& other);
    zkLayer& operator=(zkLayer const& other);
    ~zkLayer() override;

    zkLayer* clone() const override;
    long getClassID() const override { return kLayer; }
    void output(zkTaskObjOutput& task) const override;
    void search(zkTaskObjSearch& task) const override;
    void calculateBounds(zkRect2D& bounds) const override;

    long getType() const { return mType; }
    bool hasView() const { return mView != nullptr; }
    zkObjView2D const& getView() const;
    zkObjView2D& getView();

    void setUp(zkXMLNode const& node);
    void addObject(zkXMLNode const& node);
    void setDefaultFill();
    void setDefaultStroke();
    // The view's; the layer's own stays as it is.
    void setRefSize(zkSize2D const& size);

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkObjView2D& view(char const* function) const;

    int32_t mType;
    std::unique_ptr<zkObjView2D> mView;
};

} // namespace zkGRAPH

#endif
