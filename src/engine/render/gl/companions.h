#pragma once

#include <map>
#include <memory>

namespace dustmark::gl {

/// Keeps a `Companion`, such as GL buffers, for each shared `Owner` for as long as that lives.
template <class Owner, class Companion>
class Companions {
public:
    /// Made from `arguments` on first use.
    template <class... Arguments>
    Companion& of(const std::shared_ptr<Owner>& owner, const Arguments&... arguments) {
        return _all.try_emplace(owner, arguments...).first->second;
    }

    void dropOrphans() {
        std::erase_if(_all, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<Owner>, Companion, std::owner_less<>> _all;
};

} // namespace dustmark::gl
