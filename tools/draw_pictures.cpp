// Draws the program's own pictures and icons into resources/images.
// Run it after changing a drawing: draw_pictures <resources/images>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <functional>

namespace {

// Colours shared by every drawing, parsed from hex strings by QColor.
const QColor deep("#30528B"), dark("#3F58B1"), mid("#6F7ACE"), light("#96A3DE"), red("#C04346"), gold("#F2C14E"),
    cream("#FFF8E6"), white(Qt::white), ink("#1E2F66");

// Set once in main before any drawing; every save writes into it.
QString folder;

// Draws on a canvas of `units` × `units` (or w × h) scaled to the image size.
void save(const QString& name, int w, int h, double units, const std::function<void(QPainter&)>& draw)
{
    // Premultiplied ARGB filled with transparent, so any pixel a drawing leaves untouched stays
    // see-through in the PNG.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Both axes take their factor from the width, so a drawing keeps its shape and `units` spans
    // only the width. For example, icon-256 on 48 units gives about 5.33 pixels per unit.
    // splash.png, 360 px on 360 units, draws 1:1, and its 150-pixel height is in those same units.
    p.scale(w / units, w / units);
    draw(p);
    // The painter is ended before saving so all painting is finished on the image.
    p.end();
    // A failed write is reported on stderr and the remaining pictures are still drawn.
    if (!image.save(QDir(folder).filePath(name)))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

// Round joins and caps keep corners of the thick outlines soft at small sizes; widths are in
// canvas units, so they grow with the image.
QPen outline(double width = 2.0, QColor c = ink)
{
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A house front: roof, walls, door and a lit window, in a 48-unit box.
void house(QPainter& p, QRectF box, QColor wall = white, QColor roof = red)
{
    // The house is drawn on its own 48-unit design, scaled by the box width alone. For example, a
    // 26-wide box gives s ≈ 0.54, and the box height plays no part.
    const double s = box.width() / 48.0;
    // Saving and restoring keeps the caller's transform, pen and brush unchanged after the house.
    p.save();
    p.translate(box.topLeft());
    p.scale(s, s);
    p.setPen(outline(2.2));
    p.setBrush(wall);
    p.drawRect(QRectF(10, 22, 28, 20));
    // The roof's base at y 24 lies over the wall top at y 22, so the roof is drawn after the walls
    // and sits on them.
    QPainterPath r;
    r.moveTo(5, 24);
    r.lineTo(24, 7);
    r.lineTo(43, 24);
    r.closeSubpath();
    p.setBrush(roof);
    p.drawPath(r);
    p.setBrush(dark);
    // The door runs from y 30 to 42, ending on the wall's bottom edge.
    p.drawRect(QRectF(21, 30, 7, 12));
    p.setBrush(gold);
    // Two gold windows, one on each side of the door.
    p.drawRect(QRectF(13.5, 27, 5, 5));
    p.drawRect(QRectF(31, 27, 5, 5));
    p.restore();
}

void programIcon(QPainter& p)
{
    // The gradient runs top to bottom over the 48-unit canvas, light above and dark below.
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(deep, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 9, 9);
    // The house box is inset by 2 units and gets s = 44/48, so it stays inside the rounded frame
    // drawn from 1 to 47.
    house(p, QRectF(2, 2, 44, 44));
}

// A sheet of paper with ruled lines, used by several icons.
void sheet(QPainter& p, QRectF r, int lines = 4)
{
    p.setPen(outline(2));
    p.setBrush(white);
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    // The top-right corner is cut off by 7 units, showing a folded corner.
    path.lineTo(r.right() - 7, r.top());
    path.lineTo(r.right(), r.top() + 7);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(outline(1.6, light));
    for (int i = 0; i < lines; ++i) {
        // Ruled lines start 10 units below the top and follow every 5.5 units; any line closer
        // than 3 units to the bottom is skipped. For a sheet from y 4 to 40, four lines fall at
        // 14, 19.5, 25 and 30.5, all drawn. With lines = 0 none are drawn.
        const double y = r.top() + 10 + i * 5.5;
        if (y < r.bottom() - 3)
            p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 5, y));
    }
}

void person(QPainter& p, QPointF at, double size, QColor shirt)
{
    p.setPen(outline(2));
    p.setBrush(shirt);
    // Qt angles are in sixteenths of a degree, so 0 to 180*16 is the upper half of a circle,
    // giving shoulders below the head. At size 20, the circle is 22 wide and starts 5 below the
    // head's centre.
    p.drawChord(QRectF(at.x() - size * 0.55, at.y() + size * 0.25, size * 1.1, size * 1.1), 0, 180 * 16);
    p.setBrush(cream);
    // The head has a radius of 0.3 size and is drawn after the shirt, so it overlaps the
    // shoulders.
    p.drawEllipse(QPointF(at.x(), at.y()), size * 0.3, size * 0.3);
}

void gear(QPainter& p, QPointF c, double r, QColor fill)
{
    QPainterPath path;
    // The outline is 16 arcs, alternating between the full radius and 0.78 of it; the joining
    // lines form eight square teeth.
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Each arc spans π/8. For example, i = 0 runs from 0 to π/8 at r, and i = 1 runs from π/8
        // to π/4 at 0.78r.
        const double a0 = (i * M_PI) / teeth, a1 = ((i + 1) * M_PI) / teeth;
        const double rr = i % 2 ? r * 0.78 : r;
        const QPointF p0(c.x() + rr * std::cos(a0), c.y() + rr * std::sin(a0));
        const QPointF p1(c.x() + rr * std::cos(a1), c.y() + rr * std::sin(a1));
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    // The centre circle joins the same path; under the path's default odd-even fill it stays
    // unfilled and shows as a hole.
    path.addEllipse(c, r * 0.32, r * 0.32);
    p.setPen(outline(2));
    p.setBrush(fill);
    p.drawPath(path);
}

void coin(QPainter& p, QPointF c, double r)
{
    p.setPen(outline(2));
    p.setBrush(gold);
    p.drawEllipse(c, r, r);
    // A thin darker ring at 0.62 of the radius, drawn with no fill so the gold shows through.
    p.setPen(outline(1.6, QColor("#B8860B")));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
}

void pencil(QPainter& p, QPointF tip, double len)
{
    p.save();
    p.translate(tip);
    // The pencil is laid out along +x from the tip, then turned -45°, so its body runs up and to
    // the right from the tip.
    p.rotate(-45);
    p.setPen(outline(2));
    p.setBrush(gold);
    // The body covers from 6 to len, the red end covers the last 4 units, and the cream point
    // fills 0 to 6; the pieces meet without overlap.
    p.drawRect(QRectF(6, -3.5, len - 6, 7));
    p.setBrush(red);
    p.drawRect(QRectF(len - 4, -3.5, 4, 7));
    QPainterPath point;
    point.moveTo(0, 0);
    point.lineTo(6, -3.5);
    point.lineTo(6, 3.5);
    point.closeSubpath();
    p.setBrush(cream);
    p.drawPath(point);
    p.restore();
}

void clockFace(QPainter& p, QPointF c, double r)
{
    p.setPen(outline(2));
    p.setBrush(white);
    p.drawEllipse(c, r, r);
    p.setPen(outline(2, dark));
    // Two hands from the centre: one up at 0.6 of the radius and one to the right at 0.45.
    p.drawLine(c, QPointF(c.x(), c.y() - r * 0.6));
    p.drawLine(c, QPointF(c.x() + r * 0.45, c.y()));
}

void envelope(QPainter& p, QRectF r)
{
    p.setPen(outline(2));
    p.setBrush(white);
    p.drawRect(r);
    p.setBrush(cream);
    QPainterPath flap;
    flap.moveTo(r.topLeft());
    // The flap is an open V from the top corners down to 55% of the height; filling closes it
    // along the top edge.
    flap.lineTo(r.center().x(), r.top() + r.height() * 0.55);
    flap.lineTo(r.topRight());
    p.drawPath(flap);
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object is created before any image is painted.
    QGuiApplication app(argc, argv);
    // The output folder is the first argument or the relative default; mkpath creates it along
    // with any missing parents.
    folder = argc > 1 ? argv[1] : "resources/images";
    QDir().mkpath(folder);

    // The same 48-unit icon at five sizes, from 16/48 ≈ 0.33 to 256/48 ≈ 5.33 pixels per unit.
    for (int size : {16, 32, 48, 128, 256})
        save(QString("icon-%1.png").arg(size), size, size, 48, programIcon);

    save("about.png", 128, 128, 48, programIcon);

    // Drawn 1:1 on 40 px. The gradient's centre sits up and left for a highlight, and the white
    // dot and bar form an "i".
    save("information.png", 40, 40, 40, [](QPainter& p) {
        QRadialGradient g(QPointF(15, 13), 22);
        g.setColorAt(0, light);
        g.setColorAt(1, dark);
        p.setPen(QPen(white, 2));
        p.setBrush(g);
        p.drawEllipse(QRectF(3, 3, 34, 34));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(20, 12.5), 2.6, 2.6);
        p.drawRoundedRect(QRectF(17.6, 17, 4.8, 14), 1.5, 1.5);
    });

