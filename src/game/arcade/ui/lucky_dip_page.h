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

    std::array<Ref<Object>, sheetCount> sheets;
    /// Each sheet's dot while it is shown, and while it is not.
    std::array<Ref<Object>, sheetCount> litDots, dimDots;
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

    int numberOf(const Object& cell) const;
    bool owns(int number) const;
    int price() const;
    void refresh();
    void clearSelection();
    void setButtonsEnabled(bool enabled);
    Routine draw(std::vector<Object*> candidates);
    void award(const Object& cell);
    void slide(int direction);

    int _sheet = 0;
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
