// Build-time helper: turns the XPM application icon into the PNGs that
// desktops look up in the hicolor theme, and into the pixels the program
// carries for its window.
//   xpm2png INPUT.xpm OUTPUT.png [SIZE]
//   xpm2png INPUT.xpm OUTPUT.h
// SIZE, a whole multiple of the picture's own, enlarges it pixel for pixel:
// a drawing this small stays sharp only when no pixel is blended. A .h
// output is a C++ header with the picture at its own size, one 0xAARRGGBB
// value per pixel (QImage::Format_ARGB32), row by row.

#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace {

bool writeHeader(const QImage &image, const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QByteArray text = "// Made from the application icon's XPM at build time. Do not edit.\n"
                      "#pragma once\n\n"
                      "namespace iconpixels {\n";
    text += "inline constexpr int width = " + QByteArray::number(image.width()) + ";\n";
    text += "inline constexpr int height = " + QByteArray::number(image.height()) + ";\n";
    text += "inline constexpr unsigned int argb[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        text += "\n   ";
        for (int x = 0; x < image.width(); ++x)
            text += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
    }
    text += "\n};\n} // namespace iconpixels\n";
    return file.write(text) == text.size() && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: xpm2png INPUT.xpm OUTPUT.png [SIZE]\n"
                             "       xpm2png INPUT.xpm OUTPUT.h\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]), "XPM");
    if (image.isNull()) {
        std::fprintf(stderr, "xpm2png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (argc == 4) {
        const int size = std::atoi(argv[3]);
        if (image.width() != image.height() || size < image.width() || size % image.width() != 0) {
            std::fprintf(stderr, "xpm2png: %s is not a whole multiple of the %dx%d picture\n", argv[3],
                         image.width(), image.height());
            return 2;
        }
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const bool header = QByteArray(argv[2]).endsWith(".h");
    if (header && argc == 4) {
        std::fprintf(stderr, "xpm2png: a header holds the picture at its own size\n");
        return 2;
    }
    if (!(header ? writeHeader(image, argv[2]) : image.save(QString::fromLocal8Bit(argv[2]), "PNG"))) {
        std::fprintf(stderr, "xpm2png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
