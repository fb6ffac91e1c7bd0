#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace dustmark {

/// Builds the navigation mesh of the `NavSurface` on its object, with the listed objects inside it.
class FolderList : public Component {
public:
    Refs<Object> navBakeFolderList;

    /// Appends the level manager's folders, once.
    void AddFolders();
    void BakeNavMesh();

private:
    void onCreate() override { AddFolders(); }

    bool isAdd = false;
};

} // namespace dustmark
