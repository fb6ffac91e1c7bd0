#pragma once

#include "engine/ui/controls.h"

namespace dustmark {

/// Developer mode's tool for scheduling a test notification.
class DevNotification : public Component {
public:
    struct ParseResult {
        bool Success = false;
        int Value = -1;
        std::string OriginalText, CleanedText, ErrorMessage;
    };

    // ---- Set on the template.

    /// The last holds the delay, in seconds.
    Ref<ui::TextInput> Title, TextMess, Minutes;
    /// Holds the drop-downs "DropdownStyle", "DropdownSmall" and "DropdownBig".
    Ref<Object> Windows;
    /// The second has a text "queueTest".
    Ref<Object> Good, Error;

    void AddNotyfy();
    void ClearQueue();

    /// Reads a whole number out of whatever was typed around its digits.
    static ParseResult TryParseWithDetails(const std::string& input);

private:
    int readDelay() const;
    std::string chosenIn(std::string_view dropdown) const;
    void schedule(int delay);
    void ShowError(const std::string& message);
};

} // namespace dustmark
