// Text on the admin tool's pages is shown literally, never read as markup.
#include "tools/admin/html_text.h"

#include <gtest/gtest.h>

TEST(HtmlEscaped, MarkupCharactersBecomeEntities)
{
    EXPECT_EQ(HtmlEscaped("<b>Tom & \"Jerry\"</b> O'Brien"),
              "&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt; O&#39;Brien");
    EXPECT_EQ(HtmlEscaped("a\x01" "b\tc\x7F"), "a?b?c?");
    EXPECT_EQ(HtmlEscaped("Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"), "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m");
    EXPECT_EQ(HtmlEscaped("&amp;"), "&amp;amp;");
}
