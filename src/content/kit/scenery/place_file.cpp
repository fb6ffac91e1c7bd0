/*
 * Reads a place from a JSON asset into a Place with its list of Pieces. loadPlace parses the text,
 * readPlace takes the top-level keys, and readPieces passes the entries to readPiece one by one.
 * Reading is strict: an unknown key, kind or paint fails. On the way out readPieces and loadPlace
 * put their position in front of the message, so that it names the file and the entry.
 */
#include "content/kit/scenery/site.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"

#include <nlohmann/json.hpp>

namespace dustmark::kit {
namespace {

using nlohmann::json;

Color readColor(const std::string& name) {
    using namespace palette;
    static const std::map<std::string, Color> paints{
        {"wood", wood},         {"paleWood", paleWood},     {"darkWood", darkWood}, {"greyWood", greyWood},
        {"red", barnRed},       {"terracotta", terracotta}, {"mustard", mustard},   {"cream", cream},
        {"adobe", adobe},       {"green", green},           {"teal", teal},         {"blue", blue},
        {"plum", plum},         {"stone", stone},           {"iron", iron},         {"pink", rgb(0xE3A08C)},
        {"sand", palette::sand}};
    const auto found = paints.find(name);
    if (found == paints.end())
        fail("there is no paint \"{}\"", name);
    return found->second;
}

// A list with fewer than two numbers makes the conversion throw.
Vec2 readPair(const json& pair) {
    const auto [first, second] = pair.get<std::array<float, 2>>();
    return {first, second};
}

Piece readPiece(const json& entry) {
    // at() throws if "kind" or "at" is absent, which makes these two the required keys.
    Piece piece{.kind = entry.at("kind"), .at = readPoint(entry.at("at"))};
    if (!findPieceKind(piece.kind))
        fail("there is no set piece \"{}\"", piece.kind);
    for (const auto& [key, value] : entry.items()) {
        if (key == "yaw")
            piece.yaw = value;
        else if (key == "scale")
            piece.scale = value;
        else if (key == "size")
            piece.size = readPoint(value);
        else if (key == "to")
            piece.to = readPoint(value);
        else if (key == "color")
            piece.color = readColor(value);
        else if (key == "sign")
            piece.sign = value;
        else if (key == "id")
            piece.id = value;
        else if (key != "kind" && key != "at")
            fail("unknown key \"{}\"", key);
    }
    return piece;
}

Place readPlace(const json& file) {
    // The place keeps a pointer, so the climate has to outlive it.
    Place place{.climate = &climateNamed(file.at("climate").get<std::string>())};
    for (const auto& [key, value] : file.items()) {
        // A pair of pairs: the two corners of the level.
        if (key == "level") {
            place.levelFrom = readPair(value.at(0));
            place.levelTo = readPair(value.at(1));
        } else if (key == "seed")
            place.seed = value;
        else if (key == "sun")
            place.sunAngles = readPair(value);
        else if (key == "pieces")
            place.pieces = readPieces(value, "pieces");
        else if (key != "climate" && key != "about")
            fail("unknown key \"{}\"", key);
    }
    return place;
}

} // namespace

Vec3 readPoint(const json& point) {
    if (!point.is_array() || point.size() < 2 || point.size() > 3)
        fail("{} is neither [x, z] nor [x, y, z]", point.dump());
    // The last number is z in both forms: [3, 7] becomes (3, 0, 7) and [3, 2, 7] stays as it is.
    return {point.front().get<float>(), point.size() == 3 ? point[1].get<float>() : 0.f, point.back().get<float>()};
}

std::vector<Piece> readPieces(const json& list, std::string_view source) {
    std::vector<Piece> pieces;
    for (const json& entry : list) {
        try {
            pieces.push_back(readPiece(entry));
        } catch (const std::exception& mistake) {
            // A piece is appended only once it has been read, so the count so far is the index of
            // the failing entry: the third one is reported as [2].
            fail("{}[{}]: {}", source, pieces.size(), mistake.what());
        }
    }
    return pieces;
}

Place loadPlace(std::string_view name) {
    const std::string path = fmt::format("places/{}.json", name);
    // The asset is read outside the try, so the path is put in front of parsing and content errors
    // but not of a failure in readAsset.
    const std::string text = readAsset(path);
    try {
        return readPlace(json::parse(text));
    } catch (const std::exception& mistake) {
        fail("{}: {}", path, mistake.what());
    }
}

} // namespace dustmark::kit
