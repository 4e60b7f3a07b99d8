// The customer's pole display (bytes read at the far end of a pseudo-terminal) and the
// second screen's tables after goods touches, and the second-screen start request
// against a probe program.
#include <QFile>
#include <QThread>

#include "platform/host/DesktopProgramLauncher.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/text/Big5.h"
#include "pos/core/OptionKeys.h"
#include "pos/core/PoleDisplay.h"
#include "pos/core/PoleText.h"
#include "pos/tests/OrderingFixture.h"
#include "pos/tests/PseudoTerminal.h"

using namespace orlex;
using namespace orlex::pos;
using namespace orlex::pos::testing;

namespace {

// Turns UTF-8 into the Big5 bytes the display receives. Widths in these tests count bytes: a
// Chinese character takes two, so "小計:" takes five.
QByteArray big5(const std::string& utf8) { return QByteArray::fromStdString(text::toBig5(utf8)); }

// Records the control's calls.
class RecordingPort final : public SerialPort {
public:
    QStringList log;
    // Starts at a value other than 0, so that switching handshaking off and restoring it both show
    // in the log.
    int mode = 2;
    bool opens = true;
    void setCommPort(int port) override { log << QStringLiteral("port %1").arg(port); }
    int commPort() const override { return 1; }
    // The attempt is logged even when it fails. Only opening can fail; closing reports success
    // whatever `opens` says.
    bool setPortOpen(bool open) override {
        log << (open ? QStringLiteral("open") : QStringLiteral("close"));
        return !open || opens;
    }
    bool portOpen() const override { return false; }
    int handshaking() const override { return mode; }
    void setHandshaking(int m) override {
        mode = m;
        log << QStringLiteral("handshaking %1").arg(m);
    }
    // Logs the length, not the content, so the texts of one test need different sizes to be told
    // apart.
    void output(const QByteArray& bytes) override { log << QStringLiteral("out %1").arg(bytes.size()); }
};

class CustomerDisplayTest : public OrderingFixture {
protected:
    void SetUp() override {
        OrderingFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the rest
        // would run on a fixture that was not set up.
        if (IsSkipped()) return;
        open(false);
        touchSlot("kindctn", "kbtn", 2);  // 牛肉麵 and 陽春麵
    }
    PosCatalogue::Row rowOf(db::Cursor& c) {
        PosCatalogue::Row row;
        for (const auto& f : c.fields()) row.emplace_back(f.name, c.value(f.name).text());
        return row;
    }
    // Copies the records out and closes the table again, so the alias "peek" is free for the next
    // call and the file can be removed. A file that cannot be opened gives an empty list, the same
    // as a table without rows.
    std::vector<db::Record> rows(const std::filesystem::path& file) {
        std::vector<db::Record> list;
        db::Cursor* c = session.useFreeTable(file, "peek");
        if (!c) return list;
        for (c->goTop(); !c->eof(); c->skip()) list.push_back(c->scatter());
        session.close("peek");
        return list;
    }
};

}  // namespace

// Three touches of the same goods take the display through a working port, a missing device and an
// unknown layout; the order has to grow by one line each time, whatever the display does.
TEST_F(CustomerDisplayTest, ThePoleDisplayReceivesTheLineAndTheTotal) {
    PseudoTerminal pty;
    ASSERT_FALSE(pty.slaveName().isEmpty());
    // Port 1 of the control leads to the pseudo-terminal, so the test reads what a real display
    // would get.
    host_->kvmscom_.devices[1] = pty.slaveName();
    setMark("3", 91, "1");
    setMark("8", 396, "0");
    setMark("7", 367, "0");
    // With 三聯 entered the 120 line totals 126, which is why the second text differs from the first
    // and two lines later make 252.
    host_->getkey11->Text1->setText(QStringLiteral("三聯"));
    host_->kvmscom_.setHandshaking(2);
    click(QStringLiteral("G031"), 120);
    // Byte 12 clears the display, then come two texts of 30 bytes: 6 for the name, 10 blanks, 6
    // for "X    1", 5 blanks and 3 for the price; then 5 for the label, 22 blanks and 3 for the
    // total.
    const QByteArray expected = QByteArray(1, char(12)) + big5("牛肉麵" + std::string(10, ' ') + "X    1" + std::string(5, ' ') + "120") +
                                big5("小計:" + std::string(22, ' ') + "126");
    EXPECT_EQ(pty.read(expected.size()), expected);
    EXPECT_EQ(host_->kvmscom_.handshaking(), 2);
    EXPECT_FALSE(host_->kvmscom_.portOpen());

    // A port mapped to a missing device: nothing sent, no message, the order complete.
    host_->kvmscom_.devices[1] = QStringLiteral("/nonexistent/ttyPOS");
    click(QStringLiteral("G031"), 120);
    EXPECT_EQ(order().lines.size(), 2u);
    EXPECT_EQ(host_->box(QStringLiteral("stextbox3")), QStringLiteral("252"));
    EXPECT_TRUE(pty.read(1, 5).isEmpty());

    // An unknown Chinese layout sends nothing: not even the clear byte that blanks the display.
    host_->kvmscom_.devices[1] = pty.slaveName();
    // The terminal is connected again, so the silence that follows comes from the layout and not
    // from the device.
    setMark("7", 367, "9");
    click(QStringLiteral("G031"), 120);
    EXPECT_EQ(order().lines.size(), 3u);
    EXPECT_TRUE(pty.read(1, 5).isEmpty());
}

