#pragma once

#include "engine/scene/template.h"
#include "game/arcade/resurs_data.h"

namespace dustmark {

namespace ui {
class Rect;
class ScrollView;
class Slider;
} // namespace ui

/// One kind of resource in the sell window, with a slider for how much of it to sell.
class SellSlotUi : public Component {
public:
    void SetData(const ResursData& res);
    void SellResurs();
    /// Gives the money earned.
    int SellAll();

private:
    ui::Slider& slider() const;
    int carried() const { return _res->Count; }
    int priceOf(int units) const;
    void sell(int units, bool refreshesMoney);
    void proposeAmount();
    void showChoice(float chosen);

    /// The stock's own entry, so its count follows every sale.
    const ResursData* _res = nullptr;
};

/// The window in which the hero sells what he carries. Its slots exist only while it is open.
class SellResursWindowsUi : public Component {
public:
    Template _slotObject, _slotEmpty;
    /// The list, which has a layout and its pivot in the middle.
    Ref<ui::Rect> _slotsParent;
    Ref<ui::ScrollView> _scrolRect;
    Ref<Object> _sellAllConfirmObj;
    /// The list is padded with empty slots to this length.
    int _startEmptySlot = 8;

    void Open();
    void HideWindows();
    void OpenSellAllConfirm();
    void HideSellAllConfirm();
    void SellAll();

private:
    void fillList();
    void emptyList();
    Routine slideListIn();
};

} // namespace dustmark
