/*
 * Stores a map as a plain list of pairs and offers lookups over it. The list is what Fields
 * describes; a sorted map is derived from it on demand and then kept. Lookups by value and the key
 * list go through that map, while the count and the index search read the list directly.
 */
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "framework/core/custom_debug.h"
#include "framework/core/fields.h"

namespace vorl {

template <class TKey, class TValue>
class SerializablePairBase {
public:
    virtual ~SerializablePairBase() = default;

    virtual const TKey& pairKey() const = 0;
    virtual void setPairKey(TKey key) = 0;
    virtual const TValue& pairValue() const = 0;
    virtual void setPairValue(TValue value) = 0;
};

template <class TKey, class TValue>
class SerializablePair : public SerializablePairBase<TKey, TValue> {
public:
    SerializablePair() = default;
    SerializablePair(TKey key, TValue value) : key_(std::move(key)), value_(std::move(value)) {}

    static constexpr auto Fields() {
        return std::tuple{Field("pairKey", &SerializablePair::key_),
                          Field("pairValue", &SerializablePair::value_)};
    }

    const TKey& pairKey() const override { return key_; }
    void setPairKey(TKey key) override { key_ = std::move(key); }
    const TValue& pairValue() const override { return value_; }
    void setPairValue(TValue value) override { value_ = std::move(value); }

private:
    TKey key_{};
    TValue value_{};
};

/// A map that is stored as a list of pairs. Of two pairs with one key the later counts.
template <class TPair, class TKey, class TValue>
class SerializableDictionary {
public:
    std::vector<TPair> pairData;

    static constexpr auto Fields() {
        return std::tuple{Field("pairData", &SerializableDictionary::pairData)};
    }

    /// Built on first use: later changes to the pairs do not reach it.
    const std::map<TKey, TValue>& cachedDictionary() const {
        if (cache_) return *cache_;
        cache_.emplace();
        for (const TPair& pair : pairData) {
            // insert_or_assign has already replaced the value when it reports false, so the error
            // is only logged: pairs (1, a) and (1, b) leave 1 mapped to b.
            if (!cache_->insert_or_assign(pair.pairKey(), pair.pairValue()).second) {
                CustomDebug::LogError("Duplicate keys in serializable dicitonary");
            }
        }
        return *cache_;
    }

    // Ascending and without duplicates, so the list can be shorter than count().
    std::vector<TKey> keys() const {
        std::vector<TKey> all;
        for (const auto& entry : cachedDictionary()) all.push_back(entry.first);
        return all;
    }
    /// Of pairs, duplicates included.
    int count() const { return static_cast<int>(pairData.size()); }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = cachedDictionary().find(key);
        // cache_ can be dereferenced only because cachedDictionary() on the line before has filled
        // it.
        return found == cache_->end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<int> TryGetIndexOfKey(const TKey& key) const {
        // Searching from the back follows the rule that the later pair counts: for keys 5, 7, 5
        // the key 5 gives index 2. It reads the list, so unlike TryGetValue it sees pairs added
        // after the cache was built.
        for (int index = count() - 1; index >= 0; --index) {
            if (pairData[index].pairKey() == key) return index;
        }
        return std::nullopt;
    }

private:
    mutable std::optional<std::map<TKey, TValue>> cache_;
};

}  // namespace vorl
