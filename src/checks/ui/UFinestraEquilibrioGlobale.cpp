// The results window of the global sliding and overturning check.
#include "checks/ui/UFinestraEquilibrioGlobale.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int AltezzaRigaScorRib = 24;
const char* const DirezioniScorRib[4] = {"Sisma X+", "Sisma X-", "Sisma Y+", "Sisma Y-"};
// The outcome boxes X+, X−, Y+, Y− and the "Esito" heading of each table.
const char* const TestiEsitoScor[5] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5"};
const char* const TestiEsitoScorBT[5] = {"StaticText6", "StaticText7", "StaticText8", "StaticText9", "StaticText10"};
const char* const TestiEsitoRib[5] = {"StaticText11", "StaticText12", "StaticText13", "StaticText14", "StaticText15"};
// The check's S where no horizontal action is found (verified).
constexpr float SNessunaAzioneScorRib = 100000.0f;

// Fixed notation with two decimals, as the program's reports print them.
QString CellaScorRib(double v) { return QString::asprintf("%.2f", v); }

// The columns at least as wide as their figures (never below the given
// widths); the width the table then needs.
int AdattaColonneScorRib(QTableWidget* g, const std::vector<int>& minime)
{
    g->resizeColumnsToContents();
    int w = 2 * g->frameWidth();
    for (int c = 0; c < g->columnCount(); ++c) {
        const int m = c < static_cast<int>(minime.size()) ? minime[static_cast<std::size_t>(c)] : 50;
        g->setColumnWidth(c, std::max(g->columnWidth(c) + 6, m));
        w += g->columnWidth(c);
    }
    return w;
}

// A table of 5 rows beside its column of outcome boxes under "Esito".
// Under it, the line of the required factor.
QGroupBox* GruppoScorRib(QWidget* parent, const char* nome, int colonne, QTableWidget*& griglia,
                         std::array<QLabel*, 4>& esiti, const char* const (&testi)[5], QLabel*& richiesto)
{
    auto* g = new QGroupBox(parent);
    g->setObjectName(QString::fromLatin1(nome));
    auto* v = new QVBoxLayout(g);
    auto* l = new QHBoxLayout;
    v->addLayout(l);
    griglia = new QTableWidget(5, colonne, g);
    griglia->horizontalHeader()->setVisible(false);
    griglia->verticalHeader()->setVisible(false);
    griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia->setSelectionMode(QAbstractItemView::NoSelection);
    griglia->setFocusPolicy(Qt::NoFocus);
    griglia->horizontalHeader()->setDefaultSectionSize(50);
    griglia->verticalHeader()->setDefaultSectionSize(AltezzaRigaScorRib);
    griglia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    griglia->setFixedHeight(5 * AltezzaRigaScorRib + 2 * griglia->frameWidth() + 18);
    l->addWidget(griglia, 1);
    auto* c = new QVBoxLayout;
    c->setSpacing(0);
    auto* intestazione = new QLabel(QStringLiteral("Esito"), g);
    intestazione->setObjectName(QString::fromLatin1(testi[4]));
    intestazione->setAlignment(Qt::AlignCenter);
    intestazione->setFixedSize(40, AltezzaRigaScorRib);
    c->addWidget(intestazione);
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLabel(g);
        e->setObjectName(QString::fromLatin1(testi[i]));
        e->setAlignment(Qt::AlignCenter);
        e->setFixedSize(40, AltezzaRigaScorRib);
        e->setAutoFillBackground(true);
        esiti[static_cast<std::size_t>(i)] = e;
        c->addWidget(e);
    }
    c->addStretch(1);
    l->addLayout(c);
    richiesto = new QLabel(g);
    richiesto->setObjectName(QStringLiteral("Richiesto%1").arg(QString::fromLatin1(nome + 2)));
    v->addWidget(richiesto);
    return g;
}

void IntestazioneScorRib(QTableWidget* g, const QStringList& t)
{
    for (int c = 0; c < t.size() && c < g->columnCount(); ++c) {
        auto* it = new QTableWidgetItem(t[c]);
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
        g->setItem(0, c, it);
    }
    for (int r = 1; r <= 4; ++r)
        g->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(DirezioniScorRib[r - 1])));
}

