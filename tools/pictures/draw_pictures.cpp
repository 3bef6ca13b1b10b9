// Draws every picture the windows show: the background tile, the application icon, the
// button glyphs, the help icon, the about banner and the tick. All of them are ours,
// drawn here with QPainter from shapes, a seeded noise field and the DejaVu fonts, so
// running this again gives the same pictures.
//
// Usage: draw_pictures OUTPUT_DIR

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

QString outputDir;

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void save(const QImage& image, const char* name)
{
    const QString path = outputDir + "/" + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// The greyed image a button shows while disabled: the picture's shape in light greys.
QImage greyed(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            const int level = 120 + qGray(line[x]) * 100 / 255;
            line[x] = qRgba(level, level, level, alpha);
        }
    }
    return image;
}

void saveWithGreyed(const QImage& image, const char* name, const char* greyedName)
{
    save(image, name);
    save(greyed(image), greyedName);
}

// A smooth random field that wraps at its edges, so the pictures made from it tile.
std::vector<double> wrappedNoise(int w, int h, unsigned seed, int radius, int passes)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<double> field(std::size_t(w) * h);
    for (double& v : field)
        v = uniform(random);
    std::vector<double> next(field.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += field[std::size_t(y) * w + (x + d + w) % w];
                next[std::size_t(y) * w + x] = sum / (2 * radius + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += next[std::size_t((y + d + h) % h) * w + x];
                field[std::size_t(y) * w + x] = sum / (2 * radius + 1);
            }
    }
    return field;
}

// Light-grey stucco: a relief lit from the top left, with fine grain on top.
QImage backgroundTile()
{
    const int w = 160, h = 120;
    const std::vector<double> relief = wrappedNoise(w, h, 1201, 2, 3);
    std::vector<double> slope(relief.size());
    double sumSquares = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double s = relief[std::size_t(y) * w + x] -
                             relief[std::size_t((y + 1) % h) * w + (x + 1) % w];
            slope[std::size_t(y) * w + x] = s;
            sumSquares += s * s;
        }
    const double deviation = std::sqrt(sumSquares / slope.size());
    std::mt19937 random(42);
    std::uniform_int_distribution<int> grain(-5, 5);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double lit = slope[std::size_t(y) * w + x] / deviation;
            const int level = std::clamp(int(std::lround(200 + 14 * lit)) + grain(random), 150, 245);
            image.setPixel(x, y, qRgb(level, level, level));
        }
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// A square chip package seen from above: pins on every side, a dot by pin 1.
void drawChip(QPainter& p, const QRectF& body, int pinsPerSide, const QString& marking)
{
    const double pinLength = body.width() * 0.16;
    const double step = body.width() / (pinsPerSide + 1);
    const double pinWidth = std::max(1.0, step * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 205));
    for (int i = 1; i <= pinsPerSide; ++i) {
        const double along = step * i - pinWidth / 2;
        p.drawRect(QRectF(body.left() + along, body.top() - pinLength, pinWidth, pinLength));
        p.drawRect(QRectF(body.left() + along, body.bottom(), pinWidth, pinLength));
        p.drawRect(QRectF(body.left() - pinLength, body.top() + along, pinLength, pinWidth));
        p.drawRect(QRectF(body.right(), body.top() + along, pinLength, pinWidth));
    }
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(80, 80, 88));
    shade.setColorAt(1, QColor(25, 25, 30));
    p.setBrush(shade);
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.drawRect(body);
    const double dot = body.width() * 0.14;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 160));
    p.drawEllipse(QRectF(body.left() + dot * 0.6, body.top() + dot * 0.6, dot, dot));
    if (!marking.isEmpty()) {
        QFont font("DejaVu Sans", -1, QFont::Bold);
        font.setPixelSize(std::max(6, int(body.height() * 0.28)));
        p.setFont(font);
        p.setPen(QColor(235, 235, 235));
        p.drawText(body, Qt::AlignCenter, marking);
    }
}

QImage chipPicture()
{
    QImage image = blank(40, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawChip(p, QRectF(7, 7, 26, 26), 6, "HC11");
    return image;
}

// A red arrow pointing down, its tip at (tipX, tipY).
void drawDownArrow(QPainter& p, double tipX, double tipY, double width, double length, QColor colour)
{
    QPainterPath arrow;
    const double head = width * 1.1;
    arrow.moveTo(tipX, tipY);
    arrow.lineTo(tipX - head, tipY - head);
    arrow.lineTo(tipX - width / 2, tipY - head);
    arrow.lineTo(tipX - width / 2, tipY - length);
    arrow.lineTo(tipX + width / 2, tipY - length);
    arrow.lineTo(tipX + width / 2, tipY - head);
    arrow.lineTo(tipX + head, tipY - head);
    arrow.closeSubpath();
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawPath(arrow);
}

QImage applicationIcon()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawChip(p, QRectF(6.5, 12.5, 19, 15), 4, "");
    drawDownArrow(p, 16, 21, 5, 20, QColor(230, 40, 30));
    return image;
}

QImage transferGlyph()
{
    QImage image = blank(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawChip(p, QRectF(3.5, 11.5, 13, 6), 4, "");
    drawDownArrow(p, 10, 12, 3, 11.5, QColor(220, 30, 30));
    return image;
}

QImage documentGlyph()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    QPolygon page({QPoint(2, 0), QPoint(9, 0), QPoint(13, 4), QPoint(13, 15), QPoint(2, 15)});
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygon({QPoint(9, 0), QPoint(9, 4), QPoint(13, 4)}));
    p.setPen(QColor(40, 80, 200));
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(4, y, y == 12 ? 8 : 11, y);
    return image;
}

