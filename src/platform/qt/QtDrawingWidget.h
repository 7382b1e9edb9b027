// A picture box widget that keeps its drawing in a back buffer of its own size and reports clicks.
#pragma once

#include "platform/qt/QtImageSurface.h"

#include <QWidget>

namespace zarvel {

// A picture box: a widget that keeps its drawing in a back buffer of its own size and shows it.
// The buffer has the screen's device pixels (sharp where the device pixel ratio is above 1) and
// writes texts at the widget's logical dpi. Its user scale is set with SetScale and kept when the
// widget is resized; a resize, or a new pixel ratio or dpi at the next drawing, clears the picture.
class QtDrawingWidget : public QWidget, public QtImageSurface {
    Q_OBJECT
public:
    explicit QtDrawingWidget(QWidget* parent = nullptr);
    ~QtDrawingWidget() override;
    QtDrawingWidget(const QtDrawingWidget&) = delete;
    QtDrawingWidget& operator=(const QtDrawingWidget&) = delete;

    // The picture's size is the widget's, also before the widget is first shown.
    double PixelWidth() const override { return width(); }
    double PixelHeight() const override { return height(); }

    // A picture drawn again starts here: the screen's pixel ratio and dpi are asked for anew.
    void Clear() override;

signals:
    void clicked();

protected:
    void BeforeDrawing() override;
    // Whether the buffer matches the widget's size, device pixel ratio and logical dpi.
    bool BufferFits() const;
    // One repaint for any number of drawing operations: the widget is marked for a repaint at the
    // first change after it was last painted.
    void Changed() override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The pictures on the screen whose drawings wait to be drawn are drawn at once, each on a
    // thread of its own, when the first of them is painted: a recalculation redraws several large
    // pictures, and each is drawn on its own image.
    static void DrawShownPictures();
    // The widget's device pixel ratio and logical dpi, asked of the screen once after every event
    // of the widget and every Clear (the screen can change only through an event), not at each of
    // the thousands of drawing operations of a picture.
    void KnowScreen() const;
    mutable bool screenKnown_ = false;
    mutable double screenRatio_ = 1.0;
    mutable int screenDpi_ = 96;
    bool repaintPending_ = false;
};

} // namespace zarvel
