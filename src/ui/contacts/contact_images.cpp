/*
 * Draws the address book row icons with QPainter instead of loading image files. Each picture is
 * drawn at 16 and 32 pixels into one QIcon. ContactImage returns one of three function-local
 * statics that are made on the first call and kept for the program's life.
 */
#include "contact_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tavlo::ui {

namespace {

// A head and shoulders, centred on x, in a box of the given height.
void DrawPerson(QPainter& painter, qreal x, qreal top, qreal height, const QColor& colour) {
    // The head circle is 42% of the box height. The body is a curve from bottom left to bottom
    // right whose control points sit just below the head, closed along the bottom. For example,
    // height 20 gives an 8.4 head and a 16-wide body.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal head = height * 0.42;
    painter.drawEllipse(QRectF(x - head / 2, top, head, head));
    QPainterPath body;
    const qreal width = height * 0.8;
    const qreal shoulders = top + head + height * 0.06;
    body.moveTo(x - width / 2, top + height);
    body.cubicTo(x - width / 2, shoulders, x + width / 2, shoulders, x + width / 2, top + height);
    body.closeSubpath();
    painter.drawPath(body);
}

QPixmap Draw(TContactImage image, int size) {
    QPixmap pixmap(size, size);
    // A transparent fill means only the drawn shapes show over the row's background. All
    // coordinates are fractions of size, so both sizes give the same picture.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    switch (image) {
    case TContactImage::Book: {
        painter.setPen(QPen(QColor(0x2f, 0x5d, 0x8a), s / 16));
        painter.setBrush(QColor(0x4a, 0x86, 0xc5));
        painter.drawRoundedRect(QRectF(s * 0.18, s * 0.06, s * 0.68, s * 0.88), s / 16, s / 16);
        painter.setBrush(QColor(0x2f, 0x5d, 0x8a));
        painter.drawRect(QRectF(s * 0.18, s * 0.06, s * 0.14, s * 0.88));
        DrawPerson(painter, s * 0.6, s * 0.26, s * 0.44, Qt::white);
        break;
    }
    case TContactImage::Group:
        DrawPerson(painter, s * 0.35, s * 0.12, s * 0.62, QColor(0x7f, 0x9c, 0xb8));
        DrawPerson(painter, s * 0.62, s * 0.3, s * 0.66, QColor(0x3b, 0x78, 0xb5));
        break;
    case TContactImage::Contact:
        DrawPerson(painter, s * 0.5, s * 0.1, s * 0.82, QColor(0x3b, 0x78, 0xb5));
        break;
    }
    return pixmap;
}

QIcon Make(TContactImage image) {
    QIcon icon;
    // Two sizes let the view pick the closer pixmap instead of scaling one.
    for (int size : {16, 32}) {
        icon.addPixmap(Draw(image, size));
    }
    return icon;
}

} // namespace

const QIcon& ContactImage(TContactImage image) {
    // The statics are built on the first call, once the application exists, which QPixmap needs;
    // the returned reference stays valid for the program's life.
    static const QIcon book = Make(TContactImage::Book);
    static const QIcon group = Make(TContactImage::Group);
    static const QIcon contact = Make(TContactImage::Contact);
    switch (image) {
    case TContactImage::Book:
        return book;
    case TContactImage::Group:
        return group;
    case TContactImage::Contact:
        // Contact falls out of the switch so every path returns a value.
        break;
    }
    return contact;
}

} // namespace tavlo::ui
