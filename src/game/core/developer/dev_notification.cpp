/*
 * Checks a typed-in form and schedules a notification from it. AddNotyfy reads the delay, rejects
 * an incomplete form, and only then lets schedule() collect the style and icons from the
 * drop-downs. A number that cannot be read arrives as -1 and fails the same check as a missing
 * one, while exceptions from scheduling end up in the same error window.
 */
#include "game/core/developer/dev_notification.h"

#include "engine/base/text.h"
#include "game/core/my_debug.h"
#include "game/services/mobile_notification_manager.h"
#include "platform/notifications.h"

namespace dustmark {
namespace {

constexpr std::size_t longestNumber = 10;

std::string CleanStringForParsing(const std::string& input) {
    // A minus counts only as the very first character: "-12 min" becomes "-12", while "abc"
    // becomes empty.
    return (input.starts_with('-') ? "-" : "") + digitsOf(input);
}

std::string AnalyzeParseFailure(const std::string& text) {
    if (text.size() > longestNumber)
        return "Number is too long for int32";
    if (text.find_first_of(".,") != std::string::npos)
        return "Contains decimal separators";
    return text == "-" ? "Only minus sign without numbers" : "Unknown format error";
}

Notification::Style styleNamed(const std::string& name) {
    constexpr std::array<std::string_view, 3> names{"none", "bigpicturestyle", "bigtextstyle"};
    const auto found = std::ranges::find(names, lowerCase(name));
    if (found == names.end())
        throw std::invalid_argument(fmt::format("\"{}\" is no notification style", name));
    // The position in `names` becomes the enum value, so the list must keep the order of
    // Notification::Style. Its entries must also be lower case, because the name is lowered before
    // the search.
    return static_cast<Notification::Style>(found - names.begin());
}

} // namespace

DevNotification::ParseResult DevNotification::TryParseWithDetails(const std::string& input) {
    ParseResult result{.OriginalText = input, .CleanedText = CleanStringForParsing(input)};
    // Blank input is told apart first, as it would also leave no digits and get the less exact
    // message below.
    if (input.find_first_not_of(" \t\r\n") == std::string::npos) {
        result.ErrorMessage = "Input string is null or empty";
    } else if (result.CleanedText.empty()) {
        result.ErrorMessage = "No numeric characters found";
    } else if (const auto number = parseInt(result.CleanedText)) {
        result.Success = true;
        result.Value = *number;
    } else {
        result.ErrorMessage = AnalyzeParseFailure(result.CleanedText);
    }
    return result;
}

void DevNotification::AddNotyfy() {
    MyDebug::Log("_title={}", Title->text());
    MyDebug::Log("TextMess={}", TextMess->text());
    const int delay = readDelay();
    // Zero is refused along with negative delays, and -1 also stands for a failed parse, so
    // ParseResult's default must stay below 1.
    if (delay <= 0 || Title->text().empty() || TextMess->text().empty()) {
        ShowError(
            fmt::format("Не все заполнил !!! Время={} _title={} _text={}", delay, Title->text(), TextMess->text()));
        return;
    }
    // Covers a style name that styleNamed rejects and a drop-down whose value has no matching
    // option. Good is shown only if nothing was thrown.
    try {
        schedule(delay);
        Good->setActive(true);
    } catch (const std::exception& failure) {
        ShowError(failure.what());
    }
}

int DevNotification::readDelay() const {
    const ParseResult delay = TryParseWithDetails(Minutes->text());
    if (delay.Success) {
        MyDebug::Log("✅ Успешно: {}", delay.Value);
    } else {
        log::error("❌ Ошибка: {}", delay.ErrorMessage);
        MyDebug::Log("Исходный текст: '{}'", delay.OriginalText);
        MyDebug::Log("Очищенный текст: '{}'", delay.CleanedText);
    }
    return delay.Value;
}

std::string DevNotification::chosenIn(std::string_view dropdown) const {
    const auto& list = Windows->descendant(dropdown).get<ui::Dropdown>();
    const std::string& chosen = list.options.at(list.value());
    MyDebug::Log("{}={}", dropdown, chosen);
    return chosen;
}

void DevNotification::schedule(int delay) {
    Notification notification{.title = Title->text(), .text = TextMess->text()};
    // An unknown style throws here, before anything has been handed to the service.
    notification.style = styleNamed(chosenIn("DropdownStyle"));
    notification.smallIcon = chosenIn("DropdownSmall");
    notification.largeIcon = chosenIn("DropdownBig");
    // The delay counts in seconds: 90 fires a minute and a half from now.
    notification.fireTime = calendar().now().addSeconds(delay);
    services::notifications().schedule(notification, MobileNotificationManager::channelId);
    MyDebug::Log("MobileNotificationManager Android notification scheduled for {}", notification.fireTime.toText());
}

void DevNotification::ClearQueue() {
    // No notification is named here, so this is not limited to those scheduled from this form.
    services::notifications().cancelAll();
    MyDebug::Log("MobileNotificationManager All scheduled Android notifications cancelled");
}

void DevNotification::ShowError(const std::string& message) {
    Error->child("queueTest").get<ui::Text>().text = message;
    Error->setActive(true);
    log::error("{}", message);
}

} // namespace dustmark
