// The slip windows over real containers: a private data session for each window (the
// last one opened kept for fault injection) and helpers to read the tables back.
#pragma once

#include <QLineEdit>
#include <QTableView>

#include "framework/testing/ContainerFormFixture.h"
#include "platform/db/Cursor.h"
#include "platform/db/TableWrites.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::slips::testing {

using ui::testing::FormDriver;
constexpr int kOk = 1, kYes = 6, kNo = 7;

class SlipFormFixture : public framework::testing::ContainerFormFixture {
protected:
    SlipFormFixture() {
        setMark(201, QStringLiteral("0"));
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            lastSession = own.get();
            return own;
        };
    }
    template <class Form>
    std::unique_ptr<Form> open(QVariantList arguments) {
        auto form = std::make_unique<Form>(environment);
        form->start(arguments);
        FormDriver::showActive(form->form1());
        return form;
    }
    static db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }
    std::string text(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? v->text() : std::string("none");
    }
    std::string number(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? v->number().toString() : std::string("none");
    }
    // Types over what a box holds and leaves it with Tab.
    static void enter(QLineEdit* box, const QString& typed) {
        FormDriver::typeOver(box, typed);
        FormDriver::press(Qt::Key_Tab);
    }
    // Types into a grid cell as a user does and confirms it with Return; an empty value
    // opens the cell with a blank, rubs it out and confirms.
    static void typeCell(QTableView* grid, int row, int column, const QString& value) {
        if (!value.isEmpty()) {
            EXPECT_TRUE(FormDriver::typeIntoCell(grid, row, column, value)) << "cell " << row << "," << column;
            return;
        }
        EXPECT_TRUE(FormDriver::typeIntoCell(grid, row, column, QStringLiteral(" "), Qt::Key_unknown));
        FormDriver::press(Qt::Key_Backspace);
        FormDriver::press(Qt::Key_Return);
    }
    db::DataSession* lastSession = nullptr;
};

}  // namespace orlex::slips::testing
