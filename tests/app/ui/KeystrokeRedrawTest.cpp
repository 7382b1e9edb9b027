// Offscreen guard of the main window's redraw after a typed span length on the largest beam (five
// spans, full load windows, pattern loading, IPE 600 with lateral-torsional buckling): every picture
// and the window as repainted piece by piece must be pixel for pixel what a full repaint shows and
// what the program showed before its redraw path was made faster.
#include "app/ui/StartedProgram.h"
#include "app/testing/LargestBeam.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/ui/UserInput.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace zarvel {
namespace {

using testing::PressKey;
using testing::TypeText;

// The first 16 hex digits of the MD5 of an image's pixels as 0xFFRRGGBB, row by row.
std::string PixelHash(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < rgb.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    return hash.result().toHex().left(16).toStdString();
}

// The pictures of the main window by name, and the window as its backing store holds it.
using Snapshot = std::map<std::string, std::string>;

struct LargestBeam : StartedProgram {
    LargestBeam() : StartedProgram(Unmade{}, Resolution::Platform)
    {
        StartUpModel();
        testing::MakeLargestBeam(*model);
        MakeWindow();
        Start();
    }

    void TypeFirstSpan(const QString& length)
    {
        auto* box = Find<QLineEdit>("Txtfelt_0");
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        TypeText(box, length);
        PressKey(box, Qt::Key_Return);
        QApplication::processEvents();
    }

    // Every picture's image, and the window as repainted so far, which must equal a full repaint.
    Snapshot Take() const
    {
        Snapshot shot;
        for (QtDrawingWidget* picture : form->findChildren<QtDrawingWidget*>())
            shot[picture->objectName().toStdString()] = PixelHash(picture->Image());
        const QImage stored = form->screen()->grabWindow(form->winId()).toImage();
        const QImage full = form->grab().toImage();
        EXPECT_EQ(stored.size(), full.size());
        EXPECT_EQ(PixelHash(stored), PixelHash(full)) << "the repainted pieces differ from a full repaint";
        shot["window"] = PixelHash(stored);
        return shot;
    }
};

std::string Listing(const Snapshot& shot)
{
    std::string text;
    for (const auto& [name, hash] : shot) text += "{\"" + name + "\", \"" + hash + "\"},\n";
    return text;
}

// The pictures after "6.5" and after "6" again in the first span box, as the program drew them
// before its redraw path was made faster: made with that code by this test (Listing), at 96 dpi
// with one device pixel to a logical pixel, on Qt's offscreen platform with the Liberation fonts.
const Snapshot ReferenceAfterLonger{
    {"Pic_loadings", "f2300feafa34459e"},
    {"Pic_loadlevel1", "b1f1278f4adb19d8"},
    {"Pic_loadlevel2", "279fe0eef93a005f"},
    {"Pic_loadlevel3", "0059eb78f8a04568"},
    {"Pic_loadlevel4", "bf2c0b6ccb045ec3"},
    {"Picantfelt", "aa1f7860938d54bb"},
    {"Picbuck", "e66ac3e0866aab9e"},
    {"Picdisp", "14fff0452daeaecb"},
    {"Picegenlast", "b1ee4070e31153f1"},
    {"Picfelt", "7f716bec1ad842ff"},
    {"Picmaterial", "ae576be4463eb59e"},
    {"Picnyttelast", "b5c949be76118dc0"},
    {"Picnyttelast_2", "c1339743684d4650"},
    {"Picresult", "f492215fc1a0dc20"},
    {"Picture1", "a54f0041a9e15b05"},
    {"window", "f453c7c80c0a12c0"},
};
const Snapshot ReferenceAfterShorter{
    {"Pic_loadings", "f2300feafa34459e"},
    {"Pic_loadlevel1", "b1f1278f4adb19d8"},
    {"Pic_loadlevel2", "279fe0eef93a005f"},
    {"Pic_loadlevel3", "0059eb78f8a04568"},
    {"Pic_loadlevel4", "bf2c0b6ccb045ec3"},
    {"Picantfelt", "aa1f7860938d54bb"},
    {"Picbuck", "0cd242288962ec47"},
    {"Picdisp", "534febfc4ff51df4"},
    {"Picegenlast", "16c20e495463c928"},
    {"Picfelt", "3633a68cb3ce6a86"},
    {"Picmaterial", "ae576be4463eb59e"},
    {"Picnyttelast", "bcee49275e6cb826"},
    {"Picnyttelast_2", "60579644a908d73f"},
    {"Picresult", "051355528ec25a58"},
    {"Picture1", "a54f0041a9e15b05"},
    {"window", "90f18dda277b1302"},
};

TEST(KeystrokeRedraw, PicturesAndWindowAsBeforeAfterTypedSpanLengths)
{
    QApplication::setCursorFlashTime(0); // the caret of the focused box stays drawn
    LargestBeam beam;
    ASSERT_TRUE(beam.model->appState.ResultsValid) << beam.messages.messages.size() << " messages";
    const bool referenceScreen = beam.form->logicalDpiY() == 96 && beam.form->devicePixelRatioF() == 1.0;

    beam.TypeFirstSpan("6.5");
    const Snapshot longer = beam.Take();
    // ZARVEL_SCREENSHOTS=<folder> saves the window after the typed length, to be looked at.
    if (const char* folder = std::getenv("ZARVEL_SCREENSHOTS")) {
        beam.form->grab().save(QString::fromLocal8Bit(folder) + "/keystroke-6.5.png");
    }
    beam.TypeFirstSpan("6");
    const Snapshot shorter = beam.Take();
    EXPECT_NE(longer.at("Picresult"), shorter.at("Picresult")) << "the envelopes follow the span length";
    // The same length once more changes nothing that is shown.
    beam.TypeFirstSpan("6");
    EXPECT_EQ(beam.Take(), shorter);

    if (referenceScreen) {
        EXPECT_EQ(longer, ReferenceAfterLonger) << Listing(longer);
        EXPECT_EQ(shorter, ReferenceAfterShorter) << Listing(shorter);
    }
}

} // namespace
} // namespace zarvel
