/*
 * Defines a binary format without tags or names: values lie one after another, so a reader must
 * ask for the same types in the same order as the writer put them. Both classes choose at compile
 * time how to treat a type, and a record goes through its `fields`, which calls the archive again
 * for its members. Strings, lists and maps start with a 32-bit count.
 */
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>

#include "engine/formats/Pack.h"

namespace engine {

// Scalars are copied just as they lie in memory, with no byte swapping on either side.
static_assert(std::endian::native == std::endian::little, "baked files are little-endian");

template <typename T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Turns values into bytes. A record is written by its `fields(archive, record)`, which serves
/// `ArchiveReader` too, so that the two cannot drift apart.
class ArchiveWriter {
public:
    void operator()(auto&&... values) { (put(values), ...); }
    std::string& bytes() { return bytes_; }

private:
    template <typename T>
    void put(const T& value) {
        if constexpr (Scalar<T>) {
            bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            put(static_cast<std::uint32_t>(value.size()));
            bytes_ += value;
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            // Arrays and pairs have a length fixed by their type, so no count is written. This
            // test must come before the one for `size()`, which `std::array` has too.
            std::apply([this](auto&... items) { (*this)(items...); }, value);
        } else if constexpr (requires { value.size(); }) {
            put(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) put(item);
        } else {
            // `fields` takes its record by non-const reference because the reader fills it in; the
            // writer only reads through it.
            fields(*this, const_cast<T&>(value));
        }
    }

    std::string bytes_;
};

/// Reads what `ArchiveWriter` wrote. Lists grow item by item, so a false count cannot make it
/// allocate more than the bytes can fill.
class ArchiveReader {
public:
    // Keeps a view and copies nothing, so `bytes` must outlive the reader.
    explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }

private:
    template <typename T>
    void get(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            // Any byte but 0 reads as true; copying, say, a 2 straight into a `bool` would be
            // undefined behaviour.
            value = take(1)[0] != 0;
        } else if constexpr (Scalar<T>) {
            std::memcpy(&value, take(sizeof value).data(), sizeof value);
            if constexpr (std::is_floating_point_v<T>) {
                // Comparisons with a NaN are false, so one let through here would upset sorting
                // and range checks later on.
                if (!std::isfinite(value)) throw FormatError("it holds a bad number");
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = take(count());
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            std::apply([this](auto&... items) { (*this)(items...); }, value);
        } else {
            fields(*this, value);
        }
    }

    template <typename T>
    void get(std::vector<T>& list) {
        for (auto left = count(); left > 0; --left) get(list.emplace_back());
    }

    template <typename Key, typename T>
    void get(std::map<Key, T>& map) {
        // A map was written as a list of pairs, hence the key first and then its value.
        for (auto left = count(); left > 0; --left) {
            Key key{};
            get(key);
            get(map[key]);
        }
    }

    std::uint32_t count() {
        std::uint32_t value = 0;
        get(value);
        return value;
    }

    std::string_view take(size_t size) {
        if (size > rest_.size()) throw FormatError("it ends too early");
        const auto taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::string_view rest_;
};

}  // namespace engine
