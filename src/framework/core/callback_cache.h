#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/core/delegate.h"

namespace vorl {

/// Callbacks that wait under a key for a result.
template <class T>
class CallbackCache {
public:
    using Callback = Delegate<T>;

    /// One that already waits under the key is not added again.
    void AddCallback(const std::string& key, Callback callback) {
        auto& waiting = callbacks_[key];
        if (std::ranges::find(waiting, callback) == waiting.end()) {
            waiting.push_back(std::move(callback));
        }
    }

    /// Calls and drops the key's callbacks; false when there are none. What they add under the key
    /// waits for the next call. If one throws, all of them stay.
    bool Call(const std::string& key, T arg) {
        auto due = callbacks_.extract(key);
        if (!due) return false;
        try {
            for (const Callback& callback : due.mapped()) callback(arg);
        } catch (...) {
            for (const Callback& callback : due.mapped()) AddCallback(due.key(), callback);
            throw;
        }
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks_.contains(key); }
    void RemoveAll(const std::string& key) { callbacks_.erase(key); }

private:
    std::map<std::string, std::vector<Callback>> callbacks_;
};

}  // namespace vorl
