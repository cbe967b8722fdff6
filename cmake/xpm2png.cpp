// SPDX-FileCopyrightText: 2026 Lifespan developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Build-time helper: turns the XPM application icon into the PNGs that
// desktops look up in the hicolor theme, the pixels the program carries for
// its window, and the Windows icon resource.
//   xpm2png INPUT.xpm OUTPUT.png [SIZE]
//   xpm2png INPUT.xpm OUTPUT.h
//   xpm2png INPUT.xpm OUTPUT.ico
// SIZE, a whole multiple of the picture's own, enlarges it pixel for pixel:
// a drawing this small stays sharp only when no pixel is blended. A .h
// output is a C++ header with the picture at its own size, one 0xAARRGGBB
// value per pixel (QImage::Format_ARGB32), row by row. An .ico holds the
// picture at its own size, halved for small icons, and enlarged pixel for
// pixel up to the 256 pixels Explorer and the Start menu show.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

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

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

template<typename T>
void append(QByteArray &out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof(little));
}

// An icon directory of PNG images, which Windows reads since Vista.
bool writeIcon(const QImage &image, const char *path)
{
    QList<QImage> images{image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation)};
    for (int size = image.width(); size <= 256; size *= 2)
        images.append(image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    QByteArray directory;
    append<quint16>(directory, 0); // reserved
    append<quint16>(directory, 1); // an icon, not a cursor
    append<quint16>(directory, quint16(images.size()));
    QByteArray data;
    qsizetype offset = 6 + 16 * images.size();
    for (const QImage &each : images) {
        const QByteArray png = pngBytes(each);
        directory.append(char(each.width() & 0xff)); // 0 stands for 256
        directory.append(char(each.height() & 0xff));
        directory.append(char(0)); // no palette
        directory.append(char(0));
        append<quint16>(directory, 1); // colour planes
        append<quint16>(directory, 32); // bits per pixel
        append<quint32>(directory, quint32(png.size()));
        append<quint32>(directory, quint32(offset + data.size()));
        data += png;
    }
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(directory + data) > 0
        && file.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: xpm2png INPUT.xpm OUTPUT.png [SIZE]\n"
                             "       xpm2png INPUT.xpm OUTPUT.h\n"
                             "       xpm2png INPUT.xpm OUTPUT.ico\n");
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
    const QByteArray output(argv[2]);
    const bool header = output.endsWith(".h");
    const bool icon = output.endsWith(".ico");
    if ((header || icon) && argc == 4) {
        std::fprintf(stderr, "xpm2png: a header or an icon takes the picture at its own size\n");
        return 2;
    }
    const bool written = header ? writeHeader(image, argv[2])
        : icon                  ? writeIcon(image, argv[2])
                                : image.save(QString::fromLocal8Bit(argv[2]), "PNG");
    if (!written) {
        std::fprintf(stderr, "xpm2png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
