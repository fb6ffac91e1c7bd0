/*
 * Gathers the manager's folders into its list and parents the whole list under the surface's
 * object for the bake, then moves the manager's own folders out to the root.
 */
#include "game/topdown/folder_list.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "game/topdown/mode_manager.h"

namespace dustmark {

void FolderList::AddFolders() {
    if (isAdd || !ModeManager::current)
        return;
    for (const Ref<Object>& folder : ModeManager::current->navBakeFolders)
        navBakeFolderList.push_back(folder);
    isAdd = true;
}

void FolderList::BakeNavMesh() {
    // Catches up if there was no manager when this was created.
    AddFolders();
    for (const Ref<Object>& folder : navBakeFolderList)
        folder->setParent(object());
    object().get<NavSurface>().bake();
    // The manager's folders outlive the level.
    for (const Ref<Object>& folder : ModeManager::current->navBakeFolders)
        folder->setParent({});
}

} // namespace dustmark
