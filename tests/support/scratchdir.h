// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary directory per test, and whole-file reads and writes for checking what lies on disk.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

namespace gyrell::testing {

// Makes a fresh directory when constructed and deletes it with all its contents when destroyed;
// the helpers resolve names against it, so files last only as long as the object.
class Scratchdir {
public:
    Scratchdir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gyrell-settings-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real name only after this call.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
    }
    ~Scratchdir() { std::filesystem::remove_all(dir_); }
    // A copy's destructor would delete the directory under the other object.
    Scratchdir(const Scratchdir&) = delete;
    Scratchdir& operator=(const Scratchdir&) = delete;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    // A missing file reads as an empty string, like an empty one; names() tells them apart.
    std::string read(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Lists the top level only, subdirectories included, sorted by the set.
    std::set<std::string> names() const
    {
        std::set<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            result.insert(entry.path().filename().string());
        return result;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace gyrell::testing
