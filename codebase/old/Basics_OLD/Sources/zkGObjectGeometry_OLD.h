#ifndef ZKGOBJECTGEOMETRY_OLD_H
#define ZKGOBJECTGEOMETRY_OLD_H

#include <memory>
#include <string>

class zkError;
class zkSelectionKnobs;

// A stand-alone record of an object's bounding rectangle (left, top, right, bottom), its
// centre and its selection knobs, with an error record of its own.
class zkGObjectGeometry_OLD {
public:
    static inline const std::wstring kClassName = L"zkGObjectGeometry_OLD";

    zkGObjectGeometry_OLD();
    explicit zkGObjectGeometry_OLD(const zkGObjectGeometry_OLD* other);
    zkGObjectGeometry_OLD(const zkGObjectGeometry_OLD&) = delete;
    zkGObjectGeometry_OLD& operator=(const zkGObjectGeometry_OLD&) = delete;
    virtual ~zkGObjectGeometry_OLD();

    virtual float getWidth() const;
    virtual float getHeight() const;
    virtual void getBounds(float* out) const;
    virtual void getBoundsCenter(float* out) const;
    virtual const float* getBounds() const;
    virtual zkSelectionKnobs* getSelectionKnobs() const;
    virtual void setDefaults();
    virtual void set(const zkGObjectGeometry_OLD* other);
    virtual void setLeft(float left);
    virtual void setTop(float top);
    virtual void setWidth(float width);
    virtual void setHeight(float height);
    virtual void setBounds(const float* bounds);
    virtual void setBounds(float x, float y, float width, float height);
    virtual void setSelectionKnobs(const zkSelectionKnobs* knobs);
    virtual bool contains(float x, float y) const;
    virtual bool contains(const float* rect) const;
    virtual bool contains(float x, float y, float width, float height) const;
    virtual zkError* getError() const;
    virtual bool isError() const;
    virtual void setError(const zkError* error);
    virtual void setError(short code);
    virtual void setError(short code, const std::wstring& location);
    virtual void setError(short code, const std::wstring& location, const std::wstring& detail);
    virtual void setError(short code, short subCode);
    virtual void setError(short code, short subCode, const std::wstring& location);
    virtual void setError(short code, short subCode, const std::wstring& location,
                          const std::wstring& detail);
    virtual void resetError();
    virtual void dump(short level, const std::wstring& parentPath) const;

    void createError();
    void createSelectionKnobs();
    void deleteError();
    void deleteSelectionKnobs();

private:
    void create();
    template <class... Arguments> void record(const Arguments&... arguments);

    std::wstring mClassName;
    std::unique_ptr<zkError> mError;
    std::unique_ptr<zkSelectionKnobs> mSelectionKnobs;
    float mBounds[4];
};

#endif
