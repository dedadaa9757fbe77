/*
 * Shows the outcome of the structural regularity checks in a modal dialog that continues by itself
 * unless the user steps in. ShowModal asks ContenutoFinestraRegolarita for the texts and outcomes,
 * keeps them in contenuto_, fills the summary page with Riempi and the per-storey table with
 * RiempiDettagli, and only then decides whether a window is needed. While the dialog is open a
 * one-second timer counts down to the same result as the continue button. Presses on certain
 * areas, a change of tab or the suspend button end the countdown through FermaConteggio; two event
 * filters decide which presses count.
 */
#include "checks/ui/UForm_Controllo_Regolarita.h"

#include <QApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace checks {

namespace {
// The table cells in RiempiDettagli use the same yellow, written there as a QColor; a change of
// shade has to be made in both places.
const char* const StileGialloReg = "background-color: #FFFF80;";
// The bytes are read as UTF-8, so accented letters in the check texts survive; the explicit length
// makes an empty string give an empty QString.
QString QsReg(const std::string& s) { return QString::fromUtf8(s.c_str(), static_cast<int>(s.size())); }

// Takes the presses of the widgets it watches, so that they do not reach
// the group or the window behind them (which would stop the countdown).
class TClicInerte : public QObject {
public:
    using QObject::QObject;
    // Returning true consumes the press before the widget handles it and before Qt offers it to
    // the parent. Other events, such as painting or the wheel, go through untouched.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::MouseButtonPress; }
};
} // namespace

