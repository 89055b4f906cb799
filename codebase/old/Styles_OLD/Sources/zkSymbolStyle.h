#ifndef ZKSYMBOLSTYLE_H
#define ZKSYMBOLSTYLE_H

#include <memory>
#include <string>

#include "zkStyle.h"

class zkPaint_OLD;
class zkStroke_OLD;
class zkSymbol;

// The marker at the data points of a series. Defaults cycle through 12 shapes and the
// first 12 series colours; the colour counts as the user's own once a statement gave one,
// so that a symbol colour scheme leaves it alone.
class zkSymbolStyle : public zkStyle {
public:
    static inline const std::wstring kClassName = L"zkSymbolStyle";
    static constexpr short kNumOfDefaultStyles = 12;
    static constexpr float kDefaultSize = 9.0f;
    static const short kDefaultType;
    static const short kDefaultPattern;

    zkSymbolStyle(const zkUserSettings* settings, long series);
    explicit zkSymbolStyle(zkAssign* statement);
    explicit zkSymbolStyle(const zkSymbolStyle* source);
    ~zkSymbolStyle() override;

    void dump(short level, const std::wstring& parentPath) const override;
    virtual void set(const zkSymbolStyle* source);
    virtual void assign(zkAssign* statement);
    // A copy of the symbol's own kind; none gives the series' default symbol.
    virtual void setSymbol(const zkSymbol* symbol);
    virtual zkSymbol* getSymbol() const;
    virtual bool hasSymbol() const;
    virtual float getMaxSize() const;

    void setPaint(const zkPaint_OLD* paint);
    void setStroke(const zkStroke_OLD* stroke);
    void setType(short type);
    void setSize(float size);
    zkStroke_OLD* getStroke() const;
    short getType() const;
    float getSize() const;
    bool getHasUserDefinedPaint() const;
    void setHasUserDefinedPaint(bool flag);
    bool isSymbolError();
    void deleteSymbol();
    void createBasicSymbol();

private:
    void readStatement(zkAssign* statement);

    // Refers to the kind's constant text: styles and shapes are made by the dozen per chart.

    std::wstring const& mClassName;
    std::unique_ptr<zkSymbol> mSymbol;
    bool mHasUserDefinedPaint;
};

#endif