void CellaGrigliaScorRib(QTableWidget* g, int r, int c, double v)
{
    auto* it = new QTableWidgetItem(CellaScorRib(v));
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(r, c, it);
}

// The S cell and its outcome box: the factor, and in the tip the factor
// against the one required.
void FattoreGrigliaScorRib(QTableWidget* g, int r, int c, float S, float coeff, QLabel* esito)
{
    auto* it = new QTableWidgetItem(TestoFattoreScorRib(S));
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString tip = S >= SNessunaAzioneScorRib
                            ? QStringLiteral("Nessuna azione orizzontale: verificata")
                            : QStringLiteral("S = %1, richiesto S > %2").arg(CellaScorRib(S), CellaScorRib(coeff));
    it->setToolTip(tip);
    g->setItem(r, c, it);
    esito->setToolTip(tip);
}

} // namespace

void MostraEsito(QLabel* l, uint8_t cod)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, cod != 0 ? QColor(Qt::red) : QColor(0, 255, 0));
    p.setColor(QPalette::WindowText, cod != 0 ? QColor(Qt::white) : QColor(Qt::black));
    l->setPalette(p);
    l->setText(cod != 0 ? QStringLiteral("NV") : QStringLiteral("OK"));
}

int RiempiGrigliaScorrimento(const checks::TVetdatiOut_scorrimento& r, QTableWidget* g, const std::array<QLabel*, 4>& esiti)
{
    g->setColumnCount(9);
    g->setRowCount(5);
    IntestazioneScorRib(g, {QStringLiteral("Dir."), QStringLiteral("Vd[KN]"), QStringLiteral("AreaTot[m²]"),
                            QStringLiteral("N[KN]"), QStringLiteral("Sp[KN]"), QStringLiteral("ad [daN/cm²]"),
                            QStringLiteral("attrito[°]"), QStringLiteral("Rd[KN]"), QStringLiteral("S")});
    int falliti = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& d = r[static_cast<std::size_t>(i)];
        const int riga = i + 1;
        // daN to kN, cm² to m².
        CellaGrigliaScorRib(g, riga, 1, d.Vd / 100.0);
        CellaGrigliaScorRib(g, riga, 2, d.AreaTot / 10000.0);
        CellaGrigliaScorRib(g, riga, 3, d.N / 100.0);
        CellaGrigliaScorRib(g, riga, 4, d.Sp / 100.0);
        CellaGrigliaScorRib(g, riga, 5, d.aderenza);
        CellaGrigliaScorRib(g, riga, 6, d.attrito);
        CellaGrigliaScorRib(g, riga, 7, d.Rd / 100.0);
        MostraEsito(esiti[static_cast<std::size_t>(i)], d.cod);
        FattoreGrigliaScorRib(g, riga, 8, d.S, d.CoeffS, esiti[static_cast<std::size_t>(i)]);
        falliti += d.cod != 0 ? 1 : 0;
    }
    g->setMinimumWidth(AdattaColonneScorRib(g, {50, 50, 65, 50, 50, 70, 50, 50, 30}));
    return falliti;
}

