#pragma once

#include "engine/scene/object.h"

namespace dustmark {

namespace ui {
class Text;
}

/// A counter that follows a balance and counts up or down to every change.
class MoneyTextChecker : public Component {
public:
    enum class MonetTypeEnum { MONEY, GOLD, ALL_CARD };

    MonetTypeEnum _moneyType = MonetTypeEnum::MONEY;
    Ref<ui::Text> _textUI;

private:
    void onCreate() override;
    void onUpdate() override;
    int balance() const;
    void countTo(int value);

    int _lastCount = 0;
    float _timeInnet = 0;
    bool _playEffect = false;
};

/// Shows the hero's stats as they are whenever it is enabled.
class LoadStatsUi : public Component {
public:
    Ref<ui::Text> _damageText, _reloadText, _aimText, _bulletText, _hp;

private:
    void onEnable() override;
};

/// Shrinks its object back to its own size after a pop.
class MoneyUISetTextAndScale : public Component {
public:
    /// Per frame.
    float _speed = 0.01f;

private:
    void onUpdate() override;
};

/// A coin that flies to its sibling "Image_end" and vanishes there.
class CoinUi : public Component {
public:
    /// Sets out from the child "Image" of `_startPos` or, without one, of the victory window's money reward.
    void setPoint(Ref<Object> _startPos);

private:
    void onUpdate() override;

    Vec3 _endPoint;
    bool _isStart = false;
};

} // namespace dustmark
