// Build-time helper: turns the XPM application icon into the PNGs that
// desktops look up in the hicolor theme.
//   xpm2png INPUT.xpm OUTPUT.png [SIZE]
// SIZE, a whole multiple of the picture's own, enlarges it pixel for pixel:
// a drawing this small stays sharp only when no pixel is blended.

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: xpm2png INPUT.xpm OUTPUT.png [SIZE]\n");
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
    if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "xpm2png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
