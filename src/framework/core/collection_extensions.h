#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/core/custom_debug.h"

namespace vorl {

/// Helpers for arrays. Nothing of the game includes this header: only its test does.
class ArrayExtention {
public:
    /// For handles and pointers. An empty one is in no array.
    template <class T>
    static bool ArrayContains(const std::vector<T>& array, const std::type_identity_t<T>& value) {
        return value && Contains(array, value);
    }

    /// For handles and pointers. An empty one in `list1` matches anything.
    template <class T>
    static bool ArrayEqual(const std::vector<T>& list1, const std::vector<T>& list2) {
        return std::ranges::equal(list1, list2,
                                  [](const T& a, const T& b) { return !a || a == b; });
    }

    /// What only `list1` holds, then what only `list2` holds.
    template <class T>
    static std::vector<T> Diff(const std::vector<T>& list1, const std::vector<T>& list2) {
        std::vector<T> result;
        const auto appendMissing = [&result](const auto& from, const auto& other) {
            std::ranges::copy_if(from, std::back_inserter(result),
                                 [&other](const T& value) { return !Contains(other, value); });
        };
        appendMissing(list1, list2);
        appendMissing(list2, list1);
        return result;
    }

    /// The array itself when its length will do, else a fresh one: the contents are not copied.
    template <class T>
    static std::vector<T> EnsureLength(std::vector<T> array, int desiredLength,
                                       bool ensureAtLeast) {
        const auto length = std::ssize(array);
        if (length == desiredLength || (ensureAtLeast && length > desiredLength)) return array;
        return std::vector<T>(desiredLength);
    }

    // An empty list gives the default value.
    template <class T>
    static T FirstObject(const std::vector<T>& list) {
        return list.empty() ? T() : list.front();
    }
    template <class T>
    static T LastObject(const std::vector<T>& list) {
        return list.empty() ? T() : list.back();
    }
    template <class T>
    static T RandomObject(const std::vector<T>& list) {
        return list.empty() ? T() : list[Random::Range(0, static_cast<int>(list.size()))];
    }

private:
    template <class T>
    static bool Contains(const std::vector<T>& list, const T& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
};

class ArrayHelper {
public:
    template <class T>
    static T& AddArrayElement(std::vector<T>& array, std::type_identity_t<T> elToAdd = T()) {
        return array.emplace_back(std::move(elToAdd));
    }

    /// An index outside the array changes nothing.
    template <class T>
    static void DeleteArrayElement(std::vector<T>& array, int index) {
        if (index >= 0 && index < std::ssize(array)) {
            array.erase(array.begin() + index);
        } else {
            CustomDebug::LogWarning(fmt::format("invalid index in DeleteArrayElement: {}", index));
        }
    }
};

/// A list as a queue. `Peek` and `Dequeue` throw `std::out_of_range` on an empty one.
class ListQueueExtension {
public:
    template <class T>
    static void Enqueue(std::vector<T>& list, std::type_identity_t<T> obj) {
        list.push_back(std::move(obj));
    }
    template <class T>
    static const T& Peek(const std::vector<T>& list) {
        return list.at(0);
    }
    template <class T>
    static T Dequeue(std::vector<T>& list) {
        T first = std::move(list.at(0));
        list.erase(list.begin());
        return first;
    }
};

}  // namespace vorl