    // Title strip buttons (drawn on their coloured button faces by the style sheet).
    save("strip-close.png", 9, 9, 9, [](QPainter& p) {
        // All four strip pictures are 9 px at 1:1 and white, since the style sheet sets them on
        // coloured faces.
        p.setPen(QPen(white, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1.5, 1.5), QPointF(7.5, 7.5));
        p.drawLine(QPointF(7.5, 1.5), QPointF(1.5, 7.5));
    });
    save("strip-minimize.png", 9, 9, 9, [](QPainter& p) {
        p.setPen(QPen(white, 1.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(1, 7.5), QPointF(8, 7.5));
    });
    save("strip-maximize.png", 9, 9, 9, [](QPainter& p) {
        p.setPen(QPen(white, 1));
        p.drawRect(QRectF(1.5, 1.5, 6, 6));
        p.setPen(QPen(white, 1.4, Qt::SolidLine, Qt::FlatCap));
        // A thicker bar along the top of the box.
        p.drawLine(QPointF(1, 2.4), QPointF(8, 2.4));
    });
    save("strip-tray.png", 9, 9, 9, [](QPainter& p) {
        p.setPen(QPen(white, 1.4));
        p.drawLine(QPointF(1, 8), QPointF(8, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        QPainterPath arrow;
        arrow.moveTo(1.5, 2);
        arrow.lineTo(7.5, 2);
        arrow.lineTo(4.5, 6);
        arrow.closeSubpath();
        p.drawPath(arrow);
    });
    // The report previewer's toolbar: white line drawings on the blue bar, 16 units.
    const auto tool = [](const QString& name, const std::function<void(QPainter&)>& draw) {
        save("preview-" + name + ".png", 32, 32, 16, [draw](QPainter& p) {
            p.setPen(outline(1.3, white));
            p.setBrush(Qt::NoBrush);
            draw(p);
        });
    };
    const auto page = [](QPainter& p, QRectF r) {
        p.setBrush(white);
        p.setPen(outline(1, deep));
        p.drawRect(r);
        // The brush is cleared so strokes drawn after the page are not filled.
        p.setBrush(Qt::NoBrush);
    };
    // The tip sits at x, and the base is 5 units to its right when `left` is true (pointing left)
    // or to its left otherwise, spanning y 3.5 to 12.5. It leaves the pen off, so lines are drawn
    // before it.
    const auto triangle = [](QPainter& p, double x, bool left) {
        QPainterPath t;
        t.moveTo(x, 8);
        t.lineTo(x + (left ? 5 : -5), 3.5);
        t.lineTo(x + (left ? 5 : -5), 12.5);
        t.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawPath(t);
    };
    tool("print", [](QPainter& p) {
        // A paper above, the printer's body, then a paper coming out at the bottom, each drawn
        // over the one before.
        p.setBrush(white);
        p.setPen(outline(1, deep));
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(light);
        p.setPen(outline(1.1, white));
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.2, 1.2);
        p.setBrush(white);
        p.setPen(outline(1, deep));
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
    });
    tool("whole-page", [page](QPainter& p) {
        page(p, QRectF(4, 1.5, 8, 13));
        p.setPen(outline(0.8, deep));
        for (double y : {4.5, 7.0, 9.5})
            p.drawLine(QPointF(5.8, y), QPointF(10.2, y));
    });
    tool("page-width", [page](QPainter& p) {
        page(p, QRectF(4.5, 1.5, 7, 13));
        p.setPen(outline(1.3, white));
        // Two outward arrows on both sides of the page, each a shaft with two short head strokes.
        p.drawLine(QPointF(0.8, 8), QPointF(3.4, 8));
        p.drawLine(QPointF(12.6, 8), QPointF(15.2, 8));
        p.drawLine(QPointF(0.8, 8), QPointF(2.2, 6.6));
        p.drawLine(QPointF(0.8, 8), QPointF(2.2, 9.4));
        p.drawLine(QPointF(15.2, 8), QPointF(13.8, 6.6));
        p.drawLine(QPointF(15.2, 8), QPointF(13.8, 9.4));
    });
    tool("actual-size", [](QPainter& p) {
        // Two upright strokes, each with a small flag at the top, and two points between them.
        p.drawLine(QPointF(3, 4), QPointF(4.6, 2.8));
        p.drawLine(QPointF(4.6, 2.8), QPointF(4.6, 13));
        p.drawPoint(QPointF(8, 6));
        p.drawPoint(QPointF(8, 10.5));
        p.drawLine(QPointF(10.4, 4), QPointF(12, 2.8));
        p.drawLine(QPointF(12, 2.8), QPointF(12, 13));
    });
    const auto lens = [](QPainter& p, bool plus) {
        p.setPen(outline(1.4, white));
        // The lens ring, a thicker handle to the lower right, and a minus bar; `plus` adds the
        // upright bar that turns it into a plus.
        p.drawEllipse(QPointF(6.5, 6.5), 4.6, 4.6);
        p.setPen(outline(2.2, white));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        p.setPen(outline(1.3, white));
        p.drawLine(QPointF(4.2, 6.5), QPointF(8.8, 6.5));
        if (plus)
            p.drawLine(QPointF(6.5, 4.2), QPointF(6.5, 8.8));
    };
    tool("zoom-out", [lens](QPainter& p) { lens(p, false); });
    tool("zoom-in", [lens](QPainter& p) { lens(p, true); });
    tool("first", [triangle](QPainter& p) {
        // A bar at the left edge, followed by two left-pointing triangles.
        p.drawLine(QPointF(3.5, 3.5), QPointF(3.5, 12.5));
        triangle(p, 5, true);
        triangle(p, 10, true);
    });
    tool("prior", [triangle](QPainter& p) { triangle(p, 5.5, true); });
    tool("next", [triangle](QPainter& p) { triangle(p, 10.5, false); });
    tool("last", [triangle](QPainter& p) {
        p.drawLine(QPointF(12.5, 3.5), QPointF(12.5, 12.5));
        // The mirror of first: a bar at the right and two right-pointing triangles.
        triangle(p, 11, false);
        triangle(p, 6, false);
    });
    save("tick.png", 10, 10, 10, [](QPainter& p) {
        p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // 10 px at 1:1 in dark blue, with round ends.
        p.drawPolyline(QPolygonF({QPointF(2, 5.2), QPointF(4.2, 7.6), QPointF(8.2, 2.4)}));
    });
    // The dot of a chosen choice button, drawn inside its 13-pixel ring.
    save("radio-dot.png", 11, 11, 11, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Radius 3.6 in an 11-pixel square, leaving a margin inside the ring.
        p.drawEllipse(QPointF(5.5, 5.5), 3.6, 3.6);
    });
    // A finished backup or restore (48 px).
    save("done.png", 48, 48, 48, [](QPainter& p) {
        p.setPen(outline(2.2));
        p.setBrush(white);
        p.drawEllipse(QPointF(24, 24), 19, 19);
        // A thick green tick over a white disc of radius 19.
        p.setPen(QPen(QColor("#2E9E4F"), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(14, 25), QPointF(21, 32), QPointF(34, 16)}));
    });
    save("arrow-down.png", 9, 9, 9, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // A filled triangle pointing down, 7 units wide.
        p.drawPolygon(QPolygonF({QPointF(1, 3), QPointF(8, 3), QPointF(4.5, 7)}));
    });

    // Home page, right area (48 px).
    save("tenants.png", 48, 48, 48, [](QPainter& p) {
        person(p, QPointF(31, 14), 20, dark);
        // The red figure is larger, lower and drawn second, so it stands in front of the dark one.
        person(p, QPointF(17, 19), 22, red);
    });
    save("bill-settings.png", 48, 48, 48, [](QPainter& p) {
        sheet(p, QRectF(6, 4, 27, 36));
        // The gear overlaps the sheet's lower-right corner.
        gear(p, QPointF(33, 33), 11, gold);
    });
    save("payments.png", 48, 48, 48, [](QPainter& p) {
        p.setPen(outline(2));
        p.setBrush(QColor("#8FD19E"));
        // A green note with a lighter oval at its middle, and two coins drawn over its lower
        // right.
        p.drawRoundedRect(QRectF(3, 9, 36, 21), 3, 3);
        p.setBrush(QColor("#CDEFD4"));
        p.drawEllipse(QPointF(21, 19.5), 5.5, 5.5);
        coin(p, QPointF(34, 34), 9);
        coin(p, QPointF(22, 38), 7);
    });
    save("bill-entry.png", 48, 48, 48, [](QPainter& p) {
        sheet(p, QRectF(6, 4, 28, 38), 5);
        // The pencil's tip rests near the sheet's bottom and its body crosses the sheet.
        pencil(p, QPointF(24, 40), 26);
    });
    save("backup.png", 48, 48, 48, [](QPainter& p) {
        p.setPen(outline(2));
        p.setBrush(dark);
        // A dark rounded body with a white upper panel holding a dark slot and a light lower
        // panel; the arrow is drawn over its lower right.
        p.drawRoundedRect(QRectF(6, 6, 32, 34), 3, 3);
        p.setBrush(white);
        p.drawRect(QRectF(12, 6, 20, 12));
        p.setBrush(light);
        p.drawRect(QRectF(12, 26, 20, 14));
        p.setBrush(dark);
        p.drawRect(QRectF(25, 8, 4, 8));
        // the round arrow of taking back
        p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Starts at 30° and sweeps 260°, both in sixteenths of a degree, leaving a gap where the
        // arrowhead sits.
        p.drawArc(QRectF(26, 26, 18, 18), 30 * 16, 260 * 16);
        p.setPen(outline(1.5));
        p.setBrush(gold);
        p.drawPolygon(QPolygonF({QPointF(42.5, 24.5), QPointF(46, 32.5), QPointF(37.5, 31)}));
    });
    save("reports.png", 48, 48, 48, [](QPainter& p) {
        sheet(p, QRectF(5, 3, 32, 40), 0);
        p.setPen(outline(1.6));
        const QColor bars[] = {red, gold, QColor("#5CB85C"), dark};
        const double heights[] = {10, 18, 14, 24};
        // The bars stand on y 38, stepping 6.2 units with a width of 5; the last one starts at x =
        // 9 + 3·6.2 = 27.6 and rises 24 units to y 14.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(bars[i]);
            p.drawRect(QRectF(9 + i * 6.2, 38 - heights[i], 5, heights[i]));
        }
    });
    save("settings.png", 48, 48, 48, [](QPainter& p) {
        // A large light gear and a smaller gold one overlapping its lower right.
        gear(p, QPointF(20, 20), 16, light);
        gear(p, QPointF(36, 36), 10, gold);
    });
    save("send-bills.png", 48, 48, 48, [](QPainter& p) {
        p.setPen(outline(2));
        p.setBrush(QColor("#D5DAF3"));
        // A light box with white sheets above and below, the envelope in front of it, and two gold
        // strokes as motion lines.
        p.drawRoundedRect(QRectF(18, 16, 27, 17), 3, 3);
        p.setBrush(white);
        p.drawRect(QRectF(23, 8, 17, 9));
        p.drawRect(QRectF(23, 29, 17, 12));
        envelope(p, QRectF(3, 9, 24, 17));
        p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 34), QPointF(14, 34));
        p.drawLine(QPointF(7, 40), QPointF(17, 40));
    });

    // Home page, "House Keeping" (24 px, drawn on a 48 canvas).
    save("payment-history.png", 24, 24, 48, [](QPainter& p) {
        // Drawn at 24 px on 48 units, so 0.5 px per unit; the coin comes first and the clock face
        // overlaps it.
        coin(p, QPointF(30, 32), 12);
        clockFace(p, QPointF(18, 18), 14);
    });
    save("edit-bills.png", 24, 24, 48, [](QPainter& p) {
        sheet(p, QRectF(6, 4, 28, 38), 4);
        pencil(p, QPointF(24, 42), 26);
    });
    save("tenant-data.png", 24, 24, 48, [](QPainter& p) {
        p.setPen(outline(2.4));
        p.setBrush(white);
        // A white card with a person on the left and three light text lines on the right.
        p.drawRoundedRect(QRectF(3, 9, 42, 30), 4, 4);
        person(p, QPointF(15, 19), 16, dark);
        p.setPen(outline(2.6, light));
        p.drawLine(QPointF(27, 19), QPointF(40, 19));
        p.drawLine(QPointF(27, 26), QPointF(40, 26));
        p.drawLine(QPointF(27, 33), QPointF(36, 33));
    });
    save("general-bills.png", 24, 24, 48, [](QPainter& p) {
        p.setPen(outline(2.4));
        p.setBrush(gold);
        // A gold bolt with a blue drop beside it.
        p.drawPolygon(QPolygonF({QPointF(20, 3), QPointF(6, 26), QPointF(17, 26), QPointF(12, 45), QPointF(29, 18),
                                 QPointF(18, 18), QPointF(25, 3)}));
        QPainterPath drop;
        drop.moveTo(37, 12);
        drop.cubicTo(30, 24, 28, 28, 28, 33);
        // The arc runs from the left side through the bottom of the circle, giving the drop's
        // round base between the two curves.
        drop.arcTo(QRectF(28, 24, 18, 18), 180, 180);
        drop.cubicTo(46, 28, 44, 24, 37, 12);
        p.setBrush(QColor("#7FC3F0"));
        p.drawPath(drop);
    });
    save("contact.png", 24, 24, 48, [](QPainter& p) {
        p.setPen(outline(2.4));
        p.setBrush(white);
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(3, 5, 34, 24), 8, 8);
        bubble.moveTo(10, 28);
        bubble.lineTo(8, 38);
        bubble.lineTo(19, 28);
        // simplified() merges the rounded box and the tail into one outline, so the line where
        // they overlap is not stroked.
        p.drawPath(bubble.simplified());
        // A small house is drawn over the bubble's lower right.
        house(p, QRectF(22, 18, 26, 26));
    });

    // Splash picture: a street of houses at dusk.
    save("splash.png", 360, 150, 360, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 150);
        sky.setColorAt(0, dark);
        sky.setColorAt(0.7, light);
        sky.setColorAt(1, QColor("#C9CFF0"));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        // The canvas is 360 units over 360 px, so the 150-pixel height is 150 units; the sky fills
        // it with rounded corners.
        p.drawRoundedRect(QRectF(0, 0, 360, 150), 6, 6);
        p.setBrush(QColor(255, 255, 255, 200));
        // A half-transparent white moon in the upper right.
        p.drawEllipse(QPointF(300, 34), 14, 14);
        p.setBrush(QColor("#5A6FB8"));
        p.drawRect(QRectF(0, 128, 360, 22));
        // Three houses at different widths, each scaled by its box width over 48, so the middle
        // one is the largest.
        house(p, QRectF(24, 58, 80, 80), white, red);
        house(p, QRectF(112, 40, 100, 100), cream, dark);
        house(p, QRectF(224, 62, 76, 76), white, QColor("#B8860B"));
        p.setBrush(QColor("#3E8E5A"));
        p.setPen(outline(2));
        // A round tree top with its trunk below, at the street's right end.
        p.drawEllipse(QRectF(306, 84, 36, 44));
        p.setBrush(QColor("#7A5230"));
        p.drawRect(QRectF(321, 124, 6, 12));
    });

    // The side picture of a wizard: a house under a night sky. Tall, so that
    // a wizard of any height shows its lower part (see TWizardFrame).
    save("side.png", 150, 440, 150, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 440);
        sky.setColorAt(0, QColor("#23367A"));
        sky.setColorAt(0.7, dark);
        sky.setColorAt(1, mid);
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(QRectF(0, 0, 150, 440));
        p.setBrush(QColor(255, 255, 255, 220));
        for (const QPointF& s : {QPointF(30, 40), QPointF(96, 28), QPointF(20, 120), QPointF(74, 96), QPointF(130, 100),
                                 QPointF(22, 140 + 100), QPointF(64, 128 + 100), QPointF(118, 154 + 100),
                                 QPointF(40, 184 + 100), QPointF(100, 200 + 100), QPointF(130, 250), QPointF(16, 190)})
            p.drawEllipse(s, 1.4, 1.4);
        p.setBrush(cream);
        // A cream disc partly covered by a sky-coloured disc offset up and to the right, leaving a
        // crescent.
        p.drawEllipse(QPointF(106, 168), 16, 16);
        p.setBrush(QColor("#2B3F88"));
        p.drawEllipse(QPointF(113, 162), 14, 14);
        p.setBrush(QColor("#4A5BB0"));
        // Ground across the bottom 40 units, under the house.
        p.drawRect(QRectF(0, 400, 150, 40));
        house(p, QRectF(15, 286, 120, 120), white, red);
    });

    // The first-run wizard's side picture: a new home at sunrise, its flag up.
    save("flag.png", 150, 440, 150, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 440);
        sky.setColorAt(0, QColor("#23367A"));
        sky.setColorAt(0.55, mid);
        sky.setColorAt(0.85, QColor("#F4C98A"));
        sky.setColorAt(1, QColor("#F2B36B"));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(QRectF(0, 0, 150, 440));
        p.setBrush(QColor(255, 236, 180, 230));
        // The sun's centre is at y 392 and the ground drawn next starts at y 400, covering its
        // lower part so it looks to be rising.
        p.drawEllipse(QPointF(112, 392), 26, 26);
        p.setBrush(QColor("#4A5BB0"));
        p.drawRect(QRectF(0, 400, 150, 40));
        house(p, QRectF(8, 296, 110, 110), white, red);
        p.setPen(outline(2.4));
        // The pole runs from the ground up to y 232, with a gold knob on top.
        p.drawLine(QPointF(112, 404), QPointF(112, 232));
        p.setBrush(gold);
        p.drawEllipse(QPointF(112, 230), 3, 3);
        QPainterPath flag;
        flag.moveTo(113, 236);
        // The flag's upper and lower edges are matching curves, so it seems to wave.
        flag.cubicTo(124, 230, 130, 246, 140, 240);
        flag.lineTo(140, 264);
        flag.cubicTo(130, 270, 124, 254, 113, 260);
        flag.closeSubpath();
        p.setPen(outline(2));
        p.setBrush(red);
        p.drawPath(flag);
    });

    // The password window's picture: a padlock before the house.
    save("protect.png", 110, 200, 110, [](QPainter& p) {
        QLinearGradient sky(0, 0, 0, 200);
        sky.setColorAt(0, QColor("#23367A"));
        sky.setColorAt(1, mid);
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(QRectF(0, 0, 110, 200));
        house(p, QRectF(4, 96, 84, 84), white, red);
        p.setPen(outline(7, ink));
        p.setBrush(Qt::NoBrush);
        // The shackle is drawn twice, first thick in ink and then thinner in light blue, giving an
        // outlined band. It is the upper half of an ellipse whose ends reach y 118, where the lock
        // body begins.
        p.drawArc(QRectF(50, 96, 38, 44), 0, 180 * 16);
        p.setPen(outline(4, QColor("#C9CFF0")));
        p.drawArc(QRectF(50, 96, 38, 44), 0, 180 * 16);
        QLinearGradient body(0, 118, 0, 170);
        body.setColorAt(0, QColor("#F8D77A"));
        body.setColorAt(1, QColor("#C9962E"));
        p.setPen(outline(2.4));
        p.setBrush(body);
        // The body, drawn after the shackle, covers the join; its gradient runs from light gold at
        // the top to dark gold at the bottom.
        p.drawRoundedRect(QRectF(42, 118, 54, 48), 6, 6);
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        // A round hole and a slot below it form the keyhole.
        p.drawEllipse(QPointF(69, 136), 5, 5);
        p.drawRect(QRectF(67, 138, 4, 14));
    });
    // Returns 0 even when a picture could not be written; those failures are only reported on
    // stderr.
    return 0;
}
