/*
 * Converts between the [Font] settings and a LOGFONT, with defaults for missing entries.
 */
#include "app/document/EditorFont.h"

LOGFONT ReadEditorFont(const TProfile& settings)
{
    return {.lfFaceName = settings.ReadString("Font", "Name", "Courier New"),
            .lfHeight = settings.ReadInteger("Font", "Size", -12),
            .lfWeight = settings.ReadBool("Font", "Bold", false) ? FW_BOLD : 0,
            .lfItalic = settings.ReadBool("Font", "Italic", false)};
}

void WriteEditorFont(TProfile& settings, const LOGFONT& font)
{
    settings.WriteString("Font", "Name", font.lfFaceName);
    settings.WriteInteger("Font", "Size", font.lfHeight);
    // The weight shrinks to a yes or no: 900 is saved as bold and read back as FW_BOLD, while 600
    // comes back as 0.
    settings.WriteBool("Font", "Bold", font.lfWeight >= FW_BOLD);
    settings.WriteBool("Font", "Italic", font.lfItalic);
}
