/*
 * Draws glyphs ahead of use, and shifts one character through a hook that sits on the text only
 * while its component is enabled.
 */
#include "game/ui/behaviours/lettering_aids.h"

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"

namespace dustmark {

void FontCache::onCreate() {
    // Every font gets a routine of its own, so three fonts mean three glyphs in a frame, not one.
    for (const CacheFont& font : fonts)
        startRoutine(warmUp(font));
}

Routine FontCache::warmUp(CacheFont font) {
    for (const char character : kPrecacheFontGlyphsString) {
        const float pixels = font.size * object().get<ui::Canvas>().scaleFactor();
        ui::font::pictureOf(static_cast<char32_t>(character), pixels, font.outline);
        co_await nextFrame();
    }
}

void TMPCharacterPosFix::onEnable() {
    m_Text = object().get<ui::Text>();
    m_Text->glyphHook = {*this, &TMPCharacterPosFix::shift};
}

void TMPCharacterPosFix::onDisable() {
    if (m_Text)
        m_Text->glyphHook = {};
}

void TMPCharacterPosFix::shift(ui::Text::Glyph& glyph) const {
    if (glyph.character == character)
        for (Vec2& corner : glyph.corners)
            corner.y += yOffset;
}

} // namespace dustmark
