// The TSC TTP-245 library (tsclib) by its functions' names and arguments, writing TSPL
// command lines; Windows-font text goes as a BITMAP of the drawn line. No function
// returns a result.
#pragma once

#include "platform/devices/LabelLibrary.h"

namespace orlex::devices {

// Calls turn their arguments into fields with number or quoted, command joins these, and line adds
// CR LF and sends. openport must come first: while no port is open, the other calls write nothing.
// Commands only gather until closeport delivers them, so printlabel alone prints nothing.
class TscLibrary : public LabelLibrary {
    Q_OBJECT
public:
    explicit TscLibrary(LabelServices services) : LabelLibrary(std::move(services)) {}

    Q_INVOKABLE void openport(const QString& printer);
    Q_INVOKABLE void closeport();
    Q_INVOKABLE void sendcommand(const QString& command);
    // A sensor of "1" writes BLINE and any other value GAP, both with vertical and offset in mm.
    Q_INVOKABLE void setup(const QString& width, const QString& height, const QString& speed, const QString& density,
                           const QString& sensor, const QString& vertical, const QString& offset);
    // The file's bytes follow their announced size unquoted and unchanged; an empty or refused
    // file sends nothing.
    Q_INVOKABLE void downloadpcx(const QString& file, const QString& name);
    Q_INVOKABLE void barcode(const QString& x, const QString& y, const QString& type, const QString& height,
                             const QString& readable, const QString& rotation, const QString& narrow, const QString& wide,
                             const QString& code);
    Q_INVOKABLE void printerfont(const QString& x, const QString& y, const QString& font, const QString& rotation,
                                 const QString& xmul, const QString& ymul, const QString& text);
    Q_INVOKABLE void clearbuffer();
    Q_INVOKABLE void printlabel(const QString& set, const QString& copies);
    Q_INVOKABLE void formfeed();
    Q_INVOKABLE void nobackfeed();
    // Negative x or y is sent as 0, and text that draws to zero width sends no command.
    Q_INVOKABLE void windowsfont(int x, int y, int height, int rotation, int style, int underline, const QString& face,
                                 const QString& text);

private:
    static QByteArray command(const QByteArray& name, const QList<QByteArray>& fields);
    static QByteArray quoted(const QByteArray& text);
    static QByteArray number(const QString& text);
    void line(const QByteArray& text);
};

}  // namespace orlex::devices
