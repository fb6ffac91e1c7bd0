/*
 * Turns price lists and saved resource lists into Costs, turns Costs back into the saved form, and
 * sets how much of a price one step pays. Both costsOf overloads allocate new entries, so paying
 * off the result leaves the source list unchanged.
 */
#include "game/arcade/resurs_data.h"

#include "engine/storage/fields.h"

namespace dustmark {

const StoredType& ResursData::storedType() {
    static const StoredType type =
        recordType("ResursData", {STORED(ResursData, Count), STORED(ResursData, ResursType)});
    return type;
}

Costs costsOf(const std::vector<ResursData>& prices) {
    Costs costs;
    for (const ResursData& price : prices)
        costs.push_back(std::make_shared<ResursData>(price));
    return costs;
}

Costs costsOf(const std::shared_ptr<ResursList>& saved) {
    Costs costs;
    if (saved)
        for (const auto& entry : *saved)
            costs.push_back(std::make_shared<ResursData>(ResursData{entry->Val, entry->Type}));
    return costs;
}

std::shared_ptr<ResursList> savedFormOf(const Costs& costs) {
    auto saved = std::make_shared<ResursList>();
    for (const auto& cost : costs)
        saved->push_back(std::make_shared<ResursDataSave>(cost->ResursType, cost->Count));
    return saved;
}

int instalment(ResursTypeEnum type, int stock, int need) {
    // Both thresholds are strict and the result never exceeds stock or need. With 250 in stock, a
    // need of 130 main money is paid as 100, 10, 10 and then ten single units.
    const int most = std::min(stock, need);
    if (type == ResursTypeEnum::mainMoney && most > 10)
        return most > 100 ? 100 : 10;
    return most > 0 ? 1 : 0;
}

} // namespace dustmark
