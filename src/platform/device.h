#pragma once

#include "platform/services.h"

#include <string>

namespace dustmark {

/// The device that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// One soft haptic impact.
    virtual void vibrate() = 0;
    virtual bool isOnline() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual std::string applicationId() const = 0;
    /// "1.0.0"
    virtual std::string applicationVersion() const = 0;
    /// The version as one growing number: 10203 for "1.2.3".
    int buildNumber() const;
    /// "de-DE"; empty when the system names none.
    virtual std::string cultureName() const = 0;

    /// The operating system's API level; 0 when it cannot be read.
    virtual int apiLevel() const = 0;
    virtual bool hasPermission(const std::string& permission) const = 0;
    virtual void requestPermission(const std::string& permission) = 0;
};

} // namespace dustmark
