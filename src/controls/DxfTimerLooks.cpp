// The revolving drum and the hourglass looks of TdxfTimer.
#include "DxfTimer.h"
#include "GdiCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

void TdxfTimer::PaintDrum(GdiCanvas& canvas, const QRect& r, const QString& text) {
    const int width = r.width(), height = r.height();
    if (height <= 0)
        return; // the shading and the curve divide by the height
    const TColor color = Color();
    const TColor light = BlendColor(color, clWhite, 2, 3);
    const TColor dark = BlendColor(color, clBlack, 1, 2);

    // The flat drum: a shaded background and one cell per character, each rolling from its previous
    // character to its new one by DrumStep tenths.
    if (width > 0 && drumStrip_.size() != QSize(width, height))
        drumStrip_ = QImage(width, height, QImage::Format_RGB32);
    if (width > 0) {
        GdiCanvas strip(drumStrip_);
        for (int y = 0; y < height; ++y)
            strip.FillRect(QRect(0, y, width, 1), BlendColor(light, dark, y, height));
        strip.SetFont(canvas.Font(), FontColor());
        strip.SetBrushClear();
        std::vector<TColor> leftEdgeShades, rightEdgeShades;
        for (int y = 0; y <= height; ++y) {
            leftEdgeShades.push_back(BlendColor(clWhite, color, y, height));
            rightEdgeShades.push_back(BlendColor(color, clBlack, y, height));
        }
        const int count = int(text.size());
        const int unit = height / 10;
        const int step = drumStep_;
        int x = 0;
        for (int i = 0; i < count; ++i) {
            const QString character = text.mid(i, 1);
            const QString previous = previousText_.mid(i, 1);
            const bool hadPrevious = i < previousText_.size();
            const int cellWidth = RoundHalfEven(double(width - x) / (count - i));
            const QRect cell = RectFromEdges(x, 0, x + cellWidth, height);
            const int tx = x + (cellWidth - strip.TextWidth(character)) / 2;
            const int ty = (height - strip.TextHeight(character)) / 2;
            if (cellWidth > 0) {
                if (hadPrevious && previous == character) {
                    strip.TextOut(tx, ty, character, cell);
                } else if (incrementStyle_ == isForward) {
                    // The new character comes down from above, pushing the old one down.
                    if (hadPrevious && step != DrumFrames)
                        strip.TextOut(tx, ty + unit * step, previous, cell);
                    strip.TextOut(tx, ty - unit * (DrumFrames - step), character, cell);
                } else {
                    // The new character comes up from below; the old one leaves s + 1 steps up.
                    strip.TextOut(tx, ty + unit * (DrumFrames - step), character, cell);
                    if (hadPrevious && step != DrumFrames)
                        strip.TextOut(tx, ty - unit * (step + 1), previous, cell);
                }
            }
            const int rightEdge = i == count - 1 ? width - 1 : x + cellWidth;
            for (int y = 0; y <= height; ++y) {
                strip.Pixel(x, y, leftEdgeShades[y]);
                strip.Pixel(rightEdge, y, rightEdgeShades[y]);
            }
            x += cellWidth + 1;
        }
    }

    // Curved onto r: the middle rows stand further left than the top and bottom ones, and the gap
    // this leaves at the right is filled with the dark shade.
    const int half = height / 2;
    const int topRadius = RoundHalfEven(std::sqrt(double(height) * height - double(half) * half));
    const int right = r.x() + width;
    canvas.SetPen(dark);
    for (int row = 0; row < height; ++row) {
        const int dy = row - half;
        const int radius = RoundHalfEven(std::sqrt(double(height) * height - double(dy) * dy));
        const int y = r.y() + row;
        if (width > 0)
            canvas.Draw(r.x() + topRadius - radius, y, drumStrip_, QRect(0, row, width, 1));
        canvas.Line(right + topRadius - radius, y, right, y);
    }
}