// portTest accounts for the first three entries: select, open, close. sendToPole then switches
// handshaking off before it opens the port, sends one byte ahead of the texts "a" and "bc", and
// puts the old value 2 back while the port is still open.
TEST_F(CustomerDisplayTest, TheSendingSequenceRestoresHandshaking) {
    RecordingPort port;
    EXPECT_TRUE(portTest(port, 3));
    sendToPole(port, 3, {QByteArray("a"), QByteArray("bc")});
    EXPECT_EQ(port.log, (QStringList{QStringLiteral("port 3"), QStringLiteral("open"), QStringLiteral("close"),
                                     QStringLiteral("port 3"), QStringLiteral("handshaking 0"), QStringLiteral("open"),
                                     QStringLiteral("out 1"), QStringLiteral("out 1"), QStringLiteral("out 2"),
                                     QStringLiteral("handshaking 2"), QStringLiteral("close")}));
    port.opens = false;
    EXPECT_FALSE(portTest(port, 3));
}

TEST_F(CustomerDisplayTest, PoleTextsByLayoutWidthAndLanguage) {
    const PoleInput input{QStringLiteral("牛肉麵"), 1, 120, 126};
    // Sets all three marks on each call, so no case inherits a mark from the one before.
    const auto texts = [&](const char* width, const char* layout, const char* language) {
        setMark("8", 397, width);
        setMark("7", 367, layout);
        setMark("8", 396, language);
        return poleTexts(env, input);
    };
    struct Case {
        const char *width, *layout, *language;
        std::vector<QByteArray> expected;
    };
    // Layout 0 pads to the width: at 20 the first text is 6 + 6 + 5 + 3 bytes. A width of "ab" or
    // blanks counts as 30. Layouts 1 and 2 send three texts in full-width characters, so the 15
    // characters from X to 120 fill 30 bytes; layout 2 pads the name to 60 bytes instead of 30.
    // Layout 9 gives no text. English sends only price and total, and under layout 1 its total
    // text is 15 bytes long.
    const std::vector<Case> cases{
        {"20", "0", "0", {big5("牛肉麵X    1     120"), big5("小計:" + std::string(12, ' ') + "126")}},
        {"ab", "0", "0", {big5("牛肉麵" + std::string(10, ' ') + "X    1" + std::string(5, ' ') + "120"), big5("小計:" + std::string(22, ' ') + "126")}},
        {"  ", "1", "0",
         {big5(text::fullWidth("牛肉麵") + std::string(24, ' ')), big5(text::fullWidth("X    1" + std::string(6, ' ') + "120")),
          big5("小計：" + text::fullWidth(std::string(9, ' ') + "126"))}},
        {"30", "2", "0",
         {big5(text::fullWidth("牛肉麵") + std::string(54, ' ')), big5(text::fullWidth("X    1" + std::string(6, ' ') + "120")),
          big5("小計：" + text::fullWidth(std::string(9, ' ') + "126"))}},
        {"30", "9", "0", {}},
        {"30", "0", "1", {big5("PRICE:" + std::string(21, ' ') + "120"), big5("TOTAL:" + std::string(21, ' ') + "126")}},
        {"30", "1", "1", {big5("PRICE:" + std::string(21, ' ') + "120"), big5("TOTAL:" + std::string(6, ' ') + "126")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(c.width, c.layout, c.language), c.expected) << c.width << "/" << c.layout << "/" << c.language;
    }
    for (const QByteArray& t : texts("30", "1", "0")) EXPECT_EQ(t.size(), 30);
    // A character Big5 lacks goes as "?".
    EXPECT_EQ(poleTexts(env, {QStringLiteral("🍜"), 1, 120, 126}).front().left(1), QByteArray("?"));
}

TEST_F(CustomerDisplayTest, TheSecondScreenShowsTheSummaryAndTheDetails) {
    // The summary table has to exist before the touch, since the touch fills its row.
    ASSERT_TRUE(host_->secondScreen()->ensureSummaryTable());
    setMark("3", 91, "2");
    setMark("8", 390, "0");
    click(QStringLiteral("G031"), 120);
    const auto summary = rows(host_->secondScreen()->summaryFile());
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].get("scr_line1").text(), "牛肉麵");
    EXPECT_EQ(summary[0].get("scr_line2").text(), "1 X 120=120");
    EXPECT_EQ(summary[0].get("itemcount").number(), 1);
    EXPECT_EQ(summary[0].get("tamount").number(), 120);
    // A goods touch leaves autoexit at -1; it is a successful start request that turns it to 1.
    EXPECT_EQ(summary[0].get("autoexit").number(), -1);
    EXPECT_TRUE(rows(host_->secondScreen()->detailFile()).empty());

    // With details a set meal gives three rows, its items named with "-".
    setMark("8", 390, "1");
    touchSlot("kindctn", "kbtn", 1);
    // The answer is scripted before the touch because touching the set meal opens the dialog at
    // once. It picks two items, with quantity fields 2 and 0.
    dialogs.answer(QStringLiteral("tsbomadd2"), QStringLiteral("lcPmemo"),
                   QStringLiteral(",") + optionKey(QStringLiteral("P1"), 1) + quantityField(2) + QStringLiteral(",") +
                       optionKey(QStringLiteral("P2"), 2) + quantityField(0));
    click(QStringLiteral("G002"));
    const auto details = rows(host_->secondScreen()->detailFile());
    // The noodles touched while mark 390 was "0" are not among the rows.
    ASSERT_EQ(details.size(), 3u);
    EXPECT_EQ(details[0].get("goodname2").text(), "餐點02");
    EXPECT_EQ(details[1].get("goodname2").text(), "-雞腿");
    EXPECT_EQ(details[2].get("goodname2").text(), "-咖啡");
    // Numbering runs through the whole order: the noodles are 1, the set meal 2 and its first item
    // 3.
    EXPECT_EQ(details[1].get("pkno").number(), 3);
    // The last row carries quantity 1 although the second item was picked with a quantity field of
    // 0.
    EXPECT_EQ(details[2].get("tradeqty").number(), 1);
}