int RiempiGrigliaRibaltamento(const checks::TVetdatiOut_Ribaltamento& r, QTableWidget* g,
                              const std::array<QLabel*, 4>& esiti)
{
    g->setColumnCount(12);
    g->setRowCount(5);
    IntestazioneScorRib(g, {QStringLiteral("Dir."), QStringLiteral("N[KN]"), QStringLiteral("bra.N[m]"),
                            QStringLiteral("Vd[KN]"), QStringLiteral("bra.Vd[m]"), QStringLiteral("Sp [KN]"),
                            QStringLiteral("bra.Sp[m]"), QStringLiteral("Sa[KN]"), QStringLiteral("bra.Sa[m]"),
                            QStringLiteral("Mrib[KNm]"), QStringLiteral("MStab[KNm]"), QStringLiteral("S")});
    int falliti = 0;
    for (int i = 0; i < 4; ++i) {
        const auto& d = r[static_cast<std::size_t>(i)];
        const int riga = i + 1;
        // The lever arms from the pivot: x along the direction for the
        // vertical load, heights for the horizontal forces (cm to m).
        const double px = d.p.x, py = d.p.y;
        CellaGrigliaScorRib(g, riga, 1, d.N / 100.0);
        CellaGrigliaScorRib(g, riga, 2, std::abs(d.PosN - px) / 100.0);
        CellaGrigliaScorRib(g, riga, 3, d.Vd / 100.0);
        CellaGrigliaScorRib(g, riga, 4, std::abs(d.ZVd - py) / 100.0);
        CellaGrigliaScorRib(g, riga, 5, d.Sp / 100.0);
        CellaGrigliaScorRib(g, riga, 6, std::abs(d.ZSP - py) / 100.0);
        CellaGrigliaScorRib(g, riga, 7, d.Sa / 100.0);
        CellaGrigliaScorRib(g, riga, 8, std::abs(d.ZSA - py) / 100.0);
        // daN·cm to kN·m.
        CellaGrigliaScorRib(g, riga, 9, d.Mrib / 10000.0);
        CellaGrigliaScorRib(g, riga, 10, d.Mstab / 10000.0);
        MostraEsito(esiti[static_cast<std::size_t>(i)], d.cod);
        FattoreGrigliaScorRib(g, riga, 11, d.S, d.CoeffS, esiti[static_cast<std::size_t>(i)]);
        falliti += d.cod != 0 ? 1 : 0;
    }
    g->setMinimumWidth(AdattaColonneScorRib(g, {50, 50, 50, 50, 50, 50, 50, 50, 50, 55, 65, 30}));
    return falliti;
}

QString TestoFattoreScorRib(float S)
{
    if (S >= SNessunaAzioneScorRib)
        return QStringLiteral("-");
    return CellaScorRib(S);
}

QString TestoRichiestoScorRib(const std::array<float, 4>& coeff, bool ribaltamento)
{
    const QString rapporto = ribaltamento ? QStringLiteral("S = MStab / Mrib") : QStringLiteral("S = Rd / Vd");
    bool uguali = true;
    for (float c : coeff)
        uguali = uguali && CellaScorRib(c) == CellaScorRib(coeff[0]);
    if (uguali)
        return QStringLiteral("%1; verificata con S > %2").arg(rapporto, CellaScorRib(coeff[0]));
    QStringList d;
    for (int i = 0; i < 4; ++i)
        d << QStringLiteral("%1 S > %2")
                 .arg(QString::fromLatin1(DirezioniScorRib[i] + 6), CellaScorRib(coeff[static_cast<std::size_t>(i)]));
    return QStringLiteral("%1; verificata con %2").arg(rapporto, d.join(QStringLiteral(", ")));
}

namespace {

template <class T>
std::array<float, 4> CoeffRichiestiScorRib(const T& r)
{
    std::array<float, 4> c{};
    for (std::size_t i = 0; i < 4; ++i)
        c[i] = r[i].CoeffS;
    return c;
}

} // namespace

TFormRisScor_Rib::TFormRisScor_Rib(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormRisScor_Rib"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(700, 562);
    auto* l = new QVBoxLayout(this);
    GBScor = GruppoScorRib(this, "GBScor", 9, SG_Scor, EsitiScor, TestiEsitoScor, RichiestoScor);
    SG_Scor->setObjectName(QStringLiteral("SG_Scor"));
    GBScorBT = GruppoScorRib(this, "GBScorBT", 9, SGScorBT, EsitiScorBT, TestiEsitoScorBT, RichiestoScorBT);
    SGScorBT->setObjectName(QStringLiteral("SGScorBT"));
    GBRib = GruppoScorRib(this, "GBRib", 12, SG_Rib, EsitiRib, TestiEsitoRib, RichiestoRib);
    SG_Rib->setObjectName(QStringLiteral("SG_Rib"));
    l->addWidget(GBScor);
    l->addWidget(GBScorBT);
    l->addWidget(GBRib);
    l->addStretch(1);
    auto* b = new QHBoxLayout;
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setAutoDefault(false);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    b->addStretch(1);
    b->addWidget(Button1);
    b->addWidget(Button3);
    b->addWidget(Button2);
    l->addLayout(b);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ImpostaTestiRisScorRib();
}

