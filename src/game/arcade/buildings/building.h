#pragma once

#include "engine/scene/object.h"
#include "game/arcade/resurs_data.h"

// What the controller, the screens and the triggers know of a building, whatever its kind.
namespace dustmark {

/// A child of "builds" that has a record in the town's save.
class ISaveBuildData {
public:
    virtual ~ISaveBuildData() = default;

    /// Brings its record up to date and rewrites the file.
    void SaveBuildData();

    virtual BuildTypeEnum buildType() const = 0;
    virtual void writeTo(BuildSave& record) const = 0;
    virtual void readFrom(const BuildSave& record) = 0;
};

/// A building with levels.
class IUpgradeBuild {
public:
    virtual ~IUpgradeBuild() = default;

    /// Buys the next level, if it can be bought.
    virtual void UpgradeBuildData() = 0;
    virtual const FreeAdsBtnDataSave& GetResursAdsInfo() const = 0;
    /// The next level's price; only while there is a next level.
    virtual const ResursData& GetResursUpdateInfo() const = 0;
    /// Of a production building, `main` is the input.
    virtual ResursTypeEnum GetMainResurs(bool main) const = 0;
    virtual const std::string& GetDescription() const = 0;
    virtual int GetCurrLevel() const = 0;
    /// Of a production building, `main` is the input.
    virtual int GetCapacityInLevel(bool main) const = 0;
    virtual float GetTotalTimeToGetResurs(int nextLevel) const = 0;
    /// At `nextLevel` levels from now. Of a production building, `main` is here the output.
    virtual int GetMaxCapacityResurs(int nextLevel, bool main) const = 0;
    virtual bool CanShowBtnUpgrade() const = 0;
    virtual bool CanUpgrade() const = 0;
    /// True while it is still below its top level.
    virtual bool IsMaxLevel() const = 0;
    virtual int GetCostUpgrade() const = 0;
};

/// Something that offers resources for an advertisement.
class IFreeResursBtn {
public:
    virtual ~IFreeResursBtn() = default;

    virtual ResursTypeEnum GetResurs() const = 0;
    virtual int GetCount() const = 0;
    /// Asks for the advertisement.
    virtual void AdsComplited() = 0;
    virtual bool CanShowAds() const = 0;
};

/// Ends the name of a building that was placed at run time, in the scene and in the save.
inline constexpr const char* copyMark = "(Clone)";

/// Places a copy of "Arcade/" + `name`. The names come from the save, so an unknown one gives null and a log line.
Object* placeBuilding(const std::string& name, Vec3 position, Quat rotation, Object& parent);
/// Plays the animation with which a new building appears, if it has one.
void raiseBuilding(const Object& building);

} // namespace dustmark
