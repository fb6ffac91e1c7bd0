#pragma once

#include "game/arcade/ui/arcade_ui_shop_face.h"

namespace dustmark {

/// A shop page whose goods are bought by a random draw, on three sheets of cells. A cell is named after its item's
/// number, and has the children "Open" and "Selection". The third sheet is not drawn from.
class LuckyDipPage : public ArcadeShopPage {
public:
    static constexpr int sheetCount = 3;
    /// The first number of the third sheet.
    static constexpr int firstExtra = 12;

    Ref<Object> listItem_1, listItem_2, listItem_3;
    // Each sheet's dot while it is shown, and while it is not.
    Ref<Object> _dot1_enable, _dot2_enable, _dot3_enable;
    Ref<Object> _dot1_disable, _dot2_disable, _dot3_disable;
    float slideSeconds = 0.3f;

    void buyRandom();
    void swichSkin(int val);
    void startTweenLeft() { slide(-1); }
    void startTweenRight() { slide(1); }

protected:
    struct Goods {
        const char* otherTab;
        int pricePerOwned, topPrice;
        const std::vector<bool>&owned, &ownedExtras;
        int worn;
    };

private:
    void onEnable() override;

    virtual Goods goods() const = 0;
    virtual void buyAndWear(int number) = 0;
    virtual void wear(int number) = 0;

    std::array<Ref<Object>, sheetCount> sheets() const { return {listItem_1, listItem_2, listItem_3}; }
    int numberOf(const Object& cell) const;
    bool owns(int number) const;
    int price() const;
    void refresh();
    void clearSelection();
    void setButtonsEnabled(bool enabled);
    Routine draw(std::vector<Object*> candidates, int price);
    /// Pays for the drawn item and gives it, in one moment, so that no file ever holds the one without the other.
    void award(const Object& cell, int price);
    void slide(int direction);
    void showDots();

    /// The sheet that is shown, from 1.
    int _dotCount = 1;
    bool _randomAlreadyStart = false;
    bool _tweenStart = false;
};

/// The outfits.
class ArcadeUIShopChar : public LuckyDipPage {
    Goods goods() const override;
    void buyAndWear(int number) override;
    void wear(int number) override;
};

/// The rifles.
class ArcadeUIShopRiffle : public LuckyDipPage {
    Goods goods() const override;
    void buyAndWear(int number) override;
    void wear(int number) override;
};

} // namespace dustmark
