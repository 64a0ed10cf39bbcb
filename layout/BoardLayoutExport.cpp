// Writes the board's layout for the scripts: `sh` gives variables for the
// shell, `json` an object for Python. The build runs it into board-layout.sh
// and board-layout.json at the top of the build tree.
#include <cstdio>
#include <cstring>

#include "BoardLayout.h"

namespace {

using BoardLayout::Box;

void shellBox(const char *name, const Box &box)
{
    std::printf("%s_LEFT=%d\n%s_TOP=%d\n%s_WIDTH=%d\n%s_HEIGHT=%d\n", name, box.left, name, box.top, name,
                box.width, name, box.height);
}

void writeShell()
{
    using namespace BoardLayout;
    std::printf("# Written by the build from layout/BoardLayout.h.\n");
    std::printf("BOARD_OUTER_WIDTH=%d\nBOARD_OUTER_HEIGHT=%d\n", OuterWidth, OuterHeight);
    shellBox("PICTURE", Picture);
    // Dot n is at index n; index 0 is unused.
    std::printf("DOT_LEFT=(0");
    for (const Box &dot : Dots)
        std::printf(" %d", dot.left);
    std::printf(")\nDOT_TOP=(0");
    for (const Box &dot : Dots)
        std::printf(" %d", dot.top);
    std::printf(")\nDOT_SIZE=%d\n", Dots[0].width);
    std::printf("WORD_COLUMN_LEFT=%d\nWORD_COLUMN_STEP=%d\nWORD_COLUMN_OFFSET=%d\n", WordColumnLeft, WordColumnStep,
                WordColumnOffset);
    std::printf("BANNER_LEFT=%d\nBANNER_TOP=%d\n", BannerLeft, BannerTop);
    shellBox("SCORE", ScoreButton);
    shellBox("HELP_BUTTON", HelpButton);
}

void jsonBox(const char *name, const Box &box, const char *after)
{
    std::printf("  \"%s\": [%d, %d, %d, %d]%s\n", name, box.left, box.top, box.width, box.height, after);
}

void writeJson()
{
    using namespace BoardLayout;
    std::printf("{\n  \"outer_size\": [%d, %d],\n", OuterWidth, OuterHeight);
    jsonBox("picture", Picture, ",");
    std::printf("  \"dots\": [");
    for (std::size_t i = 0; i < Dots.size(); ++i)
        std::printf("%s[%d, %d, %d, %d]", i ? ", " : "", Dots[i].left, Dots[i].top, Dots[i].width, Dots[i].height);
    std::printf("],\n  \"words\": [");
    for (std::size_t i = 0; i < WordCaptions.size(); ++i)
        std::printf("%s\"%s\"", i ? ", " : "", WordCaptions[i]); // no caption holds a quote
    std::printf("],\n  \"word_column\": {\"left\": %d, \"step\": %d, \"offset\": %d},\n", WordColumnLeft,
                WordColumnStep, WordColumnOffset);
    std::printf("  \"banner\": [%d, %d],\n", BannerLeft, BannerTop);
    jsonBox("score_button", ScoreButton, ",");
    jsonBox("help_button", HelpButton, "");
    std::printf("}\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "sh") == 0)
        writeShell();
    else if (argc == 2 && std::strcmp(argv[1], "json") == 0)
        writeJson();
    else {
        std::fprintf(stderr, "usage: %s sh|json\n", argv[0]);
        return 2;
    }
    return 0;
}
