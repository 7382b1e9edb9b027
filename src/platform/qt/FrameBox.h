#pragma once

// A framed group of controls in the classic look: an etched rectangle whose top line runs through
// the middle of the caption, with the caption written on it. Every window of the program uses it.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace zarvel {

// The frame paints itself the same way in every Qt style. Children are placed with setGeometry in
// the frame's outer coordinates (0, 0 is the outer top-left corner of the frame, above the line),
// as the windows' layouts in twips assume; the frame never moves or resizes its children.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameBox(const QString& title = {}, QWidget* parent = nullptr);

    // The caption as the window's design text: "Dimension && Weight" shows "Dimension & Weight".
    QString title() const { return title_; }
    void setTitle(const QString& title);

    // Where the frame draws, in its own pixels: the y of the top line, the caption's rectangle
    // (empty for no caption) and the rectangle of the four lines. A child that overlaps the caption
    // rectangle or crosses a line is drawn over them. A caption wider than the frame's top line is
    // written in a smaller font, a quarter point at a time down to 6 pt, so that it ends inside
    // the frame.
    int TopLineY() const;
    QRect CaptionRect() const;
    QRect LineRect() const;
    QFont CaptionFont() const;

    // The caption's own colour (the controls inside keep theirs); without one the caption is
    // written in the window-text colour. A disabled frame writes it greyed.
    void SetCaptionColor(const QColor& color);

    // A control that stands on the top line on purpose (an option in the caption's row): the top
    // line is left out behind it, as though the control covered it.
    void PlaceOnTopLine(QWidget* child);
    bool IsOnTopLine(const QWidget* child) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TextMetrics {
        bool valid = false;
        QFont font;
        int width = -1;
        QString shown;
        int line = 0;  // pixels of one line of the frame's font
        QFont caption; // the caption's font, made smaller where the caption would not fit
    };
    const TextMetrics& Metrics() const;
    QFont FittedCaptionFont(int line) const;

    mutable TextMetrics metrics_;
    QString title_;
    QColor captionColor_;
    QString shown_;  // the caption as drawn
    std::vector<QPointer<QWidget>> onTopLine_;
};

} // namespace zarvel