// Builds the fixed widgets only; outcomes, sentences and table rows stay placeholders until
// ShowModal fills them. The buttons close with 1 to continue and 2 to cancel, the values ShowModal
// hands back to its caller.
TFormRegolarita::TFormRegolarita(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - Controllo Regolarità"));
    setObjectName("TFormRegolarita");
    auto* top = new QVBoxLayout(this);
    // Created before the page and its groups because they install it as they are built; the dialog
    // owns it as its parent.
    inerte_ = new TClicInerte(this);
    auto* pagine = new QTabWidget(this);
    PageControl1 = pagine;
    auto* pagina = new QWidget(pagine);
    TabSheet1 = pagina;
    pagina->installEventFilter(inerte_);
    pagine->addTab(pagina, QStringLiteral("Regolarità e tipologia strutturale"));
    top->addWidget(pagine);
    auto* col = new QVBoxLayout(pagina);
    // Builds one group of four checks, `da` being the index of its first one in the shared arrays.
    // With da = 4, checks 4 to 7 land on grid rows 0 to 3, and the sentence and the overall
    // verdict follow on rows 4 and 5. The box itself reports to the dialog's filter, while its
    // labels are inert, so a press on the box's bare area stops the countdown and one on a label
    // does not.
    const auto gruppo = [&](const QString& titolo, int da, QGroupBox*& gb, QLabel*& frase, QLabel*& controllo) {
        gb = new QGroupBox(titolo, pagina);
        gb->installEventFilter(this);
        auto* g = new QGridLayout(gb);
        for (int i = da; i < da + 4; ++i) {
            etichette_[i] = new QLabel(gb);
            esiti_[i] = new QLabel(QStringLiteral("SI"), gb);
            esiti_[i]->setAlignment(Qt::AlignCenter);
            esiti_[i]->setMinimumWidth(36);
            esiti_[i]->setFrameShape(QFrame::Panel);
            memo_[i] = new QPlainTextEdit(gb);
            memo_[i]->setReadOnly(true);
            memo_[i]->setFixedHeight(44);
            memo_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            etichette_[i]->installEventFilter(inerte_);
            esiti_[i]->installEventFilter(inerte_);
            g->addWidget(etichette_[i], i - da, 0);
            g->addWidget(memo_[i], i - da, 1);
            g->addWidget(esiti_[i], i - da, 2);
        }
        frase = new QLabel(QStringLiteral("---"), gb);
        controllo = new QLabel(gb);
        controllo->setFrameShape(QFrame::Panel);
        frase->installEventFilter(inerte_);
        controllo->installEventFilter(inerte_);
        g->addWidget(frase, 4, 1);
        g->addWidget(controllo, 5, 1, 1, 2);
        col->addWidget(gb);
    };
    gruppo(QStringLiteral("Regolarità in pianta"), 0, GroupBox1, LabelRegP, StaticTextRegP);
    gruppo(QStringLiteral("Regolarità in altezza"), 4, GroupBox2, LabelRegH, StaticTextRegH);
    // The named members point to the same widgets as the arrays: letter A and Label1 are index 0,
    // letter H and Label8 index 7. Indices 0 to 3 belong to the plan group, 4 to 7 to the height
    // group, the order Riempi relies on.
    Label1 = etichette_[0], Label2 = etichette_[1], Label3 = etichette_[2], Label4 = etichette_[3];
    Label5 = etichette_[4], Label6 = etichette_[5], Label7 = etichette_[6], Label8 = etichette_[7];
    StaticTextA = esiti_[0], StaticTextB = esiti_[1], StaticTextC = esiti_[2], StaticTextD = esiti_[3];
    StaticTextE = esiti_[4], StaticTextF = esiti_[5], StaticTextG = esiti_[6], StaticTextH = esiti_[7];
    MemoDefA = memo_[0], MemoDefB = memo_[1], MemoDefC = memo_[2], MemoDefD = memo_[3];
    MemoDefE = memo_[4], MemoDefF = memo_[5], MemoDefG = memo_[6], MemoDefH = memo_[7];
    GBTipoStru = new QGroupBox(QStringLiteral("Tipologia struttura in c.a."), pagina);
    GBTipoStru->installEventFilter(inerte_);
    auto* lt = new QVBoxLayout(GBTipoStru);
    StaticTextTipoStru = new QLabel(GBTipoStru);
    StaticTextTipoStru->setWordWrap(true);
    StaticTextTipoStru->installEventFilter(this);
    lt->addWidget(StaticTextTipoStru);
    col->addWidget(GBTipoStru);
    RichEdit1 = new QTextEdit(pagina);
    RichEdit1->setReadOnly(true);
    RichEdit1->setMinimumHeight(140);
    // A scroll area receives its mouse presses on the viewport, so the filter goes there and not
    // on the text widget; the table below needs the same.
    RichEdit1->viewport()->installEventFilter(this);
    col->addWidget(RichEdit1);
    TabellaDettagli = new QTableWidget(pagine);
    TabellaDettagli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabellaDettagli->verticalHeader()->hide();
    TabellaDettagli->viewport()->installEventFilter(this);
    pagine->addTab(TabellaDettagli, QStringLiteral("Dettaglio per impalcato"));
    // Connected after both tabs are added: adding the first page already emits currentChanged, and
    // the slot ends in FermaConteggio, which uses Timer1, created further down.
    connect(pagine, &QTabWidget::currentChanged, this, &TFormRegolarita::PageControl1Change);

    auto* bottoni = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("Sos&pendi"), this);
    Button1 = new QPushButton(QStringLiteral("C&ontinua"), this);
    Button2 = new QPushButton(QStringLiteral("&Annulla"), this);
    Button1->setDefault(true);
    bottoni->addWidget(Button3);
    bottoni->addStretch();
    bottoni->addWidget(Button1);
    bottoni->addWidget(Button2);
    top->addLayout(bottoni);
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(2); });
    connect(Button3, &QPushButton::clicked, this, &TFormRegolarita::FermaConteggio);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFormRegolarita::Timer1Timer);
    resize(820, 760);
}

bool TFormRegolarita::ContoAttivo() const { return Timer1->isActive(); }

// Runs once a second. The first tick finds ContaSecondi at 0 and writes 9 on the button; the ninth
// writes 1; the tenth brings the count to 10, stops the timer and closes with 1, just as a press
// on the continue button would. An untouched window therefore lasts about ten seconds.
void TFormRegolarita::Timer1Timer()
{
    const int c = ContaSecondi;
    ContaSecondi = c + 1;
    Button1->setText(QStringLiteral("C&ontinua (") + QString::number(9 - c) + QStringLiteral(")"));
    if (ContaSecondi >= 10) {
        Timer1->stop();
        done(1);
    }
}

// Ends the countdown for as long as this window stays open, since only ShowModal starts the timer.
// The count and the button caption go back to their initial state; with the timer already stopped
// there is nothing to undo and the call returns at once.
void TFormRegolarita::FermaConteggio()
{
    if (!Timer1->isActive())
        return;
    ContaSecondi = 0;
    Timer1->stop();
    Button1->setText(QStringLiteral("C&ontinua"));
}

