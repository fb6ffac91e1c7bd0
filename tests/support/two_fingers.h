#pragma once

#include "playtest/driver.h"

#include <functional>
#include <gtest/gtest.h>

namespace dustmark {

/// A way for a second finger, B, to lie on the screen while finger A works a control. The fingers are numbered as
/// the window numbers them: the first to come down is 0.
struct TwoFingers {
    const char* name;
    /// B rests on the screen before A comes down.
    bool bFirst = false;
    /// B is lifted while A is still down.
    bool bLiftedFirst = false;
    /// B wanders while A works, and after A is lifted.
    bool bMoves = false;
};

/// How far A moves as soon as it is down, so that its gesture has begun before B does anything.
inline constexpr Vec2 twoFingerNudge{0, 0.03f};

inline constexpr TwoFingers twoFingerOrders[]{
    {"A down, B down, A up, B up"},
    {"A down, B down, B up, A up", false, true},
    {"B resting before A", true},
    {"B moving", false, false, true},
};

struct TwoFingerPlay {
    /// Where each comes down.
    Vec2 a, b;
    /// Once B rests, if it is first, and before A comes down.
    std::function<void()> ready = [] {};
    /// While A is down, with A's finger number, once A has moved by the nudge.
    std::function<void(int)> work;
    /// Once A is lifted, before B wanders or is lifted.
    std::function<void()> lifted = [] {};
};

inline void play(Driver& game, const TwoFingers& order, const TwoFingerPlay& play) {
    const int a = order.bFirst ? 1 : 0, b = 1 - a;
    const auto wander = [&] {
        if (order.bMoves)
            for (int step = 1; step <= 12; ++step)
                game.move(play.b + Vec2{0.02f, 0.015f} * static_cast<float>(step), b);
    };
    if (order.bFirst)
        game.down(play.b, b);
    play.ready();
    game.down(play.a, a);
    game.move(play.a + twoFingerNudge, a);
    if (!order.bFirst)
        game.down(play.b, b);
    if (order.bLiftedFirst)
        game.up(b);
    wander();
    play.work(a);
    game.up(a);
    play.lifted();
    if (!order.bLiftedFirst) {
        wander();
        game.up(b);
    }
}

/// A floating joystick belongs to the first finger that comes down on it: only that finger's push walks the hero,
/// who stops when it is lifted, whatever the other finger does.
inline void expectTheStickKeepsToItsFinger(Driver& game, const std::function<Vec3()>& heroPosition) {
    float side = 1; // to and fro, not into a wall
    for (const TwoFingers& order : twoFingerOrders) {
        SCOPED_TRACE(order.name);
        Vec3 stopped;
        play(game, order,
             {.a = {0.5f, 0.3f},
              .b = {0.3f, 0.55f},
              .work =
                  [&](int a) {
                      const Vec3 from = heroPosition();
                      for (int step = 1; step <= 6; ++step)
                          game.move({0.5f + side * 0.02f * static_cast<float>(step), 0.3f}, a);
                      game.run(0.5f);
                      // A resting B that came first holds the stick, and A's push is its own gesture.
                      EXPECT_EQ(distance(heroPosition(), from) > 0.3f, !order.bFirst);
                  },
              .lifted =
                  [&] {
                      game.run(0.3f);
                      stopped = heroPosition();
                  }});
        game.run(0.3f);
        EXPECT_LT(distance(heroPosition(), stopped), 0.05f);
        side = -side;
    }
}

} // namespace dustmark