TEST_F(CustomerDisplayTest, TheStartRequestStartsTheProgramOnce) {
    SecondScreen& screen = *host_->secondScreen();
    const QString log = dir.path() + QStringLiteral("/probe.log");
    // Set before the launch, because a child process gets its environment when it starts.
    qputenv("ORLEX_SCREEN_PROBE_LOG", log.toLocal8Bit());
    host::DesktopProgramLauncher launcher;
    // A missing table is created with -1, so the first request starts the program.
    ASSERT_TRUE(screen.ensureSummaryTable());
    EXPECT_TRUE(screen.startRequest(launcher, QStringLiteral(ORLEX_SCREEN_PROBE)));
    // The first request left autoexit at 1, so this one starts nothing.
    EXPECT_FALSE(screen.startRequest(launcher, QStringLiteral(ORLEX_SCREEN_PROBE)));
    EXPECT_EQ(rows(screen.summaryFile())[0].get("autoexit").number(), 1);
    QByteArray started;
    // The probe is a process of its own and writes when it gets to it, so the log is polled for up
    // to 100 times 50 ms, five seconds.
    for (int i = 0; i < 100 && started.isEmpty(); ++i) {
        QFile f(log);
        if (f.open(QIODevice::ReadOnly)) started = f.readAll();
        if (started.isEmpty()) QThread::msleep(50);
    }
    // Comparing the whole content also shows a second start, which would add another line.
    EXPECT_EQ(started, QByteArray("started\n"));

    // A program that cannot start keeps -1, so the next request tries again.
    std::filesystem::remove(screen.summaryFile());
    // Creating the file anew brings autoexit back to -1; with the 1 left from before, the request
    // would be refused without trying the program.
    ASSERT_TRUE(screen.ensureSummaryTable());
    EXPECT_FALSE(screen.startRequest(launcher, dir.path() + QStringLiteral("/no-such-program")));
    EXPECT_EQ(rows(screen.summaryFile())[0].get("autoexit").number(), -1);
    // The goods touch without the summary table completes.
    std::filesystem::remove(screen.summaryFile());
    setMark("3", 91, "2");
    click(QStringLiteral("G031"), 120);
    EXPECT_EQ(order().lines.size(), 1u);
}
