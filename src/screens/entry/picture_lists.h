// The lists that guide the downloader: which pictures there are, and in which versions.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::entry {

// By the picture's key, which is its folder, a slash and its name.
using Versions = std::map<std::string, std::string>;

bool is_picture(std::string_view name);

// The keys of a listing in which a line "./folder:" is followed by that folder's files. A picture whose key
// would lead out of the pictures' folder is left out.
std::vector<std::string> parse_pictures(std::string_view listing);

// Each line is a key, a space and a version.
Versions parse_versions(std::string_view lines);
std::string format_versions(const Versions& versions);

// Whole numbers compare as numbers, anything else as text.
bool is_older(std::string_view version, std::string_view other);

}  // namespace quorin::entry
