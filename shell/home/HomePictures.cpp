// Each picture is painted with gradients and simple shapes at the size asked for.
#include "shell/home/HomePictures.h"

#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace orlex::shell::home {
namespace {

// Supplies pixmaps by name, preferring a file on disk and falling back to a painted one. Both
// public functions try to load a file and otherwise call drawn, which picks a painter function by
// the lower-cased name. Every painter function begins with a transparent pixmap from blank and
// works in proportions of the requested size, so one function serves large and small uses. The
// colours here are shared between several pictures.
const QColor kDeepBlue(22, 64, 112);
const QColor kBlue(42, 104, 168);
const QColor kSky(214, 230, 245);
const QColor kGold(232, 184, 64);

QPixmap blank(QSize size) {
    // At least one pixel each way, because a QPainter cannot open on a null pixmap. The callers go
    // on computing with the size they were given.
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap background(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(244, 247, 251));
    g.setColorAt(1, QColor(222, 231, 241));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QPen(QColor(206, 218, 232), 1));
    // The lines rise to the right by as much as they advance, so they start one height left of the
    // edge to fill the upper left corner too. For 100 by 50 they start at x = -50, -22, 6, 34, 62
    // and 90.
    for (int x = -size.height(); x < size.width(); x += 28) p.drawLine(x, size.height(), x + size.height(), 0);
    return pixmap;
}

QPixmap logo(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(size.width(), size.height());
    // The largest centred square, less 2 pixels on each side for the outline: 120 by 80 gives a
    // box of 76 by 76 at (22, 2).
    const QRectF box((size.width() - s) / 2 + 2, (size.height() - s) / 2 + 2, s - 4, s - 4);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, kBlue);
    g.setColorAt(1, kDeepBlue);
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(box, s * 0.18, s * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // Seven equal columns, with bars in the second, fourth and sixth. Their heights grow from 0.25
    // to 0.42 and 0.59 of the box, and their feet stand 15 percent above its bottom.
    const qreal w = box.width() / 7;
    for (int n = 0; n < 3; ++n) {
        const qreal h = box.height() * (0.25 + 0.17 * n);
        p.drawRect(QRectF(box.left() + w * (1 + 2 * n), box.bottom() - box.height() * 0.15 - h, w, h));
    }
    return pixmap;
}

QPixmap textPicture(QSize size, const QString& text, const QColor& colour, bool shadow) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    // A picture 50 high gets 30 pixel letters; the floor of 10 keeps small pictures legible and
    // the pixel size above zero, which QFont requires.
    font.setPixelSize(qMax(10, int(size.height() * 0.6)));
    p.setFont(font);
    // The shadow goes first so that the text itself covers it where the two overlap.
    if (shadow) {
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(pixmap.rect().translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    p.setPen(colour);
    p.drawText(pixmap.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return pixmap;
}

QPixmap banner(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, kDeepBlue);
    g.setColorAt(0.6, kBlue);
    g.setColorAt(1, QColor(96, 160, 210));
    p.fillRect(pixmap.rect(), g);
    p.setPen(Qt::NoPen);
    for (int n = 0; n < 4; ++n) {
        p.setBrush(QColor(255, 255, 255, 18 + 8 * n));
        // The circles share a centre and shrink from 1.6 to 0.7 times the height while their
        // opacity rises from 18 to 42. As they lie on top of each other, the glow grows brighter
        // towards the middle.
        const qreal r = size.height() * (1.6 - 0.3 * n);
        p.drawEllipse(QPointF(size.width() * 0.86, size.height() * 0.5), r, r);
    }
    p.setPen(QPen(kGold, 3));
    p.drawLine(0, size.height() - 2, size.width(), size.height() - 2);
    return pixmap;
}

QPixmap company(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(120, 178, 228));
    sky.setColorAt(1, QColor(226, 240, 250));
    p.fillRect(pixmap.rect(), sky);
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(w * 0.2, h * 0.18), w * 0.09, h * 0.05);
    p.drawEllipse(QPointF(w * 0.27, h * 0.16), w * 0.07, h * 0.05);
    // Three office towers with rows of windows.
    const struct { qreal x, width, height; QColor colour; } towers[] = {
        {0.12, 0.22, 0.52, QColor(70, 110, 160)},
        {0.38, 0.26, 0.74, QColor(40, 82, 138)},
        {0.68, 0.2, 0.6, QColor(88, 128, 176)},
    };
    // Towers are measured upwards from this line, while y grows downwards. At a height of 200 the
    // ground is at 176, and the first tower, 104 high, has its top at 72.
    const qreal ground = h * 0.88;
    for (const auto& t : towers) {
        const QRectF body(w * t.x, ground - h * t.height, w * t.width, h * t.height);
        QLinearGradient face(body.topLeft(), body.topRight());
        face.setColorAt(0, t.colour.lighter(125));
        face.setColorAt(1, t.colour);
        p.setBrush(face);
        p.drawRect(body);
        p.setBrush(QColor(250, 236, 170, 220));
        // A tower is five cells wide. Windows 0.7 cells wide start at 0.6, 2.0 and 3.4 cells, so
        // the last one ends at 4.1, inside the wall.
        const qreal cell = body.width() / 5;
        for (qreal y = body.top() + cell; y < body.bottom() - cell; y += cell * 1.3)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(body.left() + cell * (0.6 + 1.4 * c), y, cell * 0.7, cell * 0.7));
    }
    p.setBrush(QColor(92, 140, 84));
    p.drawRect(QRectF(0, ground, w, h - ground));
    // Painted after the darker green, so it stays visible as a thin lighter edge along the top of
    // the ground.
    p.setBrush(QColor(120, 170, 100));
    p.drawRect(QRectF(0, ground, w, h * 0.02));
    return pixmap;
}

