#pragma once

#include "engine/base/color.h"
#include "engine/scene/template.h"

namespace dustmark {

/// Marks the hero in every list of fighters.
inline constexpr Color heroNameColor{1, 0.9372549f, 0, 1};

/// The arena's kill feed: a column of rows that each fade away in their own time.
class EnemyListUI : public Component {
public:
    /// It has a `ui::Group`; child 0 is the killer's name and child 2 the victim's.
    Template enemysNamesPrefab;

    void AddEnemyName(const std::string& enemyName, const std::string& killedEnemyName, float displayTime);
};

/// The arena's live ranking of those who have scored.
class LeadBoardUI : public Component {
public:
    /// In each, child 1's child 0 is the name and child 2 the kills.
    Refs<Object> leadersPlaces;

    void UpdateLeadersBoard();

private:
    void onStart() override { UpdateLeadersBoard(); }
};

} // namespace dustmark
