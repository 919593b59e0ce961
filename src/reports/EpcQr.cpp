/*
 * Builds the payload of an EPC credit-transfer QR code, draws a payload as a black-on-white QR
 * image, and turns an image into PNG bytes. The three calls chain: EpcPayload's bytes go to
 * QrImage, and its image goes to PngBytes.
 */
#include "EpcQr.h"

#include <QBuffer>
#include <QPainter>
#include <memory>
#include <qrencode.h>

QByteArray EpcPayload(const TransferRequest& request)
{
    // simplified() collapses runs of whitespace, line feeds included, so the name and text cannot
    // add lines to the payload. left() then cuts them to 70 and 140 characters.
    const QStringList lines = {"BCD",
                               "002",
                               "1", // UTF-8
                               "SCT",
                               request.bic,
                               request.name.simplified().left(70),
                               request.iban,
                               "EUR" + request.amount.toPlainString(),
                               QString(), // purpose
                               QString(), // structured reference
                               request.text.simplified().left(140)};
    return lines.join('\n').toUtf8();
}

QImage QrImage(const QByteArray& data, int modulePixels)
{
    // The unique_ptr frees the encoder's result with QRcode_free on every return. Version 0 lets
    // the library choose the smallest symbol that fits.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(data.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!code)
        return {};
    constexpr int QuietZone = 4;
    // For example, a 25-module symbol at 4 pixels a module gives (25 + 8) × 4 = 132 pixels a side.
    const int side = (code->width + 2 * QuietZone) * modulePixels;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1) // the lowest bit: a dark module
                painter.fillRect((x + QuietZone) * modulePixels, (y + QuietZone) * modulePixels, modulePixels,
                                 modulePixels, Qt::black);
    return image;
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
