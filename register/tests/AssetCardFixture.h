// The asset card over the real containers: a small register, the card opened as the
// menu opens it, and a way to answer the modal windows the card opens.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "core/common/Messages.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "register/forms/asset.h"

namespace orlex::assets::testing {

using ui::testing::FormDriver;

class AssetCardFixture : public framework::testing::ContainerFormFixture {
protected:
    AssetCardFixture() {
        setMark(113, QStringLiteral("1"));  // no "continue?" question after a save
        setMark(300, QStringLiteral("1"));
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}, {"itemno", c("1501")}});
        insert("astkind", {{"kindno", c("K2")}, {"kindname", c("辦公設備")}});
        insert("asno", {{"asfixno", c("C1")}, {"asfixname", c("筆記型電腦")}, {"kindno", c("K2")},
                        {"nusey", num(5)}, {"unit", c("台")}});
        insert("items", {{"itemno", c("1501")}, {"itemname", c("電腦設備")}});
        insert("items", {{"itemno", c("1601")}, {"itemname", c("辦公設備")}});
    }
    static db::Value num(long long n) { return db::Value::numeric(text::Decimal(n)); }

    std::unique_ptr<asset> open() {
        auto card = std::make_unique<asset>(environment);
        card->openForm = [this](const QString& name, const QVariantList& arguments) { opened.append({name, arguments}); };
        card->start({1, 1});
        FormDriver::showActive(card->form1());
        return card;
    }
    // Runs `answer` on the next modal window once it is shown (the card's prompts and
    // pickers); the answer must close it.
    static void onModal(std::function<void(QWidget*)> answer) {
        QTimer::singleShot(0, [answer = std::move(answer)] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr) << "no modal window opened";
            answer(window);
        });
    }
    template <class T>
    static T* child(QWidget* window, const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Types a code into the prompt's code field named `field` and confirms or quits.
    static void answerPrompt(const QString& code, bool confirm = true, const char* field = "Fgetkey1") {
        onModal([code, confirm, field](QWidget* window) {
            if (!code.isEmpty()) {
                auto* box = child<QWidget>(window, field)->findChild<QLineEdit*>(QStringLiteral("Text1"));
                FormDriver::focus(box);
                FormDriver::type(code);
            }
            FormDriver::click(child<QPushButton>(window, confirm ? "Okbtn" : "Cancelbtn"));
        });
    }
    static void typeInto(QLineEdit* box, const QString& text) {
        FormDriver::showActive(box->window());
        FormDriver::focus(box);
        box->selectAll();
        FormDriver::type(text);
        FormDriver::press(Qt::Key_Tab);
    }
    QString stored(const char* sql) {
        const auto v = session.queryValue(sql);
        return v ? QString::fromStdString(v->text()).trimmed() : QStringLiteral("<none>");
    }
    long count(const char* sql) {
        const auto v = session.queryValue(sql);
        return v ? long(v->number().toLongLong()) : -1;
    }

    QList<QPair<QString, QVariantList>> opened;
    core::Messages core{state, environment.ui};
};

}  // namespace orlex::assets::testing
