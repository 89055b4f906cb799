#ifndef ZKTEXTSYMBOL_H
#define ZKTEXTSYMBOL_H

#include "zkSymbol.h"

#include <memory>
#include <string>

class zkFont_OLD;
class zkText_OLD;

// A marker drawn as a text. It always owns a text; its size follows the text's size and
// its offsets put the text's centre on the symbol's centre at the font's baseline.
class zkTextSymbol : public zkSymbol {
public:
    static inline const std::wstring kClassName = L"zkTextSymbol";

    explicit zkTextSymbol(const zkUserSettings* settings);
    explicit zkTextSymbol(zkAssign* statement);
    explicit zkTextSymbol(const zkTextSymbol* other);
    zkTextSymbol(const zkTextSymbol& other);
    ~zkTextSymbol() override;

    short getID() const override;
    bool getSpecs(zkObjectSpecs* specs) override;
    void draw(zkDevice_OLD* device) override;
    void drawShadowOnly(zkDevice_OLD* device) override;
    void drawWithoutShadow(zkDevice_OLD* device) override;
    void setDefaults() override;
    void dump(short level, const std::wstring& parentPath) const override;
    void assign(zkAssign* statement) override;
    bool isHollow() const override;
    bool hasSymbol() const override;
    float getMaxSize() const override;
    std::unique_ptr<zkSymbol> clone() const override;

    virtual std::wstring getString() const;
    virtual zkText_OLD* getText() const;
    virtual zkFont_OLD* getFont() const;
    virtual void set(const zkTextSymbol* other);
    virtual void set(const zkTextSymbol& other);
    virtual void setText(const zkText_OLD* text);

    void createText();
    void deleteText();

private:
    // Copies a text into the own one; false (with the text's error taken over) on failure.
    bool copyText(const zkText_OLD* text);

    std::wstring mClassName;
    std::unique_ptr<zkText_OLD> mText;
};

#endif
