#pragma once

#include "engine/ui/graphic.h"

namespace dustmark {

/// Has the common characters drawn ahead of their first use, one in each frame, so that no window opens with a hitch.
/// It stands on a canvas.
class FontCache : public Component {
public:
    /// The interface has one typeface, in several sizes and outlines.
    struct CacheFont {
        /// In canvas units.
        float size = 0;
        float outline = 0;
    };

    static constexpr std::string_view kPrecacheFontGlyphsString =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ";

    std::vector<CacheFont> fonts;

private:
    void onCreate() override;

    Routine warmUp(CacheFont font);
};

/// Draws one character of the text on its object higher or lower.
class TMPCharacterPosFix : public Component {
public:
    char32_t character = 0;
    float yOffset = -9;

private:
    void onEnable() override;
    void onDisable() override;

    void shift(ui::Text::Glyph& glyph) const;

    Ref<ui::Text> m_Text;
};

} // namespace dustmark
