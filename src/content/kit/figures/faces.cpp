#include "content/kit/figures/faces.h"

#include <fmt/core.h>

namespace dustmark::kit {
namespace {

/// Drawn in a square of 128, with the eyes at a height of 52, the tip of the nose at 88 and the mouth at 108.
struct Face {
    int column, row; // in the atlas, from the top left
    const char* beneathEyes;
    const char* overEyes;
};

constexpr int cellSize = 128;
constexpr const char* flesh = "#E9B185";

// clang-format off
constexpr Face faces[faceCount] = {
    // A waxed moustache.
    {0, 0, R"(<path d="M50 113q14 7 28 0" fill="none" stroke="#8F4436" stroke-width="5"/>)",
     R"(<path d="M10 32q20-16 42-2v8q-22-10-42-1zM118 32q-20-16-42-2v8q22-10 42-1z" fill="#3A2416"/>
        <path d="M64 90q-16-7-30 4q-16 8-22-14q-12 24 14 29q24 2 38-8q14 10 38 8q26-5 14-29q-6 22-22 14q-14-11-30-4z"
              fill="#3A2416"/>)"},
    // A grin with a gold tooth.
    {3, 0, R"(<ellipse cx="22" cy="80" rx="13" ry="9" fill="#E58A70"/><ellipse cx="106" cy="80" rx="13" ry="9" fill="#E58A70"/>
              <path d="M22 90q42 10 84 0q-8 33-42 33t-42-33z" fill="#6B2420"/>
              <path d="M27 94q37 8 74 0l-6 14q-31 8-62 0z" fill="#FFF"/><path d="M70 98l15-1-1 15-14 1z" fill="#F7C534"/>)",
     R"(<path d="M14 30q18-16 38-4M114 30q-18-16-38-4" fill="none" stroke="#7A4A22" stroke-width="8"/>)"},
    // An eye patch and a scar.
    {1, 2, R"(<path d="M8 88q56 14 112 0v34H8z" fill="#B98F72"/>
              <path d="M42 113l44-7" stroke="#6B2420" stroke-width="6"/>
              <path d="M24 20l8 70M18 76l22-3M20 85l21-3" fill="none" stroke="#B5483C" stroke-width="4"/>)",
     R"(<path d="M10 24l44 12v10L10 35z" fill="#26202A"/><path d="M30 14l90 34v10L20 17z" fill="#1E1A20"/>
        <path d="M72 36h46v20q-4 20-23 20T72 56z" fill="#1E1A20"/>)"},
    // Dark glasses and a goatee.
    {3, 2, R"(<path d="M46 104q20 8 38-4" fill="none" stroke="#8F4436" stroke-width="5"/>
              <path d="M50 113h28l-6 13H56z" fill="#26202A"/>)",
     R"(<path d="M6 48h116" stroke="#F7C534" stroke-width="5"/>
        <g fill="#17606B" fill-opacity="0.8" stroke="#F7C534" stroke-width="5">
        <circle cx="32" cy="53" r="22"/><circle cx="96" cy="53" r="22"/></g>
        <path d="M20 52l14-14M84 52l14-14" stroke="#C9F4F4" stroke-width="5"/>)"},
    // An old-timer's whiskers.
    {2, 2, R"(<path d="M4 66l22 18q38 6 76 0l22-18v52l-14 8H18l-14-8z" fill="#D8D4CC"/>
              <path d="M64 88q-30-4-42 26q28-2 42-12q14 10 42 12q-12-30-42-26z" fill="#FFF"/>
              <path d="M52 110h24q-2 9-12 9t-12-9z" fill="#6B2420"/>)",
     R"(<path d="M4 42l8-22 42 4v14zM124 42l-8-22-42 4v14z" fill="#FFF"/>)"},
    // A squint and a stalk of straw.
    {1, 0, R"(<path d="M8 78l26 16h60l26-16v44H8z" fill="#B98F72"/>
              <path d="M38 106l50 4" stroke="#6B2420" stroke-width="6"/>
              <path d="M76 109l34-14" stroke="#F3D25A" stroke-width="5"/><path d="M102 98l8-16 14-2-4 16z" fill="#F3D25A"/>)",
     R"(<path d="M10 34h46v17l-46-5zM118 34H72v17l46-5z" fill="#E9B185"/>
        <path d="M8 30l48 10v12L8 42zM120 30L72 40v12l48-10z" fill="#3A2416"/>)"},
    // A highwayman's mask.
    {2, 0, R"(<path d="M4 28q30-8 60 4q30-12 60-4v36q-26 20-60 0q-34 20-60 0z" fill="#1E1A20"/>
              <path d="M46 110q22 8 40-6" fill="none" stroke="#8F4436" stroke-width="5"/>
              <path d="M60 93l-28 9M68 93l28 9" stroke="#1E1A20" stroke-width="5"/>)",
     ""},
    // Painted as a skull.
    {0, 2, R"(<path d="M6 14h116v72l-16 10v28H22V96L6 86z" fill="#FBF8F0"/>
              <g fill="#1E1A20" stroke="#E0407A" stroke-width="5">
              <circle cx="32" cy="52" r="24"/><circle cx="96" cy="52" r="24"/></g>
              <path d="M64 14l8 10-8 12-8-12z" fill="#1F9C8F"/>
              <path d="M26 106q38 8 76 0M38 99v18M51 100v19M64 101v19M77 100v19M90 99v18" fill="none" stroke="#1E1A20"
                    stroke-width="4"/>)",
     ""},
};