// The handlers from here to RichEdit1Click have one effect, stopping the countdown; they differ
// only in what triggers them.
void TFormRegolarita::FormClick() { FermaConteggio(); }
void TFormRegolarita::GroupBox1Click() { FermaConteggio(); }
void TFormRegolarita::GroupBox2Click() { FermaConteggio(); }
void TFormRegolarita::PageControl1Change() { FermaConteggio(); }
void TFormRegolarita::RichEdit1Click() { FermaConteggio(); }

// Reached by presses that no child or filter has consumed, such as those on the dialog's own
// margins; the tab page's bare area is inert and does not get here.
void TFormRegolarita::mousePressEvent(QMouseEvent* e)
{
    FormClick();
    QDialog::mousePressEvent(e);
}

// Sees the events of the widgets registered with `this` in the constructor. Presses on the group
// boxes and on the structural-type text are consumed once handled.
bool TFormRegolarita::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == GroupBox1) {
            GroupBox1Click();
            return true;
        }
        // The structural-type text shares the height group's handler.
        if (o == GroupBox2 || o == StaticTextTipoStru) {
            GroupBox2Click();
            return true;
        }
        // These two stop the countdown without consuming the press, so that selecting text and
        // picking cells keep working.
        if (o == RichEdit1->viewport())
            RichEdit1Click();
        else if (o == TabellaDettagli->viewport())
            FermaConteggio();
    }
    return QDialog::eventFilter(o, e);
}

// The empty style sheet on a positive outcome matters: the labels are reused at each ShowModal,
// and a yellow left from an earlier negative result would otherwise remain.
void TFormRegolarita::ImpostaEsitoSiNo(QLabel* l, bool esito)
{
    l->setText(esito ? QStringLiteral("SI") : QStringLiteral("NO"));
    l->setStyleSheet(esito ? QString() : QString::fromLatin1(StileGialloReg));
}

// Copies contenuto_ into the summary page, so ShowModal must have assigned it first. Everything is
// rewritten, visibility included, because the same dialog can be shown again with other results.
void TFormRegolarita::Riempi()
{
    const auto& c = contenuto_;
    for (int i = 0; i < 8; ++i) {
        // Under the 2018 code the third plan check (index 2: Label3, MemoDefC, StaticTextC) has no
        // row. Its widgets are still filled, then hidden together, and they return when a later
        // call brings results under the other code.
        const bool nascosto = c.Normativa2018 && i == 2;
        etichette_[i]->setText(QsReg(c.Etichette[static_cast<std::size_t>(i)]));
        memo_[i]->setPlainText(QsReg(c.Definizioni[static_cast<std::size_t>(i)]));
        ImpostaEsitoSiNo(esiti_[i], c.Esiti[static_cast<std::size_t>(i)]);
        etichette_[i]->setVisible(!nascosto);
        memo_[i]->setVisible(!nascosto);
        esiti_[i]->setVisible(!nascosto);
    }
    LabelRegP->setText(QsReg(c.FrasePianta));
    LabelRegH->setText(QsReg(c.FraseAltezza));
    const auto controllo = [](QLabel* l, const std::string& t, bool avviso) {
        l->setText(QsReg(t));
        l->setStyleSheet(avviso ? QString::fromLatin1(StileGialloReg) : QStringLiteral("color: green;"));
    };
    controllo(StaticTextRegP, c.ControlloPianta, c.AvvisoPianta);
    controllo(StaticTextRegH, c.ControlloAltezza, c.AvvisoAltezza);
    GBTipoStru->setVisible(c.MostraTipologia);
    GBTipoStru->setEnabled(c.TipologiaAbilitata);
    StaticTextTipoStru->setText(QsReg(c.TestoTipologia));
    StaticTextTipoStru->setStyleSheet(c.AvvisoTipologia ? QString::fromLatin1(StileGialloReg) : QStringLiteral("color: black;"));
    RichEdit1->clear();
    for (const auto& r : c.Risultati) {
        QTextCharFormat f;
        f.setFontWeight(r.Grassetto ? QFont::Bold : QFont::Normal);
        f.setFontUnderline(r.Sottolineato);
        static const QColor colori[4] = {Qt::black, QColor(0, 128, 0), Qt::red, Qt::blue};
        // Colore picks black, green, red or blue for 0 to 3; the clamp keeps an index outside that
        // range within the array, so 7 gives blue and -1 black.
        f.setForeground(colori[std::clamp(r.Colore, 0, 3)]);
        QTextCursor cur = RichEdit1->textCursor();
        cur.movePosition(QTextCursor::End);
        // A new block is opened only when text is already there; otherwise the results would begin
        // with a blank line.
        if (!RichEdit1->document()->isEmpty())
            cur.insertBlock();
        cur.insertText(QsReg(r.Testo), f);
    }
    // Inserting at the end may leave the view at the bottom; this brings the first result back in
    // sight.
    RichEdit1->moveCursor(QTextCursor::Start);
}

