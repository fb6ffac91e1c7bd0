#pragma once

#include "game/ui/shop/shop_common.h"

#include <array>

// The three panels that came before the hero shop. They are siblings under one window and go by the save's open flags.
// Cells count from 0, so the skin or rifle of cell i has the id i + 1.
namespace dustmark {

namespace ui {
class Text;
}

/// Sells a random closed item of the shown page, after a short roulette.
class RouletteShopPanel : public Component {
public:
    static constexpr int pageCount = 3;

    std::array<Ref<Object>, pageCount> pages;
    /// For each page, the dot that is lit while it shows and the one for while it does not.
    std::array<Ref<Object>, pageCount> dotsEnable, dotsDisable;
    Ref<ui::Text> priceText;
    PreviewHero model;

    void buyRandom();
    /// `val` is a cell. One without an item is refused.
    void swichSkin(int val);
    void startTweenLeft() { turnPage(-1); }
    void startTweenRight() { turnPage(1); }

protected:
    /// What tells the two panels apart.
    struct Wares {
        const char *cellPrefix, *otherTab, *eventType, *chargeName;
        int priceStep, highestPrice, itemCount;
        /// Of the first two pages, and of the third.
        std::vector<bool>&open, &openOnLastPage;
        int wornId;
    };

    void onEnable() override;

private:
    void onDisable() override { setRouletteRunning(false); }

    virtual Wares wares() const = 0;
    /// Opens the item's record, takes it out of the reward queue and wears it.
    virtual void grant(int id) = 0;
    virtual void wear(int id) = 0;
    virtual void onRedrawn() {}

    Object* cell(int number) const;
    void select(int number);
    void openAccessSkin();
    std::vector<int> candidates() const;
    Routine roulette(std::vector<int> cells);
    void setRouletteRunning(bool running);
    void sell(int number);
    void turnPage(int direction);

    /// From 0.
    int _shownPage = 0;
    int _costNextOpen = 0;
    bool _randomAlreadyStart = false;
    bool _tweenStart = false;
};

class UIShopChar : public RouletteShopPanel {
    Wares wares() const override;
    void grant(int id) override;
    void wear(int id) override;
    void onEnable() override;
};

class UIShopRiffle : public RouletteShopPanel {
    Wares wares() const override;
    void grant(int id) override;
    void wear(int id) override;
    void onRedrawn() override;
};

/// Sells the first six faces in order.
class UIShopFace : public Component {
public:
    Ref<Object> listItem_1;
    PreviewHero model;

    void TryUnlockNext();
    void SwichFaceOrDisable(int val);
    /// A face is still closed, and the money is enough for it.
    static bool CanBay();

private:
    void onEnable() override;
    void redraw();
};

} // namespace dustmark
