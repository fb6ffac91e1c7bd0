#pragma once

#include "engine/scene/template.h"

namespace dustmark {

namespace ui {
class Text;
}

/// Coins that burst from somewhere on the screen, home in on the money counter and count it up.
class MoneySpawn : public Component {
public:
    static inline Ref<MoneySpawn> Instance;

    Template coin;
    int startPoolSize = 20;
    /// The range of first speeds, in pixels a second on a screen 1920 high.
    float speed = 0, speedMax = 0;
    float acceleration = 0;
    /// Degrees in a sixtieth of a second, at most.
    float rotateSpeed = 0;
    float directionChangeSpeed = 0;
    /// For this long they fly straight.
    float dirChangeTimeOut = 0.4f;
    /// The counter's icon swells to this when a coin lands.
    float scaleFactor = 1.25f;

    /// At most `count` coins share `cost`. The first counter that it is given stays its counter.
    void SpawnMoney(const Object& start, Object& end, int count, int cost, ui::Text& moneyTextUi);

private:
    struct Money {
        Ref<Object> object;
        bool isBusy = false;
        int valMoney = 0;
        Vec3 direction;
        float speed = 0, rotationSpeed = 0;
        /// It has turned far enough, and flies straight at the counter.
        bool moveDirect = false;
        /// The least squared distance that it has had near the counter.
        float dist = infinity;
        double startTime = 0;
    };

    void onCreate() override { Instance = *this; }
    void onStart() override { fillPool(); }

    void fillPool();
    Money& addCoin();
    void launch(Vec3 from, int value);
    Routine fly();
    void advance(Money& money, bool homing, float& turnRate);
    void steer(Money& money, Vec3 towards, float& turnRate) const;
    void land(Money& money);

    std::vector<Money> moneyList;
    Ref<Object> endPoint;
    Ref<ui::Text> _moneyTextUi;
};

} // namespace dustmark
