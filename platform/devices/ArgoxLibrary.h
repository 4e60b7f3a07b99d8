// The Argox OS-214 library (WINPPLA) by its functions' names and arguments, writing PPLA:
// pictures are downloaded before the label format, the format collects text, barcode and
// picture records, and A_Print_Out sends it with its quantity. Results: 0 done, below 0
// refused.
#pragma once

#include <QVariant>

#include "platform/devices/LabelLibrary.h"

namespace orlex::devices {

class ArgoxLibrary : public LabelLibrary {
    Q_OBJECT
public:
    explicit ArgoxLibrary(LabelServices services) : LabelLibrary(std::move(services)) {}

    Q_INVOKABLE int A_CreatePrn(int selection, const QString& filename);
    Q_INVOKABLE int A_Prn_Text_TrueType(int x, int y, int fsize, const QString& ftype, int fspin, int fweight, int fitalic,
                                        int funline, int fstrikeout, const QString& idName, const QString& data, int memMode);
    Q_INVOKABLE int A_Prn_Text_TrueType_W(int x, int y, int fheight, int fwidth, const QString& ftype, int fspin,
                                          int fweight, int fitalic, int funline, int fstrikeout, const QString& idName,
                                          const QString& data, int memMode);
    Q_INVOKABLE int A_Prn_Text(int x, int y, int ori, int font, int type, int horFactor, int verFactor,
                               const QVariant& mode, int numeric, const QString& data);
    Q_INVOKABLE int A_Prn_Barcode(int x, int y, int ori, const QVariant& type, int narrow, int width, int height,
                                  const QVariant& mode, int numeric, const QString& data);
    Q_INVOKABLE int A_Get_Graphic(int x, int y, int memMode, const QVariant& format, const QString& filename);
    Q_INVOKABLE int A_Set_Darkness(int heat);
    Q_INVOKABLE int A_Print_Out(int width, int height, int copies, int amount);
    Q_INVOKABLE void A_ClosePrn();

private:
    static QByteArray formatRecord(int rotation, char type, int c, int d, int eee, int y, int x, const QByteArray& data);
    int placePicture(int x, int y, const QString& name, const QByteArray& bmp);
    QByteArray downloads_;
    QByteArray format_;
    int darkness_ = -1;
    int pictures_ = 0;
};

}  // namespace orlex::devices
