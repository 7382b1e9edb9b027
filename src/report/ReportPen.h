// The report's pen on the printer's surface: the surface state that every block inherits from the
// one before it (font, draw width), texts placed by their top-left corner that end their line,
// right-aligned values, and black rules in the current width.
#pragma once

#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// What the report draws through. A text that ends its line moves the current point one line of
// the current font down and back to x = 0, as a printer's text output does; the blocks of the
// report rely on that (the driver continues from the current y). The pen keeps the font and the
// draw width, so that a block can print in the font the previous block left, and passes every
// change on to the surface.
class ReportPen {
public:
    explicit ReportPen(DrawingSurface& surface) : surface_(surface) {}

    DrawingSurface& Surface() { return surface_; }

    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font);
    void SetFont(const std::string& name, double size, bool bold = false, bool italic = false);
    void SetBold(bool on);
    void SetItalic(bool on);
    void SetUnderline(bool on);
    void SetSize(double size);

    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int dots);
    // Applies the pen's state to the surface again, after a drawing that set its own.
    void Reapply();

    double CurrentX() const { return surface_.CurrentPoint().x; }
    double CurrentY() const { return surface_.CurrentPoint().y; }
    void MoveTo(double x, double y) { surface_.SetCurrentPoint(x, y); }

    // The text at the current point, ending its line.
    void PrintLine(const std::string& text);
    // The text at the current point; the current point moves to its end.
    void Print(const std::string& text) { surface_.Print(text); }
    // The text at (x, y), ending its line.
    void PrintAt(double x, double y, const std::string& text);
    // The text at (x, y), staying on the line.
    void PrintOn(double x, double y, const std::string& text);
    // The text ending at `edge` on the line y (measured in the current font), ending its line.
    void PrintRight(double edge, double y, const std::string& text);

    double TextWidth(const std::string& text) const { return surface_.TextWidth(text); }
    double LineHeight() const { return surface_.TextHeight("Ag"); }

    // A black line in the current width; the current point moves to its end.
    void Line(double x1, double y1, double x2, double y2) { surface_.Line(x1, y1, x2, y2, ColorBlack); }

private:
    DrawingSurface& surface_;
    FontSpec font_;
    int drawWidth_ = 1;
};

} // namespace zarvel
