/*
 * Converts a colour to the text QCOMPARE shows.
 */
#include "ColorPrinting.h"

#include <QByteArray>

char* toString(const TColor& color) {
    // qstrdup allocates with new[], and QTest releases the string with delete[] after printing it.
    return qstrdup(ColorName(color).toUtf8().constData());
}