namespace {

// Gives a default value (false, zero) past the end of the vector. It returns a copy typed as
// value_type, not a reference, so that it also serves containers such as std::vector<bool>, whose
// elements are read through a proxy.
template <class V>
auto ValoreDettaglioReg(const V& v, std::size_t i) -> typename V::value_type
{
    return i < v.size() ? v[i] : typename V::value_type{};
}

} // namespace

// Fills one row per storey from the raw record. It reads contenuto_.Normativa2018 for the last
// heading, so it must run after ShowModal has assigned contenuto_. The vectors may have different
// lengths, and each access is checked against its own vector.
void TFormRegolarita::RiempiDettagli(const TdatiStruCA& r)
{
    const auto& p = r.RegPia;
    const auto& h = r.RegAlt;
    const auto& t = r.StruCA;
    // Storeys 1..n: the longest of the per-storey vectors the record holds.
    std::size_t n = 0;
    for (std::size_t k : {p.DK.size(), p.DM.size(), h.VarMasse.size(), h.VarRigX.size(), h.RappConf.size(),
                          t.Rapp.size(), p.PercRientranze.size()})
        n = std::max(n, k);
    // Only the heading depends on the code in force; the column's figures come from t.Rapp in both
    // cases.
    const bool ntc2008 = !contenuto_.Normativa2018;
    const QStringList titoli = {QStringLiteral("Imp."),
                                QStringLiteral("|xG-xK| [cm]"),
                                QStringLiteral("|yG-yK| [cm]"),
                                QStringLiteral("|xG-xM| [cm]"),
                                QStringLiteral("|yG-yM| [cm]"),
                                QStringLiteral("Rientranze [%]"),
                                QStringLiteral("Var. massa [%]"),
                                QStringLiteral("Var. rig. X [%]"),
                                QStringLiteral("Var. rig. Y [%]"),
                                QStringLiteral("Var. Cap./Dom. [%]"),
                                ntc2008 ? QStringLiteral("r/Ls") : QStringLiteral("r²/Ls²")};
    TabellaDettagli->clear();
    TabellaDettagli->setColumnCount(static_cast<int>(titoli.size()));
    TabellaDettagli->setHorizontalHeaderLabels(titoli);
    // Index 0 of the vectors is not shown: with a longest vector of 5 entries, storeys 1 to 4 fill
    // rows 0 to 3. The test keeps an empty record from asking for -1 rows.
    TabellaDettagli->setRowCount(n > 1 ? static_cast<int>(n) - 1 : 0);
    // Writes one cell, yellow when `esito` is false. The table takes ownership of the item, and
    // the clear() above deletes those of the previous fill.
    const auto cella = [this](int riga, int col, const QString& testo, bool esito) {
        auto* c = new QTableWidgetItem(testo);
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!esito)
            c->setBackground(QColor(0xFF, 0xFF, 0x80));
        TabellaDettagli->setItem(riga, col, c);
    };
    const auto num = [](double v, int d) { return QString::number(v, 'f', d); };
    // A figure the record does not keep for the storey (an older or a
    // partial record) is "-", never a 0 that reads as a result.
    const auto numV = [&num](const auto& v, std::size_t i, int d) {
        return i < v.size() ? num(v[i], d) : QStringLiteral("-");
    };
    for (std::size_t i = 1; i < n; ++i) {
        const int riga = static_cast<int>(i) - 1;
        cella(riga, 0, QString::number(i), true);
        const auto dk = ValoreDettaglioReg(p.DK, i), dm = ValoreDettaglioReg(p.DM, i);
        const bool cdk = i < p.DK.size(), cdm = i < p.DM.size();
        // An outcome missing from the record counts as passed. With three entries in DK_Esito_X
        // and i = 4 the helper gives false, but 4 >= 3 makes the condition true, so the cell stays
        // plain. The other outcome columns written this way follow the same rule.
        cella(riga, 1, cdk ? num(dk.X, 1) : QStringLiteral("-"), ValoreDettaglioReg(p.DK_Esito_X, i) || i >= p.DK_Esito_X.size());
        cella(riga, 2, cdk ? num(dk.Y, 1) : QStringLiteral("-"), ValoreDettaglioReg(p.DK_Esito_Y, i) || i >= p.DK_Esito_Y.size());
        cella(riga, 3, cdm ? num(dm.X, 1) : QStringLiteral("-"), ValoreDettaglioReg(p.DM_Esito_X, i) || i >= p.DM_Esito_X.size());
        cella(riga, 4, cdm ? num(dm.Y, 1) : QStringLiteral("-"), ValoreDettaglioReg(p.DM_Esito_Y, i) || i >= p.DM_Esito_Y.size());
        // The largest pocket of the storey against its area.
        float rient = 0;
        bool rientOk = true;
        if (i < p.PercRientranze.size())
            for (std::size_t k = 0; k < p.PercRientranze[i].size(); ++k) {
                // The figure is the largest pocket, but one failed pocket is enough for the
                // yellow: with 3.2 failed and 6.1 passed, the cell reads 6.1 on yellow. A storey
                // whose list is present but empty reads 0.0.
                rient = std::max(rient, p.PercRientranze[i][k]);
                if (i < p.RI_Esito.size() && k < p.RI_Esito[i].size() && !p.RI_Esito[i][k])
                    rientOk = false;
            }
        cella(riga, 5, i < p.PercRientranze.size() ? num(rient, 1) : QStringLiteral("-"), rientOk);
        cella(riga, 6, numV(h.VarMasse, i, 1), ValoreDettaglioReg(h.EsitoMasse, i) || i >= h.EsitoMasse.size());
        // A variation with a storey without stiffness was not computed: "-".
        const auto senza = [i](const TVetBoolean& v) {
            return ValoreDettaglioReg(v, i) || (i + 1 < v.size() && v[i + 1]);
        };
        cella(riga, 7, senza(h.SenzaRigX) ? QStringLiteral("-") : numV(h.VarRigX, i, 1),
              ValoreDettaglioReg(h.EsitoRigX, i) || i >= h.EsitoRigX.size());
        cella(riga, 8, senza(h.SenzaRigY) ? QStringLiteral("-") : numV(h.VarRigY, i, 1),
              ValoreDettaglioReg(h.EsitoRigY, i) || i >= h.EsitoRigY.size());
        // The capacity/demand variation is shown for information; its cell never turns yellow.
        cella(riga, 9, numV(h.RappConf, i, 1), true);
        // Esito_Tors has the opposite sense to the other outcomes: true marks the cell, while
        // false or a missing entry leaves it plain.
        cella(riga, 10, numV(t.Rapp, i, 2), !(i < t.Esito_Tors.size() && t.Esito_Tors[i]));
    }
    TabellaDettagli->resizeColumnsToContents();
}

