#pragma once

#include "engine/scene/component.h"

namespace dustmark {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// The privacy-settings button of an options window, there only while the consent platform asks for one.
class CMPButtonUi : public Component {
public:
    Ref<ui::Button> _button;
    Ref<ui::Image> _image;
    Ref<ui::Text> _txt;

    void OpenCMPButton();

private:
    void onEnable() override { showIfNeeded(); }
    void showIfNeeded();
    void ShowOrHide(bool show);
};

} // namespace dustmark
