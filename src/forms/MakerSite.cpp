/*
 * Returns the build-time maker address and asks the desktop to open it.
 */
#include "MakerSite.h"

#include <QDesktopServices>
#include <QUrl>

QString MakerAddress() {
    return QStringLiteral(DUZIVIR_MAKER_ADDRESS);
}

void OpenMakerSite() {
    QDesktopServices::openUrl(QUrl::fromUserInput(MakerAddress()));
}
