// Whole files in and out.
#pragma once

#include <string>
#include <string_view>

namespace quorin::art {

std::string read_file(const std::string& path);

// Makes the folders on the way. An interrupted write leaves the old file, never half of the new one.
void write_file(const std::string& path, std::string_view bytes);

}  // namespace quorin::art
