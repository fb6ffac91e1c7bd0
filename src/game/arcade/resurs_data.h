#pragma once

#include "game/core/save_arcade.h"

#include <algorithm>

namespace dustmark {

using ToolsTypeEnum = BlackSmitDataSave::ToolsTypeEnum;
using BuildTypeEnum = BuildSave::BuildTypeEnum;
using QuestTypeEnum = QuestData::QuestTypeEnum;

/// An amount of one resource: an entry of the stock, a price or a sale rate.
struct ResursData {
    int Count = 0;
    ResursTypeEnum ResursType = ResursTypeEnum::none;

    void AddValue(int val) { Count += val; }
    /// Never below 0; a negative amount changes nothing.
    void SpendValue(int val) { Count = std::max(Count - std::max(val, 0), 0); }
    void SetStartValue(int val) { Count = val; }
    int GetValue() const { return Count; }

    static const StoredType& storedType();
};

/// What is still to be paid for something. A plot and the site that it has placed hold the same entries.
using Costs = std::vector<std::shared_ptr<ResursData>>;

Costs costsOf(const std::vector<ResursData>& prices);
/// Empty for a missing list.
Costs costsOf(const std::shared_ptr<ResursList>& saved);
std::shared_ptr<ResursList> savedFormOf(const Costs& costs);

/// What one step pays towards a price: main money goes in bundles of 100 and 10, everything else one by one.
int instalment(ResursTypeEnum type, int stock, int need);

} // namespace dustmark