QPixmap dot(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel less than half the shorter side keeps the smoothed edge inside the pixmap.
    const qreal r = qMin(size.width(), size.height()) / 2.0 - 1;
    // The light centre lies a third of the radius up and to the left, which makes the disc look
    // round. At 20 by 20 the radius is 9 and the light sits at (7, 7).
    QRadialGradient g(QPointF(size.width() / 2.0 - r / 3, size.height() / 2.0 - r / 3), r * 1.4);
    g.setColorAt(0, QColor(255, 210, 120));
    g.setColorAt(1, QColor(214, 96, 24));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), r, r);
    return pixmap;
}

QPixmap service(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(size.width(), size.height());
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const qreal r = s / 2 - 2;
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.5);
    g.setColorAt(0, QColor(140, 200, 250));
    g.setColorAt(1, kBlue);
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(c, r, r);
    // From here on only outlines are wanted: a narrower ellipse and two diameters form the grid
    // lines over the ball.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    return pixmap;
}

QPixmap adjust(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(size.width(), size.height());
    // With the origin in the middle, each rotation below turns around the centre of the picture.
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 118, 130));
    // Eight turns of 45 degrees make a full circle, so the axes are back in their first position
    // for the discs. Each tooth reaches from 0.46 to 0.26 of the size away from the centre, and
    // the disc of 0.32 drawn next covers the inner ends.
    for (int n = 0; n < 8; ++n) {
        p.drawRoundedRect(QRectF(-s * 0.08, -s * 0.46, s * 0.16, s * 0.2), 2, 2);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), s * 0.32, s * 0.32);
    // The hole is a light disc painted on top, not a transparent opening.
    p.setBrush(QColor(236, 238, 242));
    p.drawEllipse(QPointF(0, 0), s * 0.13, s * 0.13);
    return pixmap;
}

QPixmap exitPicture(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(pixmap.rect()).adjusted(2, 2, -2, -2);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(226, 92, 74));
    g.setColorAt(1, QColor(168, 40, 30));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawRoundedRect(box, 6, 6);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(10, int(box.height() * 0.45)));
    p.setFont(font);
    // The caption takes the white pen still set from the border.
    p.drawText(box, Qt::AlignCenter, QStringLiteral("離開"));
    return pixmap;
}

QPixmap drawn(const QString& name, QSize size) {
    // Lower-casing makes the lookup independent of how the caller spells the name. An unknown name
    // gives an empty transparent picture rather than a null one.
    const QString n = name.toLower();
    if (n == QStringLiteral("asv50") || n == QStringLiteral("funas1x7")) return background(size);
    if (n == QStringLiteral("m1")) return logo(size);
    if (n == QStringLiteral("m2")) return textPicture(size, QStringLiteral("固定資產管理系統"), Qt::white, true);
    if (n == QStringLiteral("kvface")) return company(size);
    if (n == QStringLiteral("kvbanner_w") || n == QStringLiteral("bar")) return banner(size);
    if (n == QStringLiteral("kvservice")) return service(size);
    if (n == QStringLiteral("kvadjust")) return adjust(size);
    if (n == QStringLiteral("kvdot")) return dot(size);
    if (n == QStringLiteral("exit")) return exitPicture(size);
    return blank(size);
}

}  // namespace

QPixmap pictureFile(const QString& path, QSize size, const QString& fallback) {
    QPixmap file;
    // Proportions are kept, so the result may be smaller than asked: a 400 by 200 file requested
    // at 100 by 100 comes back as 100 by 50. An empty path or a file that does not load leads to
    // the painted fallback.
    if (!path.isEmpty() && file.load(path)) return file.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return drawn(fallback, size);
}

QPixmap homePicture(const QString& name, QSize size, const QString& workdir) {
    if (!workdir.isEmpty()) {
        const QDir folder(QDir(workdir).filePath(QStringLiteral("jpg")));
        for (const QString& entry : folder.entryList(QDir::Files)) {
            // The extension does not matter, so M1.png serves the name m1. Only the last suffix is
            // dropped: m1.old.png has the base name m1.old and does not match.
            if (QFileInfo(entry).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
                QPixmap file;
                // Here the file is stretched to exactly the size asked for, unlike in pictureFile.
                // A matching file that cannot be loaded does not end the search; the next entry
                // gets its turn.
                if (file.load(folder.filePath(entry))) return file.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
        }
    }
    return drawn(name, size);
}

}  // namespace orlex::shell::home
