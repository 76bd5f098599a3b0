#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vorl {

using Bytes = std::vector<std::uint8_t>;

template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T>;

/// Writes records as they lie in memory: assets are baked on the machine that reads them.
class ByteWriter {
public:
    template <PlainRecord T>
    void Write(const T& record) {
        Append(&record, sizeof record);
    }

    /// A vector or a string, after its length.
    template <class List>
    void WriteList(const List& list) {
        Write(static_cast<std::uint32_t>(list.size()));
        Append(list.data(), list.size() * sizeof(typename List::value_type));
    }

    void Append(const void* data, std::size_t size) {
        if (size == 0) return;
        bytes.resize(bytes.size() + size);
        std::memcpy(&bytes[bytes.size() - size], data, size);
    }

    Bytes bytes;
};

/// Reads what a `ByteWriter` wrote, and throws rather than pass the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    template <PlainRecord T>
    T Read() {
        T record;
        std::memcpy(&record, Take(sizeof record).data(), sizeof record);
        return record;
    }

    template <class List>
    List ReadList() {
        return ReadItems<List>(Read<std::uint32_t>());
    }

    template <class List>
    List ReadItems(std::size_t count) {
        const auto source = Take(count * sizeof(typename List::value_type));
        List list;
        list.resize(count);
        if (count > 0) std::memcpy(list.data(), source.data(), source.size());
        return list;
    }

private:
    std::span<const std::uint8_t> Take(std::size_t size) {
        if (size > rest_.size()) throw std::runtime_error("the file is cut short");
        const auto taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    std::span<const std::uint8_t> rest_;
};

}  // namespace vorl