constexpr const char* openEyes =
    R"(<path d="M15 39h35v27H15zM78 39h35v27H78z" fill="#FFF"/><path d="M27 42h18v24H27zM83 42h18v24H83z" fill="#2A1E1C"/>
       <path d="M30 45h6v6h-6zM86 45h6v6h-6z" fill="#FFF"/>)";
constexpr const char* closedEyes =
    R"(<path d="M15 55q17 12 35 0M78 55q18 12 35 0" fill="none" stroke="#7A4A3A" stroke-width="6"/>)";

/// The neck, ears, hair and head round a face whose square is at (32, 44) of 192.
constexpr const char* bareHead =
    R"(<g stroke="#3A2416" stroke-width="5" stroke-linejoin="round">
       <path d="M12 92h168v36H12z" fill="#D49C72"/><path d="M24 40h144v116l-26 28H50l-26-28z" fill="#E9B185"/>
       <path d="M20 84V34l26-24h100l26 24v50l-12-4V52H32v28z" fill="#4A2E1C"/></g>)";
constexpr const char* nose = R"(<path d="M59 58h10l9 30H50z" fill="#D49C72"/>)";
// clang-format on

/// The skin beneath covers the plain face that is modelled on the head. The corners stay clear: a hidden face shows
/// the texel there.
std::string drawing(const Face& face, const char* eyes, int x, int y) {
    return fmt::format(R"svg(<g transform="translate({} {})"><path d="M6 14h116v108H6z" fill="{}"/>{}{}{}</g>)svg", x,
                       y, flesh, face.beneathEyes, eyes, face.overEyes);
}

TexturePtr picture(int size, const std::string& content) {
    return makePicture(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)", size, content));
}

} // namespace

TexturePtr faceAtlas() {
    static const TexturePtr atlas = [] {
        std::string cells;
        for (const Face& face : faces) {
            cells += drawing(face, openEyes, face.column * cellSize, face.row * cellSize);
            cells += drawing(face, closedEyes, face.column * cellSize, (face.row + 1) * cellSize);
        }
        return picture(4 * cellSize, cells);
    }();
    return atlas;
}

TexturePtr faceIcon(int face) {
    return picture(192, fmt::format(R"svg({}{}<g transform="translate(32 44)">{}</g>)svg", bareHead,
                                    drawing(faces[face], openEyes, 32, 44), nose));
}

} // namespace dustmark::kit
