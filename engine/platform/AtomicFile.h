#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `contents` so that a crash at any moment leaves either the old file or
// the new one, never a torn mix: a temporary file in the same folder is written and synced,
// renamed over the old file, and the folder is synced so the rename itself survives.
// Returns a one-line reason when the file could not be written; the old file is then untouched.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Called after the temporary file is synced and before the rename. Tests put a crash here.
void SetAtomicWriteBeforeRenameHook(std::function<void()> hook);

}  // namespace engine
