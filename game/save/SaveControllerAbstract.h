#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"

namespace Korvane {

// How one saved type becomes bytes and back; specialised for each saved type. kMaxFileBytes is
// the largest file the type's reader is given.
template <class T>
struct SaveFormat;

template <class T>
concept SavedType = std::default_initializable<T> && requires(const T& data, std::span<const std::uint8_t> bytes,
                                                              std::string* reason) {
    { SaveFormat<T>::Encode(data) } -> std::convertible_to<std::vector<std::uint8_t>>;
    { SaveFormat<T>::Decode(bytes, reason) } -> std::convertible_to<std::optional<T>>;
    { SaveFormat<T>::kMaxFileBytes } -> std::convertible_to<std::size_t>;
};

// Keeps one object in a file of the data folder. The name is appended to the folder as it is
// and starts with "/".
template <SavedType T>
class SaveControllerAbstract {
public:
    // Why a decoded object is not to be trusted, or none.
    using Check = std::function<std::optional<std::string>(const T&)>;

    // What reading a file gave: the object, or why there is none. Neither: there is no file.
    struct Reading {
        std::optional<T> data;
        std::optional<std::string> refusal;
        bool unreadable = false;  // the disk would not give the bytes: no sign of damage
    };

    // Replaces the file as a whole: a crash while saving leaves the old file or the new one,
    // never a damaged one. Gives the reason when the file could not be written.
    [[nodiscard]] std::optional<std::string> Save(const T& data, std::string_view filename) const {
        return engine::CommitFiles({Change(data, filename)});
    }

    // The file's new state, for committing together with other files.
    engine::FileChange Change(const T& data, std::string_view filename) const {
        const auto bytes = SaveFormat<T>::Encode(data);
        return {FullPath(filename), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())};
    }

    static engine::FileChange Removal(std::string_view filename) { return {FullPath(filename), std::nullopt}; }

    // Reads only a regular file of a sane size, decodes it and checks it.
    static Reading Read(const std::filesystem::path& path, const Check& check = {}) {
        const auto file = engine::ReadDataFile(path, SaveFormat<T>::kMaxFileBytes);
        if (file.status == engine::DataFileRead::Status::Missing) return {};
        if (file.status == engine::DataFileRead::Status::Refused) return {std::nullopt, file.reason};
        if (file.status == engine::DataFileRead::Status::Unreadable) return {std::nullopt, file.reason, true};
        std::string reason;
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
        auto data = SaveFormat<T>::Decode(bytes, &reason);
        if (!data) return {std::nullopt, "is damaged (" + reason + ")"};
        if (check) {
            if (auto refusal = check(*data)) return {std::nullopt, "is refused (" + *refusal + ")"};
        }
        return {std::move(data), std::nullopt};
    }

    // A missing file gives a new, empty object. So does a file that is damaged or refused by
    // `check`: it is kept aside, never overwritten, and one log line says why. One the disk would
    // not give is left where it is and not saved over this run.
    T Load(std::string_view filename, const Check& check = {}) const {
        const auto path = FullPath(filename);
        Reading reading = Read(path, check);
        const std::string name = engine::Printable(path.string());
        if (reading.unreadable) {
            engine::KeepUntouched(path);
            engine::Log::Warning(name + " " + engine::Printable(*reading.refusal) +
                                 "; it is left as it is and not saved over this run; starting with an empty board");
        } else if (reading.refusal) {
            engine::Log::Warning(name + " " + engine::Printable(*reading.refusal) + "; " + engine::KeepAside(path) +
                                 "; starting with an empty board");
        }
        return reading.data.value_or(T{});
    }

    bool HasSaveFile(std::string_view filename) const {
        std::error_code error;
        return std::filesystem::symlink_status(FullPath(filename), error).type() != std::filesystem::file_type::not_found;
    }

    [[nodiscard]] std::optional<std::string> DeleteSaveFile(std::string_view filename) const {
        return engine::CommitFiles({Removal(filename)});
    }

    // Overwrites the file with a new, empty object and gives that object; none when the file could
    // not be written (the old one then stays whole and one log line says why).
    [[nodiscard]] std::optional<T> DeleteProgress(std::string_view filename) const {
        T data{};
        if (auto error = Save(data, filename)) {
            engine::Log::Warning(FullPath(filename).string() + ": the progress could not be deleted: " + *error);
            return std::nullopt;
        }
        return data;
    }

    static std::filesystem::path FullPath(std::string_view filename) {
        return engine::Application::persistentDataPath().string() + std::string(filename);
    }
};

}  // namespace Korvane
