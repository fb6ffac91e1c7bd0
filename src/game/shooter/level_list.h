#pragma once

#include "engine/scene/component.h"
#include "engine/storage/record.h"

#include <string>
#include <vector>

namespace dustmark {

/// The table of contracts in a shooter scene.
class LevelList : public Component {
public:
    /// Also the offset of the contract's scene from the first shooter scene.
    enum class BiomTypes { Desert, Green, Snow };

    struct Contracts {
        BiomTypes biomType = BiomTypes::Desert;
        /// The asset paths of its levels, in the order of play.
        std::vector<std::string> levels;

        static const StoredType& storedType();
    };

    struct ContractsListWrapper {
        std::vector<Contracts> contracts;

        static const StoredType& storedType();
    };

    static constexpr const char* contractsPath = "json/contracts.json";

    static inline Ref<LevelList> Instance;

    std::vector<Contracts> contractsList;

    /// The resource "json/contracts".
    static std::vector<Contracts> readContracts();
    /// The build index of the scene in which that contract is played.
    static int sceneOfContract(int contract);

    /// The resource path of a level's template.
    static std::string CutPath(const std::string& assetPath);
    /// The level's bare name.
    static std::string CutPathForAnalytics(const std::string& assetPath);

private:
    void onCreate() override { Instance = *this; }
};

const StoredType& storedType(LevelList::BiomTypes);

} // namespace dustmark
