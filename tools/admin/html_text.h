// Text for the admin tool's HTML pages.
#pragma once

#include <string>

// `text` as HTML shows it literally: & < > " and ' as entities, control characters as "?".
std::string HtmlEscaped(const std::string& text);
