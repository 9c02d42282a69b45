/*
 * Exercises RenderControls2, which builds controls by class name and drives them with text. Create
 * makes a widget of a listed class, and ApplyState puts a control into a named state. SetProperty
 * sets a published property, a dotted sub-setting, an enumerator, a colour name or a picture file
 * from a string. Render takes a control's picture and Gallery returns titled pictures. ApplyState
 * and SetProperty report failure by returning false, and the tests expect the error argument to be
 * filled exactly when they do.
 */
#include "RenderControls2.h"

#include "ColorPrinting.h"
#include "WidgetPictures.h"
#include "controls/ColorButton.h"
#include "controls/dxfCheckBox.h"
#include "controls/dxfLabel.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

class RenderControls2Test : public QObject {
    Q_OBJECT

private slots:
    // Every name in ClassNames must create a widget whose meta-object class name is that same
    // name. A control class outside the list, here the timer, gives null.
    void CreatesItsFourClassesOnly() {
        for (const QString& className : RenderControls2::ClassNames()) {
            const std::unique_ptr<QWidget> control(RenderControls2::Create(className));
            QVERIFY(control);
            QCOMPARE(QString(control->metaObject()->className()), className);
        }
        QCOMPARE(RenderControls2::Create("TdxfTimer"), nullptr);
    }

