// Font and width state of the report's pen, and texts that end their line.
#include "report/ReportPen.h"

namespace zarvel {

// Keeps the font and draw width in the pen and forwards each change, so both agree until something
// draws on the surface directly; Reapply then restores them.
void ReportPen::SetFont(const FontSpec& font)
{
    font_ = font;
    surface_.SetFont(font_);
}

void ReportPen::SetFont(const std::string& name, double size, bool bold, bool italic)
{
    // Starting from the current font keeps what the parameters do not cover, such as underline.
    FontSpec font = font_;
    font.name = name;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    SetFont(font);
}

void ReportPen::SetBold(bool on)
{
    font_.bold = on;
    surface_.SetFont(font_);
}

void ReportPen::SetItalic(bool on)
{
    font_.italic = on;
    surface_.SetFont(font_);
}

void ReportPen::SetUnderline(bool on)
{
    font_.underline = on;
    surface_.SetFont(font_);
}

void ReportPen::SetSize(double size)
{
    font_.size = size;
    surface_.SetFont(font_);
}

void ReportPen::SetDrawWidth(int dots)
{
    drawWidth_ = dots;
    surface_.SetDrawWidth(dots);
}

void ReportPen::Reapply()
{
    surface_.SetFont(font_);
    surface_.SetDrawWidth(drawWidth_);
    surface_.SetForeColor(ColorBlack);
}

void ReportPen::PrintLine(const std::string& text)
{
    // Read before printing, which moves the current point. As y grows upward, the next line lies
    // lower: from 261 with a 3 mm line height to 258.
    const double y = CurrentY();
    surface_.Print(text);
    surface_.SetCurrentPoint(0.0, y - LineHeight());
}

void ReportPen::PrintAt(double x, double y, const std::string& text)
{
    MoveTo(x, y);
    PrintLine(text);
}

void ReportPen::PrintOn(double x, double y, const std::string& text)
{
    MoveTo(x, y);
    Print(text);
}

void ReportPen::PrintRight(double edge, double y, const std::string& text)
{
    // The width is measured in the current font, so set the font first.
    PrintAt(edge - TextWidth(text), y, text);
}

} // namespace zarvel
