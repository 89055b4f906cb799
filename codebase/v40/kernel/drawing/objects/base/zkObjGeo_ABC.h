#ifndef ZK_OBJ_GEO_ABC_H
#define ZK_OBJ_GEO_ABC_H

namespace zkGRAPH {

// The base of the geometric drawing objects. The objects are owned through this base, so it
// destroys and copies them whole.
class zkObjGeo_ABC {
public:
    virtual ~zkObjGeo_ABC() = default;

    // A heap copy owned by the caller.
    virtual zkObjGeo_ABC* clone() const = 0;

protected:
    zkObjGeo_ABC() = default;
    zkObjGeo_ABC(zkObjGeo_ABC const& other) = default;
    zkObjGeo_ABC& operator=(zkObjGeo_ABC const& other) = default;
};

} // namespace zkGRAPH

#endif