    void States_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("applies");
        // Each row gives the class, the state name, the value as text, and whether the state
        // applies.
        QTest::newRow("button pressed") << "TdxfColorButton"
                                        << "PressedLook"
                                        << "true" << true;
        QTest::newRow("button disabled") << "TdxfColorButton"
                                         << "Enabled"
                                         << "false" << true;
        QTest::newRow("check box disabled") << "TdxfCheckBox"
                                            << "Enabled"
                                            << "false" << true;
        QTest::newRow("label disabled") << "TdxfLabel"
                                        << "Enabled"
                                        << "false" << true;
        QTest::newRow("group box disabled") << "TdxfGroupBox"
                                            << "Enabled"
                                            << "false" << true;
        // The pressed look exists only on the colour button, so asking for it on a check box
        // fails.
        QTest::newRow("no pressed look on a box") << "TdxfCheckBox"
                                                  << "PressedLook"
                                                  << "true" << false;
        // Only "true" and "false" are accepted as state values.
        QTest::newRow("not a boolean") << "TdxfColorButton"
                                       << "Enabled"
                                       << "no" << false;
        QTest::newRow("unknown state") << "TdxfLabel"
                                       << "Hover"
                                       << "true" << false;
    }

    void States() {
        QFETCH(QString, className);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, applies);
        const std::unique_ptr<QWidget> control(RenderControls2::Create(className));
        QString error;
        QCOMPARE(RenderControls2::ApplyState(*control, name, value, error), applies);
        // The error text must be filled exactly when the state is refused.
        QCOMPARE(error.isEmpty(), applies);
        if (!applies)
            return;
        // PressedLook is the button's inner state, not a published property.
        if (auto* button = qobject_cast<TdxfColorButton*>(control.get()); button && name == "PressedLook")
            QVERIFY(button->PressedLook());
        else
            QCOMPARE(control->property(name.toUtf8().constData()).toBool(), value == "true");
    }

    void SetsPropertiesByName() {
        TdxfLabel label;
        QString error;
        // A dotted name reaches a setting of the label's Effect3D object. Numbers, enumerator
        // names such as dxfFun and colour names such as clNavy are parsed from their text.
        QVERIFY(RenderControls2::SetProperty(label, "Effect3D.Depth", "1", error));
        QCOMPARE(label.Effect3D()->Depth(), quint16(1));
        QVERIFY(RenderControls2::SetProperty(label, "Effect3D.Style", "dxfFun", error));
        QCOMPARE(label.Effect3D()->Style(), Tdxf3DEffect::dxfFun);
        QVERIFY(RenderControls2::SetProperty(label, "Style", "dxfLowered", error));
        QCOMPARE(label.Style(), TdxfLabel::dxfLowered);
        QVERIFY(RenderControls2::SetProperty(label, "FontColor", "clNavy", error));
        QCOMPARE(label.FontColor(), clNavy);

        TdxfColorButton button;
        // For the button's caption a bar splits the text into separate entries of the string list.
        QVERIFY(RenderControls2::SetProperty(button, "Caption", "Печать|отчёта", error));
        QCOMPARE(button.Caption(), (QStringList{"Печать", "отчёта"}));
        // The error string stays empty through all the successful calls above.
        QVERIFY(error.isEmpty());
    }

    void RefusesWhatDoesNotFit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // Each row fails in a different way: an unknown property, an unknown sub-object, an
        // unknown setting of a known sub-object, or a value that does not parse as a number,
        // enumerator, colour or readable picture file.
        QTest::newRow("no such property") << "Depth"
                                          << "1";
        QTest::newRow("no such settings object") << "Shadow.Depth"
                                                 << "1";
        QTest::newRow("no such setting") << "Effect3D.Width"
                                         << "1";
        QTest::newRow("not a number") << "PenWidth"
                                      << "wide";
        QTest::newRow("not an enumerator") << "Style"
                                           << "dxfShiny";
        QTest::newRow("not a colour") << "Color"
                                      << "clPink";
        QTest::newRow("no picture file") << "Glyph"
                                         << "/nonexistent/glyph.png";
    }

    void RefusesWhatDoesNotFit() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        TdxfLabel label;
        QString error;
        // Every refusal must also say why.
        QVERIFY(!RenderControls2::SetProperty(label, name, value, error));
        QVERIFY(!error.isEmpty());
    }

    void PicturePropertiesLoadFiles() {
        // The picture file lives in a temporary directory that is removed when the test ends.
        QTemporaryDir directory;
        QImage picture(12, 10, QImage::Format_RGB32);
        picture.fill(clRed.ToQColor());
        const QString file = directory.filePath("glyph.png");
        QVERIFY(picture.save(file));
        TdxfCheckBox box;
        QString error;
        // Both check-box pictures and the button glyph load the same 12 by 10 file. The sizes show
        // that the file was read and that no empty image was kept.
        QVERIFY(RenderControls2::SetProperty(box, "GlyphChecked", file, error));
        QVERIFY(RenderControls2::SetProperty(box, "GlyphUnChecked", file, error));
        QCOMPARE(box.GlyphChecked().size(), QSize(12, 10));
        QCOMPARE(box.GlyphUnChecked().size(), QSize(12, 10));
        TdxfColorButton button;
        QVERIFY(RenderControls2::SetProperty(button, "Glyph", file, error));
        QCOMPARE(button.Glyph().size(), QSize(12, 10));
    }

    void ButtonPictureHoldsThePixelsOutsideItsRegion() {
        TdxfColorButton button;
        button.resize(45, 45);
        const QImage picture = RenderControls2::Render(button);
        // The corner lies outside the button's region, yet the picture holds the face base colour
        // there, and the whole picture equals the normal face.
        QCOMPARE(picture.pixel(0, 0), TdxfColorButton::FaceBase(clWhite).ToQRgb());
        QCOMPARE(picture, button.NormalFace());
        // The region is back afterwards.
        QVERIFY(!button.mask().contains(QPoint(0, 0)));
        // On the 45-pixel button the centre stays inside the region and the corner outside it.
        QVERIFY(button.mask().contains(QPoint(22, 22)));
    }

    void GalleryShowsEveryLook() {
        const QList<RenderControls2::GalleryPicture> gallery = RenderControls2::Gallery();
        int checkBoxStyles = 0;
        for (const RenderControls2::GalleryPicture& entry : gallery) {
            // Each entry must have a picture, and it must not be one flat colour: fewer of its
            // pixels may match the corner's colour than the picture holds.
            QVERIFY2(!entry.picture.isNull(), qPrintable(entry.title));
            const QRgb corner = entry.picture.pixel(0, 0);
            QVERIFY2(
                PixelsOf(entry.picture, TColor::FromRgb(qRed(corner), qGreen(corner), qBlue(corner))).size() <
                    entry.picture.width() * entry.picture.height(),
                qPrintable(entry.title + " is blank"));
            if (entry.title.startsWith("check box style "))
                ++checkBoxStyles;
        }
        // The gallery must hold exactly 14 * 4 titles that start with the check-box style prefix.
        QCOMPARE(checkBoxStyles, 14 * 4);
    }
};

// QTEST_MAIN builds the application and runs each private slot once per row of its _data slot.
QTEST_MAIN(RenderControls2Test)
#include "RenderControls2Test.moc"