QImage toolsGlyph()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Screwdriver, handle at the top left.
    p.setPen(QPen(QColor(120, 120, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 6.5), QPointF(14, 14));
    p.setPen(QPen(QColor(200, 30, 30), 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 2.5), QPointF(6, 6));
    // Wrench, open jaw at the top right.
    p.setPen(QPen(QColor(90, 90, 100), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 13.5), QPointF(10, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(QPointF(11.5, 4.5), 3.5, 3.5);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.save();
    p.translate(12.5, 3.5);
    p.rotate(45);
    p.drawRect(QRectF(-1.2, -4, 2.4, 4.5));
    p.restore();
    return image;
}

void drawCentredText(QPainter& p, const QRectF& box, const QString& text, int pixels, QColor colour)
{
    QFont font("DejaVu Sans", -1, QFont::Bold);
    font.setPixelSize(pixels);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage aboutGlyph()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawCentredText(p, QRectF(-1, -1, 8, 17), "{", 14, QColor(20, 40, 160));
    drawCentredText(p, QRectF(6, -1, 10, 17), "?", 14, QColor(200, 20, 20));
    return image;
}

QImage visualHelpGlyph()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(170, 130, 0), 1));
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    drawCentredText(p, QRectF(0, 0, 16, 16), "?", 12, Qt::black);
    return image;
}

// Letters drawn pixel by pixel: at 20 pixels no font stays legible.
void drawPixelText(QImage& image, int left, int top, const std::vector<const char*>& rows, QRgb colour)
{
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == '#')
                image.setPixel(left + x, top + int(y), colour);
}

QImage quitGlyph()
{
    QImage image = blank(20, 20);
    {
        QPainter p(&image);
        p.setPen(QColor(50, 50, 50));
        p.setBrush(QColor(175, 175, 180));
        p.drawRect(1, 1, 17, 13);
        p.setBrush(QColor(0, 0, 110));
        p.drawRect(3, 3, 13, 9);
        p.setBrush(QColor(140, 140, 145));
        p.drawRect(8, 15, 3, 1);
        p.drawRect(4, 17, 11, 1);
    }
    drawPixelText(image, 4, 5,
                  {"###.###.#..#",
                   "#....#..##.#",
                   "##...#..#.##",
                   "#....#..#..#",
                   "#...###.#..#"},
                  qRgb(255, 255, 90));
    return image;
}

QImage helpIcon()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 50, 140), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(0.5, 4), QPointF(7.5, 5.5), QPointF(7.5, 15), QPointF(0.5, 13.5)}));
    p.drawPolygon(QPolygonF({QPointF(15.5, 4), QPointF(8.5, 5.5), QPointF(8.5, 15), QPointF(15.5, 13.5)}));
    p.setPen(QPen(QColor(120, 140, 190), 1));
    for (double y = 7.5; y < 13; y += 2)
        p.drawLine(QPointF(2, y), QPointF(6, y + 1));
    p.setRenderHint(QPainter::TextAntialiasing);
    drawCentredText(p, QRectF(7, -2, 10, 16), "?", 12, QColor(220, 0, 0));
    return image;
}

QImage tickGlyph()
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 20, 20), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6, 12.5), QPointF(13.5, 3)}));
    return image;
}

// Brown marble: bands bent by a noise field.
QImage banner()
{
    const int w = 287, h = 81;
    const std::vector<double> turbulence = wrappedNoise(w, h, 7, 4, 3);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double t = turbulence[std::size_t(y) * w + x];
            const double vein = 0.5 + 0.5 * std::sin(x * 0.045 + y * 0.09 + t * 60.0);
            const double m = std::pow(vein, 0.6);
            image.setPixel(x, y, qRgb(int(70 + 100 * m), int(38 + 62 * m), int(18 + 34 * m)));
        }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawChip(p, QRectF(15, 15, 51, 51), 8, "HC11");
    QFont title("DejaVu Sans", -1, QFont::Bold);
    title.setPixelSize(34);
    p.setFont(title);
    p.setPen(QColor(30, 15, 5));
    p.drawText(QPointF(94, 45), "TALVERO");
    p.setPen(Qt::white);
    p.drawText(QPointF(92, 43), "TALVERO");
    QFont version("DejaVu Sans", -1, QFont::Bold);
    version.setPixelSize(15);
    p.setFont(version);
    p.setPen(QColor(30, 15, 5));
    p.drawText(QPointF(95, 67), "V " TALVERO_VERSION " - 68HC11");
    p.setPen(Qt::white);
    p.drawText(QPointF(94, 66), "V " TALVERO_VERSION " - 68HC11");
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_DIR\n");
        return 2;
    }
    outputDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputDir);

    save(backgroundTile(), "bkgbitmap.png");
    save(applicationIcon(), "talvero.png");
    saveWithGreyed(documentGlyph(), "document.png", "document_disabled.png");
    save(transferGlyph(), "transfer.png");
    saveWithGreyed(toolsGlyph(), "tools.png", "tools_disabled.png");
    saveWithGreyed(aboutGlyph(), "about.png", "about_disabled.png");
    saveWithGreyed(visualHelpGlyph(), "visual_help.png", "visual_help_disabled.png");
    save(quitGlyph(), "quit.png");
    save(chipPicture(), "chip.png");
    save(helpIcon(), "help.png");
    save(banner(), "banner.png");
    saveWithGreyed(tickGlyph(), "tick.png", "tick_disabled.png");
    return 0;
}
