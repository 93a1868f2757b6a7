#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"

namespace Korvane {

// How one saved type becomes bytes and back; specialised for each saved type.
template <class T>
struct SaveFormat;

template <class T>
concept SavedType = std::default_initializable<T> && requires(const T& data, std::span<const std::uint8_t> bytes) {
    { SaveFormat<T>::Encode(data) } -> std::convertible_to<std::vector<std::uint8_t>>;
    { SaveFormat<T>::Decode(bytes) } -> std::convertible_to<std::optional<T>>;
};

// Keeps one object in a file of the data folder. The name is appended to the folder as it is
// and starts with "/".
template <SavedType T>
class SaveControllerAbstract {
public:
    // Replaces the file as a whole: a crash while saving leaves the old file or the new one,
    // never a damaged one. Gives the reason when the file could not be written.
    std::optional<std::string> Save(const T& data, std::string_view filename) const {
        const auto bytes = SaveFormat<T>::Encode(data);
        const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return engine::WriteFileAtomically(FullPath(filename), contents);
    }

    // A missing, damaged or foreign file gives a new, empty object.
    T Load(std::string_view filename) const {
        std::ifstream in(FullPath(filename), std::ios::binary);
        if (!in) return T{};
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return T{};
        return SaveFormat<T>::Decode(bytes).value_or(T{});
    }

    bool HasSaveFile(std::string_view filename) const {
        std::error_code error;
        return std::filesystem::exists(FullPath(filename), error);
    }

    void DeleteSaveFile(std::string_view filename) const {
        std::error_code error;
        std::filesystem::remove(FullPath(filename), error);
    }

    // Overwrites the file with a new, empty object and gives that object.
    T DeleteProgress(std::string_view filename) const {
        T data{};
        Save(data, filename);
        return data;
    }

    static std::filesystem::path FullPath(std::string_view filename) {
        return engine::Application::persistentDataPath().string() + std::string(filename);
    }
};

}  // namespace Korvane