void TFormRisScor_Rib::ImpostaTestiRisScorRib()
{
    setWindowTitle(QStringLiteral("Risultati verifiche a scorrimento e ribaltamento"));
    GBScor->setTitle(QStringLiteral("Verifica a scorrimento"));
    GBScorBT->setTitle(QStringLiteral("Verifica a scorrimento a breve termine"));
    GBRib->setTitle(QStringLiteral("Verifica a ribaltamento"));
    Button1->setText(QStringLiteral("Continua"));
    Button3->setText(QStringLiteral("Sospendi"));
    Button2->setText(QStringLiteral("Annulla"));
}

int TFormRisScor_Rib::Riempi(bool Scor_Effettuato, bool Scor_Breve_Termine, bool Rib_Effettuato,
                             const checks::TVetdatiOut_scorrimento& Ris_Scor,
                             const checks::TVetdatiOut_scorrimento& Ris_BT,
                             const checks::TVetdatiOut_Ribaltamento& Ris_Rib)
{
    scor_ = Ris_Scor;
    bt_ = Ris_BT;
    rib_ = Ris_Rib;
    const bool scorrimento = Scor_Effettuato, breveTermine = Scor_Breve_Termine, ribaltamento = Rib_Effettuato;
    int falliti = 0;
    GBScor->setVisible(scorrimento);
    if (scorrimento) {
        falliti += RiempiGrigliaScorrimento(scor_, SG_Scor, EsitiScor);
        RichiestoScor->setText(TestoRichiestoScorRib(CoeffRichiestiScorRib(scor_), false));
    }
    GBRib->setVisible(ribaltamento);
    if (ribaltamento) {
        falliti += RiempiGrigliaRibaltamento(rib_, SG_Rib, EsitiRib);
        RichiestoRib->setText(TestoRichiestoScorRib(CoeffRichiestiScorRib(rib_), true));
    }
    GBScorBT->setVisible(breveTermine);
    // As wide as the widest table needs, never below 700.
    int largo = 700;
    for (const QTableWidget* g : {SG_Scor, SGScorBT, SG_Rib})
        largo = std::max(largo, g->minimumWidth() + 110);
    resize(largo, breveTermine ? 600 : 428);
    if (breveTermine) {
        falliti += RiempiGrigliaScorrimento(bt_, SGScorBT, EsitiScorBT);
        RichiestoScorBT->setText(TestoRichiestoScorRib(CoeffRichiestiScorRib(bt_), false));
    }
    return falliti;
}

int TFormRisScor_Rib::ShowModal(bool VisSempreIlForm, bool Scor_Effettuato, bool Scor_Breve_Termine,
                                bool Rib_Effettuato, const checks::TVetdatiOut_scorrimento& Ris_Scor,
                                const checks::TVetdatiOut_scorrimento& Ris_BT,
                                const checks::TVetdatiOut_Ribaltamento& Ris_Rib)
{
    setResult(mrNone);
    if (!Scor_Effettuato && !Scor_Breve_Termine && !Rib_Effettuato)
        return mrNone;
    const int falliti = Riempi(Scor_Effettuato, Scor_Breve_Termine, Rib_Effettuato, Ris_Scor, Ris_BT, Ris_Rib);
    if (falliti == 0 && !VisSempreIlForm)
        return mrNone;
    // The countdown runs with failures too: a run left alone goes on.
    ContaSecondi = 0;
    Button1->setText(QStringLiteral("Continua"));
    Timer1->start();
    const int r = exec();
    Timer1->stop();
    return r;
}

void TFormRisScor_Rib::Timer1Timer()
{
    ++ContaSecondi;
    Button1->setText(QStringLiteral("Continua (%1)").arg(10 - ContaSecondi));
    if (ContaSecondi >= 10) {
        Timer1->stop();
        done(mrOk);
    }
}

void TFormRisScor_Rib::Button1Click() { done(mrOk); }

void TFormRisScor_Rib::Button2Click() { done(mrCancel); }

void TFormRisScor_Rib::Button3Click() { FermaConteggio(); }

void TFormRisScor_Rib::FermaConteggio()
{
    if (!Timer1->isActive())
        return;
    ContaSecondi = 0;
    Timer1->stop();
    Button1->setText(QStringLiteral("Continua"));
}

void TFormRisScor_Rib::keyPressEvent(QKeyEvent* e)
{
    // Esc is "Annulla": it stops the run.
    if (e->key() == Qt::Key_Escape) {
        Button2Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The close box leaves the result as it was: the run goes on.
void TFormRisScor_Rib::reject() { done(mrNone); }
