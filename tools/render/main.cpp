#include "Gallery.h"
#include "RenderTool.h"
#include "controls/ControlSet.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QTextStream err(stderr);
    const auto parsed = ParseRenderArguments(args);
    if (const auto* problem = std::get_if<QString>(&parsed)) {
        err << "duzivir-render: " << *problem << "\n" << RenderUsage;
        return RenderExitUsage;
    }
    const RenderRequest& request = std::get<RenderRequest>(parsed);
    // Painting into a file needs no display; a picture of the gallery neither.
    if ((!request.gallery || !request.output.isEmpty()) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    // The program's own font substitutes, so the pictures show what the windows show.
    InstallFontSubstitutes();
    QApplication::setFont(DefaultLayoutFont());
    const ControlSetScope controlSet;
    QString message;
    const int status = request.gallery ? RunGallery(request, message) : RenderToPng(request, message);
    if (!message.isEmpty())
        err << "duzivir-render: " << message << "\n";
    return status;
}
