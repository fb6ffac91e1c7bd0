#pragma once

#include "engine/scene/component.h"

namespace dustmark {

/// Shows a row of the localisation table in the text on its object, each time that is enabled.
class LocalizationText : public Component {
public:
    /// An empty id leaves the text alone; one without a row blanks it.
    std::string TagID;

    /// An id that is not empty becomes the new `TagID`.
    void localizationSwich(const std::string& tagg = {});
    /// Shows the text once in that language.
    void SetDebugLocal(const std::string& val);

private:
    void onEnable() override { localizationSwich(); }

    void showIn(const std::string& language);
};

} // namespace dustmark
