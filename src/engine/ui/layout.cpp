/*
 * Sizes and places the child rectangles of a layout as cells of a table, and shows chosen texts at
 * one common size. arrange gathers the members, measures columns and rows, may fit its own
 * rectangle to them, then moves the members and stores a fingerprint of the result.
 * arrangeIfChanged compares that fingerprint with a fresh one to spare needless work, and
 * rebuildLayout settles a whole subtree in two passes.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"

#include <numeric>

namespace dustmark::ui {
namespace {

void hugText(Rect& rect) {
    const Text* text = rect.object().find<Text>();
    if (!text || text->hugsUpTo <= 0)
        return;
    if (const float width = std::min(text->preferredSize().x, text->hugsUpTo); width != rect.size().x)
        rect.setSize({width, rect.size().y});
}

/// A member that spanned its parent along the flow would grow with it without end.
void unspan(Rect& rect, int side) {
    Vec2 min = rect.anchorMin(), max = rect.anchorMax();
    if (min[side] == max[side])
        return;
    // Read before the anchors move, because setAnchors changes the size; setSize then restores it
    // as a fixed length.
    const Vec2 size = rect.size();
    min[side] = max[side] = 0.5f;
    rect.setAnchors(min, max).setSize(size);
}

float spanOf(const std::vector<float>& lengths, float gap) {
    // There is one gap fewer than lengths: 10, 20 and 30 with a gap of 5 give -5 + 60 + 15 = 70.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), -gap) + gap * lengths.size();
}

} // namespace

std::vector<Rect*> Layout::members() const {
    std::vector<Rect*> found;
    for (const Object* child : object().childrenView())
        if (Rect* rect = child->active() ? child->find<Rect>() : nullptr; rect && !rect->ignoresLayout) {
            // Done before any measuring, so a text whose preferred width changed also changes the
            // fingerprint.
            hugText(*rect);
            found.push_back(rect);
        }
    return found;
}

std::size_t Layout::fingerprint(const std::vector<Rect*>& members) const {
    std::size_t print = 1;
    const auto mix = [&print](Vec2 pair) {
        print = (print * 31 + std::hash<float>{}(pair.x)) * 31 + std::hash<float>{}(pair.y);
    };
    mix(object().get<Rect>().size());
    mix(spacing);
    mix(alignment);
    mix({padding.left, padding.bottom});
    mix({padding.right, padding.top});
    for (const Rect* member : members) {
        mix(member->size());
        mix({member->handle().slot, member->handle().generation});
    }
    return print;
}

void Layout::arrange() {
    Rect& rect = object().getOrAdd<Rect>();
    const std::vector<Rect*> all = members();
    const int along = flow == Flow::Row ? 0 : 1;
    const int count = static_cast<int>(all.size());
    // At least 1, since an empty row or a grid of 0 columns would divide by zero below. Five
    // members in three columns give 3 widths and (5 + 2) / 3 = 2 heights.
    const int perRow = std::max(1, flow == Flow::Row ? count : flow == Flow::Grid ? columns : 1);

    // Every flow is a table, whose columns and rows are as large as their largest member.
    std::vector<float> widths(std::min(perRow, count)), heights((count + perRow - 1) / perRow);
    for (int at = 0; at < count; ++at) {
        unspan(*all[at], along);
        widths[at % perRow] = std::max(widths[at % perRow], all[at]->size().x);
        heights[at / perRow] = std::max(heights[at / perRow], all[at]->size().y);
    }
    const Vec2 table{spanOf(widths, spacing.x), spanOf(heights, spacing.y)};
    if (fitsContent) {
        Vec2 size = rect.size();
        // An empty area less the padding has a negative size, so this adds the padding: 200 high
        // with 10 above and below becomes 220.
        size[along] = table[along] - Area{}.less(padding).size()[along];
        rect.setSize(size);
    }

    const Area room = rect.area().less(padding);
    // Alignment shares out the spare room, 0 to the left or bottom and 1 to the right or top. As y
    // points up, the table's height is added to reach its top.
    const Vec2 topLeft = room.min + (room.size() - table) * alignment + Vec2{0, table.y};
    Vec2 pen = topLeft;
    for (int at = 0; at < count; ++at) {
        const Vec2 cell{widths[at % perRow], heights[at / perRow]};
        const Vec2 corner = pen - Vec2{0, cell.y} + (cell - all[at]->size()) * alignment;
        Object& member = all[at]->object();
        member.setLocalPosition({corner - all[at]->area().min, member.localPosition().z});
        pen = (at + 1) % perRow ? pen + Vec2{cell.x + spacing.x, 0} : Vec2{topLeft.x, pen.y - cell.y - spacing.y};
    }
    // Taken after all resizing, or the next check would find a difference and arrange again.
    _arrangedFor = fingerprint(all);
}

void Layout::arrangeIfChanged() {
    if (_arrangedFor == 0 || _arrangedFor != fingerprint(members()))
        arrange();
}

void Layout::onCreate() {
    perLaunch<Interface>().add(*this);
}

void rebuildLayout(Object& root) {
    const std::vector<Layout*> layouts = root.allInChildren<Layout>(Inactive::Include);
    // Backwards, so that inner layouts have their sizes before outer ones measure them. Both
    // passes rely on the list naming parents before their children.
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout)
        if ((*layout)->enabled())
            (*layout)->arrange();
    // An outer layout that grew has resized the inner ones that span it.
    for (Layout* layout : layouts)
        if (layout->enabled())
            layout->arrangeIfChanged();
}

void MatchingTextSize::onLateUpdate() {
    std::vector<Text*> texts = object().allInChildren<Text>();
    std::erase_if(texts,
                  [this](const Text* text) { return std::ranges::find(names, text->object().name) == names.end(); });
    showAtOneSize(texts);
}

} // namespace dustmark::ui
