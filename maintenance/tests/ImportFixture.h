// The fixture of the import window tests: the four containers, a private session for
// the window, files written into the test folder, and query rows as "a|b|c" texts.
#pragma once

#include <QFile>

#include "framework/testing/ContainerFormFixture.h"
#include "platform/db/Cursor.h"
#include "platform/text/StringFunctions.h"

namespace orlex::maintenance::testing {

using Rows = std::vector<std::string>;

class ImportFixture : public framework::testing::ContainerFormFixture {
protected:
    ImportFixture() {
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
    }
    QString write(const char* fileName, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(fileName)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Numbers without trailing zeros, dates as YYYYMMDD (blank when empty), texts trimmed.
    Rows rows(const char* sql) {
        Rows out;
        db::Cursor* c = session.query(sql, {}, "rows");
        for (c->goTop(); !c->eof(); c->skip()) {
            std::string line;
            for (int i = 0; i < int(c->fields().size()); ++i) {
                const db::Value v = c->value(i);
                line += (i ? "|" : "") + (v.kind() == db::ValueKind::Numeric ? v.number().toString()
                                          : v.kind() == db::ValueKind::Date ? text::rtrim(v.dateValue().dtos())
                                                                            : text::rtrim(v.text()));
            }
            out.push_back(line);
        }
        session.close("rows");
        return out;
    }
};

}  // namespace orlex::maintenance::testing
