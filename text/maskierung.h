// SPDX-License-Identifier: GPL-3.0-or-later
// Text inside markup and spreadsheet files: escaped and quoted in one way for every page, picture
// and table the program writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

// Text for HTML and XML content and attribute values: & < > " ' escaped.
std::string html_text(std::string_view s);

// A quoted CSS string (for content:) whose text ends neither the string nor a <style> element:
// " \ < and line breaks as CSS escapes.
std::string css_text(std::string_view s);

// A CSV field with ";" between fields: quoted, with "" for a quote, when it holds the separator,
// a quote or a line break, or begins with "#" (which a reader would take for a comment line).
std::string csv_feld(std::string_view s);
// One line of such fields, with its line end.
std::string csv_zeile(const std::vector<std::string>& felder);

}  // namespace vemdo