void TdxfTimer::PaintHourGlass(GdiCanvas& canvas, const QRect& area) const {
    const int W = area.width(), H = area.height(), E = EndSeconds();
    if (W <= 0 || H <= 0 || E <= 0)
        return;
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.translate(area.topLeft());

    const TColor frameLight = BlendColor(clWhite, borderColor_, 1, 4);
    const TColor frameDark = BlendColor(clBlack, borderColor_, 2, 4);
    const int c = H / 15, p = W / 15;

    // Posts.
    for (int i = 0; p > 0 && i <= p; ++i) {
        canvas.SetPen(BlendColor(frameLight, frameDark, i, p));
        canvas.Line(c + i, c, c + i, H - c);
        canvas.Line(W - c - p + i, c, W - c - p + i, H - c);
    }
    // Plates.
    for (int i = 0; i <= W; ++i) {
        canvas.SetPen(BlendColor(frameLight, frameDark, i, W));
        canvas.Line(i, 0, i, c);
        canvas.Line(i, H, i, H - c);
    }
    // Glass: the bulbs' walls, shaded from the left, narrowing to the neck.
    const int g = (H - 2 * c) / 5;
    const TColor grey = BlendColor(clWhite, clBlack, 1, 3);
    const int f = W - 2 * p - 4 * c;
    for (int i = 0; f > 0 && i <= f; ++i) {
        canvas.SetPen(BlendColor(clWhite, grey, i, f));
        const int x = p + 2 * c + i;
        const int neckX = W / 2 + RoundHalfEven(4.0 * i / f - 2);
        canvas.Line(x, c, x, c + 2 * g);
        canvas.Line(x, H - c, x, H - c - 2 * g);
        canvas.Line(x, c + 2 * g, neckX, H / 2 - 1);
        canvas.Line(x, H - c - 2 * g, neckX, H / 2 + 1);
    }
    // Neck.
    for (int i = 0; i <= 4; ++i) {
        canvas.SetPen(BlendColor(clWhite, grey, i, 4));
        canvas.Line(W / 2 + i - 2, H / 2 - 1, W / 2 + i - 2, H / 2 + 2);
    }

    // Sand, shaded from the left: the upper bulb empties as the count approaches the end.
    const int x0 = p + 2 * c + 1;
    const int t = W / 2 - x0;
    const int funnelTop = c + 2 * g - 1;
    const int v = (H / 2 - 2) - funnelTop;
    const int s = std::clamp(elapsedSeconds_, 0, E);
    const int b = RoundHalfEven(2.0 * g * s / E);
    // A sand pixel's shade spreads over 2t columns: without columns there is no sand to draw.
    if (t != 0) {
        const TColor sandLight = BlendColor(clWhite, clOlive, 1, 5);
        const auto sandRow = [&](int y, int from, int to) {
            for (int x = from; x <= to; ++x)
                canvas.Pixel(x, y, BlendColor(sandLight, clOlive, x - x0, 2 * t));
        };
        if (s < E) {
            const int level = H / 2 - 2 - RoundHalfEven(2.0 * g * (E - s) / E);
            for (int y = std::max(c, level); y <= funnelTop; ++y)
                sandRow(y, x0, W - x0 - 1);
            for (int y = std::max(funnelTop, level); v > 0 && y <= H / 2 - 2; ++y) {
                const int j = x0 + RoundHalfEven(double(y - funnelTop) * t / v);
                sandRow(y, j, W - j - 1);
            }
        }
        for (int y = H - c - 1; y > H - c - 1 - (b - v); --y)
            sandRow(y, x0, W - x0 - 1);
        for (int y = H - c - b + v - 1; v > 0 && y >= H - c - b; --y) {
            if (y >= H - c)
                continue;
            const int k = x0 + t - RoundHalfEven(double(t) * (y - (H - c - b)) / v);
            sandRow(y, k, W - k - 1);
        }
    }
    // The falling stream, only while the sand runs.
    if (running_ && s < E)
        for (int y = H / 2 - 2; y <= H - c - b; ++y)
            if (y % 2 == 0)
                canvas.Pixel(W / 2, y, clOlive);
    painter.restore();
}
