#ifndef ZK_OBJ_PATH_2D_H
#define ZK_OBJ_PATH_2D_H

#include "zkObjShape_ABC.h"
#include "zkPath2D.h"

namespace zkGRAPH {

// An outline given as path data in plain user-space numbers; its own "fill_rule" decides
// how it is filled, whatever the data says.
class zkObjPath2D : public zkObjShape_ABC {
public:
    zkObjPath2D(zkObj_ABC const* parent, zkSettings const& settings, zkObjectCounter& counter,
                zkXMLNode const& node);
    zkObjPath2D(zkObjPath2D const& other);
    zkObjPath2D& operator=(zkObjPath2D const& other);
    ~zkObjPath2D() override;

    zkObjPath2D* clone() const override;
    long getClassID() const override { return kPath2D; }
    void calculatePath(zkPath2D& path) const override;

    // "data" and "fill_rule".
    void setUp(zkXMLNode const& node);

    zkPath2D const& getPathRaw() const { return mPathRaw; }
    long getFillRule() const { return mFillRule; }

    zkString_v3 serialize(long target, long what, long levels, long indent,
                          zkString_v3 const& path) const;

private:
    zkPath2D mPathRaw;
    long mFillRule;
};

} // namespace zkGRAPH

#endif