// Returns 0 without opening a window when there are no warnings and the caller did not ask for it
// always; otherwise the dialog's result, 1 for continue (pressed or timed out) and 2 for cancel.
// The widgets are filled in either case.
int TFormRegolarita::ShowModal(bool IgnoraGerarchia, bool EffettuaTipologia, bool ControllaImperfezioni,
                               bool CalcolaCoefTeta, const nubrel::TInputMovra& MovraI, bool VisSempreIlForm,
                               const TdatiStruCA& r)
{
    contenuto_ = ContenutoFinestraRegolarita({IgnoraGerarchia, EffettuaTipologia, ControllaImperfezioni, CalcolaCoefTeta},
                                             MovraI, r);
    Riempi();
    RiempiDettagli(r);
    // Count and caption start afresh, since a previous showing closed in mid-countdown leaves both
    // at the value it had reached.
    ContaSecondi = 0;
    Button1->setText(QStringLiteral("C&ontinua"));
    if (contenuto_.Avvisi == 0 && !VisSempreIlForm)
        return 0;
    // Started before exec(), which blocks until the dialog closes; the ticks arrive through its
    // event loop.
    Timer1->start();
    const int esito = exec();
    // Needed when a button closes the dialog before the ten ticks: a timer left running would
    // later call done(1) on a dialog already closed.
    Timer1->stop();
    return esito;
}

} // namespace checks
