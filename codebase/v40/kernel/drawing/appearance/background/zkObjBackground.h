#ifndef ZK_OBJ_BACKGROUND_H
#define ZK_OBJ_BACKGROUND_H

#include "zkObjGeo_ABC.h"
#include "zkRoundings.h"

namespace zkGRAPH {

// What stands behind the content of its owner (the drawing, a view, a tooltip or a label):
// its corner roundings and the parts every drawing object has. The owner gives it its place;
// of its own it has empty bounds and draws nothing.
class zkObjBackground : public zkObjGeo_ABC {
public:
    zkObjBackground(zkObj_ABC const* parent, zkSettings const& settings,
                    zkObjectCounter& counter, zkXMLNode const& node);
    zkObjBackground(zkObjBackground const& other);
    zkObjBackground& operator=(zkObjBackground const& other);
    ~zkObjBackground() override;

    zkObjBackground* clone() const override;
    long getClassID() const override { return kBackground; }
    void calculateBounds(zkRect2D& bounds) const override;

    // "rounding", the last one winning.
    void setUp(zkXMLNode const& node);
    void deleteObjects() {}

    zkRoundings const& getRoundings() const { return mRoundings; }
    bool hasRoundings() const;

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkRoundings mRoundings;
};

} // namespace zkGRAPH

#endif
