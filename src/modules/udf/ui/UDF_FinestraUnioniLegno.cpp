#include "modules/udf/ui/UDF_FinestraUnioniLegno.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QAbstractItemView>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Dialoghi.h"

namespace udf {

namespace prg = progettisti;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Cifre(double v, int decimali)
{
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

std::string NomeTipo(int k)
{
    return k > 0 && k < NumTipiUnione ? "LE " + std::to_string(DefUnione(static_cast<TEnumUnioni>(k)).Numero) +
                                            " - " + TUdf_Dati::DescrizioneUnione(static_cast<TEnumUnioni>(k))
                                      : "-";
}

const char* NomeConnettore(prg::TConnettoreLegno c)
{
    switch (c) {
    case prg::TConnettoreLegno::Bullone: return "Bulloni";
    case prg::TConnettoreLegno::Spinotto: return "Spinotti";
    default: return "Viti";
    }
}

QDoubleSpinBox* Numero(double minimo, double massimo, int decimali, const char* unita)
{
    auto* s = new QDoubleSpinBox;
    s->setRange(minimo, massimo);
    s->setDecimals(decimali);
    s->setSuffix(QString::fromUtf8(unita));
    return s;
}

// A spacing or a distance: kept to the hundredth of a mm, as a layout or a
// kept joint has it, shown whole where it is whole and otherwise with the
// decimals it needs, as the report prints it. Whole mm would show a kept
// 57.5 as 58 and read it back so on the next check, longer than laid out.
class TCampoMm : public QDoubleSpinBox {
public:
    TCampoMm()
    {
        setRange(0, 2000);
        setDecimals(2);
        setSuffix(QStringLiteral(" mm"));
    }

protected:
    QString textFromValue(double v) const override
    {
        const std::string m = prg::Mm(v);
        const auto virgola = m.find(',');
        const int decimali = virgola == std::string::npos ? 0 : static_cast<int>(m.size() - virgola - 1);
        QString t = locale().toString(v, 'f', decimali);
        if (!isGroupSeparatorShown())
            t.remove(locale().groupSeparator());
        return t;
    }
};

// A file name out of the joint's place: letters and digits, the rest "_".
std::string NomeFile(const std::string& id)
{
    std::string r;
    for (char c : id)
        r += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return r.empty() ? "Unione" : "Unione_" + r;
}

// A row of a shoe or a bearing: the fasteners' data hold only its kind,
// place and force, its support no side of fasteners.
void ImpostaAppoggio(TFinestraUnioniLegno::TRiga& r, const prg::TDatiAppoggioLegno& a)
{
    r.Appoggio = true;
    r.DatiAppoggio = a;
    r.EsitoAppoggio = {};
    r.Dati = {};
    r.Dati.TipoUnione = a.TipoUnione;
    r.Dati.Identificativo = a.Identificativo;
    r.Dati.F = a.V;
    r.Dati.kmod = a.kmod;
    r.Esito = {};
    r.ConSupporto = r.SupportoCalcolato = r.SupportoImpossibile = false;
    r.EsitoSupporto = {};
    r.SupportoMancante.clear();
    r.Controventi.clear();
}

// The member whose side the joint's first group is: a base plate's is the
// column standing on it.
std::string Membro(const prg::TDatiUnioneLegno& u)
{
    return KindPiedeColonnaLegno(static_cast<TEnumUnioni>(u.TipoUnione)) ? "colonna" : "trave";
}

// What the sheet's title adds to "Unione in legno".
std::string DescrizioneDisegno(int k)
{
    switch (k) {
    case UNI_UdfLE_08: return "piastra di base";
    case UNI_UdfLE_15: case UNI_UdfLE_21: return "bicchiere di base";
    case UNI_UdfLE_17: case UNI_UdfLE_18: return "colonna su trave";
    case UNI_UdfLE_19: case UNI_UdfLE_20: case UNI_UdfLE_22: case UNI_UdfLE_23: return "bicchiere";
    default: return {};
    }
}

// One check's line: demand / resistance = ratio and its outcome. A plate's
// bending is checked as a ratio, the rest in its unit.
std::string RigaVerifica(const prg::TVerifica& v)
{
    if (!v.Calcolata)
        return v.Nome + ": non calcolata\n";
    const bool rapporto = v.Resistenza == 1.0;
    const auto valore = [&](double x, int cifre) {
        return rapporto                                          ? Cifre(x, cifre)
               : v.Unita == prg::TUnitaVerifica::ForzaPerMm ? Cifre(x, 1) + " N/mm"
               : v.Unita == prg::TUnitaVerifica::Lunghezza  ? prg::MmFoglio(x) + " mm"
                                                             : Cifre(x / 1000, 2) + " kN";
    };
    return v.Nome + ": " + valore(v.Sollecitazione, 3) + " / " + valore(v.Resistenza, 2) + " = " +
           Cifre(v.Rapporto(), 3) + (v.Soddisfatta() ? "  verificata" : "  NON verificata") + "\n";
}

} // namespace

bool TFinestraUnioniLegno::TRiga::Verificata() const
{
    if (DaVerificare)
        return false;
    if (Appoggio)
        return Calcolata && EsitoAppoggio.Verificato() && EsitoAppoggio.Mancante.empty();
    for (const auto& c : Controventi)
        if (!c.Calcolato || !c.Esito.Verificato())
            return false;
    if (ConPiastraBase)
        return Calcolata && Esito.Verificato() && PiastraBaseCalcolata && EsitoPiastraBase.Verificato();
    return Calcolata && Esito.Verificato() &&
           (Dati.TipoUnione == 0 || (ConSupporto && SupportoCalcolato && EsitoSupporto.Verificato()));
}

void TFinestraUnioniLegno::PreparaSupporto(TRiga& r) const
{
    r.ConSupporto = r.SupportoCalcolato = r.SupportoImpossibile = false;
    r.EsitoSupporto = {};
    r.SupportoMancante.clear();
    r.Controventi.clear();
    r.ConPiastraBase = r.PiastraBaseCalcolata = false;
    r.EsitoPiastraBase = {};
    if (r.Dati.TipoUnione == 0)
        return;
    if (!dati_ || r.Posizione.Asta == 0) {
        r.SupportoMancante = prg::TestoSupportoNonProgettato;
        return;
    }
    // The braces the beam's plate carries, each in a group of its own.
    std::vector<prg::TDatiUnioneLegno> gruppi;
    std::string e;
    if (ControventiUnioneLegno(*dati_, r.Posizione, r.Dati, gruppi, e))
        for (const auto& g : gruppi)
            r.Controventi.push_back({g, {}, false});
    bool impossibile = false;
    r.ConSupporto = DatiSupportoUnioneLegno(*dati_, r.Posizione, r.Dati, r.Supporto, r.SupportoMancante, &impossibile);
    if (impossibile) {
        r.ConSupporto = r.SupportoCalcolato = r.SupportoImpossibile = true;
        r.EsitoSupporto.Progettato = false;
        r.EsitoSupporto.Messaggio = r.SupportoMancante;
        return;
    }
    // A column's foot on concrete, a beam on a concrete face: the plate
    // fixed to the concrete from the model.
    if (!r.ConSupporto && r.Controventi.empty() && PiastraPropriaLegno(r.Dati.TipoUnione)) {
        std::string m;
        if (DatiPiastraBaseLegno(*dati_, r.Posizione, r.Dati, r.PiastraBase, m)) {
            r.ConPiastraBase = true;
            r.SupportoMancante.clear();
            return;
        }
    }
    // The column's dowels take the braces' forces with the beam's; a
    // fixing left to the engineer takes them too, said with their sizes.
    std::vector<prg::TDatiUnioneLegno> propri;
    for (const auto& c : r.Controventi)
        propri.push_back(c.Dati);
    if (r.ConSupporto && !ControventiSulSupportoUnioneLegno(*dati_, r.Posizione, r.Dati, propri, r.Supporto, e)) {
        r.ConSupporto = false;
        r.SupportoMancante = e;
    } else if (!r.ConSupporto)
        for (const auto& c : r.Controventi)
            r.SupportoMancante += ", con la forza del controvento " + std::to_string(c.Dati.Controvento) + " (" +
                                  Cifre(c.Dati.F / 1000, 2) + " kN)";
}

void TFinestraUnioniLegno::CalcolaPiastraBase(TRiga& r)
{
    if (!r.ConPiastraBase || !r.Calcolata || !r.Esito.Progettato)
        return;
    // Nothing of it is typed: laid out afresh on the column's side.
    prg::AllineaPiastraBaseLegno(r.Dati, r.PiastraBase);
    r.EsitoPiastraBase = prg::ProgettaPiastraBaseLegno(r.PiastraBase);
    r.PiastraBaseCalcolata = true;
}

void TFinestraUnioniLegno::CalcolaSupporto(TRiga& r, bool progetta)
{
    CalcolaPiastraBase(r);
    // The braces' groups follow the beam's plate and dowels; one never
    // laid out is laid out.
    for (auto& c : r.Controventi) {
        AllineaControventoUnioneLegno(r.Dati, c.Dati);
        c.Esito = progetta || !c.Calcolato ? ProgettaUnioneLegno(c.Dati) : prg::VerificaUnioneLegno(c.Dati);
        c.Calcolato = true;
    }
    if (!r.ConSupporto || r.SupportoImpossibile)
        return;
    AllineaSupportoUnioneLegno(r.Dati, r.Supporto);
    r.EsitoSupporto = progetta ? ProgettaSupportoUnioneLegno(r.Supporto) : prg::VerificaUnioneLegno(r.Supporto);
    r.SupportoCalcolato = true;
}

int TFinestraUnioniLegno::RigaCompagna(int riga) const
{
    const auto& r = righe_[static_cast<std::size_t>(riga)];
    if (r.Dati.TipoUnione != UNI_UdfLE_13 || r.Posizione.Supporto == 0)
        return -1;
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
        const auto& o = righe_[static_cast<std::size_t>(i)];
        if (i != riga && o.Dati.TipoUnione == UNI_UdfLE_13 && o.Posizione.Nodo == r.Posizione.Nodo &&
            o.Posizione.Asta == r.Posizione.Supporto && o.Posizione.Supporto == r.Posizione.Asta)
            return i;
    }
    return -1;
}

void TFinestraUnioniLegno::AllineaPiastraCompagna(int riga)
{
    // One plate runs on into both beams of the splice: a thickness or a
    // steel typed on one row is the other's too, whose fasteners are then
    // checked again as they were laid out (two sheets of one joint with
    // two plates would both read as designed).
    const int j = RigaCompagna(riga);
    if (j < 0)
        return;
    const auto& u = righe_[static_cast<std::size_t>(riga)].Dati;
    auto& o = righe_[static_cast<std::size_t>(j)];
    if (o.Dati.SpessorePiastra == u.SpessorePiastra && o.Dati.fyPiastra == u.fyPiastra &&
        o.Dati.fuPiastra == u.fuPiastra)
        return;
    // The side members around the plate keep the beam's width.
    if (o.Dati.Piastra == prg::TPiastraLegno::Interna && o.Dati.AcciaioLegno && o.Dati.h1 > 0)
        o.Dati.t1 += (o.Dati.SpessorePiastra - u.SpessorePiastra) / 2;
    o.Dati.SpessorePiastra = u.SpessorePiastra;
    o.Dati.fyPiastra = u.fyPiastra;
    o.Dati.fuPiastra = u.fuPiastra;
    if (o.Calcolata)
        o.Esito = prg::VerificaUnioneLegno(o.Dati);
    AggiornaRiga(j);
}

TFinestraUnioniLegno::TFinestraUnioniLegno(std::filesystem::path cartellaLavoro, const TUdf_Dati* d, double kmod,
                                           double gammaM, QWidget* parent)
    : QDialog(parent), lavoro_(std::move(cartellaLavoro)), dati_(d), kmod_(kmod), gammaM_(gammaM)
{
    setWindowTitle(QStringLiteral("Unioni di forza in legno"));
    auto* radice = new QHBoxLayout(this);

    auto* sinistra = new QVBoxLayout;
    tabella_ = new QTableWidget(0, 6);
    tabella_->setHorizontalHeaderLabels({QStringLiteral("Posizione"), QStringLiteral("Unione"),
                                         QStringLiteral("Connettori"), QStringLiteral("F,Ed [kN]"),
                                         QStringLiteral("F,Rd [kN]"), QStringLiteral("Esito")});
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The outcome takes the room the other columns leave, its text
    // wrapped on as many lines as it needs (whole on hovering too).
    tabella_->horizontalHeader()->setStretchLastSection(true);
    tabella_->verticalHeader()->hide();
    tabella_->setWordWrap(true);
    tabella_->setTextElideMode(Qt::ElideNone);
    tabella_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabella_->setMinimumWidth(560);
    sinistra->addWidget(tabella_);
    dettaglio_ = new QPlainTextEdit;
    dettaglio_->setReadOnly(true);
    dettaglio_->setMinimumHeight(170);
    sinistra->addWidget(dettaglio_);
    radice->addLayout(sinistra, 3);

    // The data's panel no wider than its fields need: the table takes the
    // rest, its outcome column with it.
    auto* pannello = new QWidget;
    pannello->setMaximumWidth(420);
    auto* destra = new QVBoxLayout(pannello);
    destra->setContentsMargins(0, 0, 0, 0);
    auto* gruppo = new QGroupBox(QStringLiteral("Unione selezionata"));
    auto* f = modulo_ = new QFormLayout(gruppo);
    // The kind's name on the group's whole width: beside its label the
    // combo had half of it and cut "LE 11 - Arcareccio Colonna Appoggio".
    tipo_ = new QComboBox;
    f->addRow(new QLabel(QStringLiteral("Tipo di unione")));
    f->addRow(tipo_);
    connettore_ = new QComboBox;
    for (auto c : {prg::TConnettoreLegno::Bullone, prg::TConnettoreLegno::Spinotto, prg::TConnettoreLegno::Vite})
        connettore_->addItem(QString::fromUtf8(NomeConnettore(c)));
    f->addRow(QStringLiteral("Connettori"), connettore_);
    diametro_ = Numero(1, 40, 1, " mm");
    f->addRow(QStringLiteral("Diametro"), diametro_);
    fuk_ = Numero(100, 1200, 0, " N/mm²");
    f->addRow(QStringLiteral("fu,k del connettore"), fuk_);
    piastra_ = Numero(1, 40, 1, " mm");
    f->addRow(QStringLiteral("Spessore piastra"), piastra_);
    perRiga_ = new QSpinBox;
    perRiga_->setRange(1, 50);
    f->addRow(QStringLiteral("Connettori per fila"), perRiga_);
    numRighe_ = new QSpinBox;
    numRighe_->setRange(1, 50);
    f->addRow(QStringLiteral("File"), numRighe_);
    a1_ = new TCampoMm;
    f->addRow(QStringLiteral("a1 (lungo la fibra)"), a1_);
    a2_ = new TCampoMm;
    f->addRow(QStringLiteral("a2 (tra le file)"), a2_);
    a3t_ = new TCampoMm;
    f->addRow(QStringLiteral("a3,t (dall'estremità)"), a3t_);
    a4t_ = new TCampoMm;
    f->addRow(QStringLiteral("a4,t (dal bordo superiore)"), a4t_);
    a4c_ = new TCampoMm;
    f->addRow(QStringLiteral("a4,c (dal bordo inferiore)"), a4c_);
    forza_ = Numero(0, 1e5, 2, " kN");
    f->addRow(QStringLiteral("Forza di progetto"), forza_);
    kmodCampo_ = Numero(0.1, 1.1, 2, "");
    kmodCampo_->setSingleStep(0.05);
    f->addRow(QStringLiteral("kmod"), kmodCampo_);
    destra->addWidget(gruppo);
    esito_ = new QLabel;
    esito_->setWordWrap(true);
    destra->addWidget(esito_);

    const auto bottone = [&](const char* testo, auto azione) {
        auto* b = new QPushButton(QString::fromUtf8(testo));
        connect(b, &QPushButton::clicked, this, azione);
        destra->addWidget(b);
        return b;
    };
    bottone("Progetta", [this] { Progetta(); });
    bottone("Verifica i dati inseriti", [this] { Verifica(); });
    bottone("Progetta tutte", [this] { ProgettaTutte(); });
    bottone("Disegno (DXF)", [this] { ScriviDisegno(); });
    bottone("Relazione (RTF)", [this] { ScriviRelazione(); });
    destra->addStretch();
    bottone("Chiudi", [this] { accept(); });
    radice->addWidget(pannello, 1);

    connect(tabella_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { Seleziona(r); });
    connect(tipo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        tipo_->setToolTip(tipo_->currentText());
        CambiaTipo(i);
    });

    // Designs dropped by a change of the model since (the members' trims
    // with the joints' file): said, the joints listed from the model
    // again, to be designed.
    {
        std::error_code ec;
        annullate_ = std::filesystem::exists(nubrel::FileUnioniLegnoAnnullate(lavoro_), ec);
        if (annullate_)
            vantor::dialoghi().Messaggio(TestoUnioniAnnullate, vantor::TTipoMessaggio::Avviso);
    }
    // The designer's kept data come first: the joints as they were left.
    std::vector<prg::TDatiUnioneLegno> conservate;
    std::vector<prg::TDatiAppoggioLegno> appoggi;
    std::vector<prg::TPiastraUnioneLegno> piastre;
    if (std::filesystem::exists(prg::FileDatiProgettistaLegno(lavoro_))) {
        if (prg::LeggiUnioniLegno(lavoro_, conservate, appoggi, piastre, errore_)) {
            conservati_ = true;
            for (std::size_t k = 0; k < conservate.size(); ++k) {
                const auto& u = conservate[k];
                if (u.Controvento > 0) {
                    // A brace's group on the plate of the joint before it:
                    // kept as laid out, in place of the model's fresh one.
                    auto& cs = righe_.back().Controventi;
                    auto c = std::find_if(cs.begin(), cs.end(),
                                          [&](const auto& x) { return x.Dati.Controvento == u.Controvento; });
                    if (c == cs.end())
                        c = cs.insert(cs.end(), TRiga::TGruppoControvento{});
                    c->Dati = u;
                    c->Esito = prg::VerificaUnioneLegno(u);
                    c->Calcolato = true;
                    continue;
                }
                if (u.LatoSupporto) {
                    auto& r = righe_.back();
                    r.ConSupporto = true;
                    r.Supporto = u;
                    r.EsitoSupporto = prg::VerificaUnioneLegno(u);
                    r.SupportoCalcolato = true;
                    r.SupportoMancante.clear();
                    continue;
                }
                TRiga r;
                r.Dati = u;
                r.Posizione.Identificativo = u.Identificativo;
                if (u.TipoUnione > 0)
                    r.Posizione.Tipi = {static_cast<TEnumUnioni>(u.TipoUnione)};
                // A joint left to be designed comes back so, never checked
                // on the model's first guess at its layout.
                r.Calcolata = u.Calcolata;
                r.DaVerificare = u.Calcolata && u.DaVerificare;
                if (r.Calcolata)
                    r.Esito = prg::VerificaUnioneLegno(u);
                // A joint kept without its support's side (an older file):
                // that side from the model when it is at hand, to be
                // designed; otherwise left to the engineer.
                if (u.TipoUnione > 0 && dati_)
                    for (const auto& p : PosizioniUnioniLegno(*dati_))
                        if (p.Identificativo == u.Identificativo) {
                            r.Posizione = p;
                            // Kept before the lever or the plate's shear
                            // across it was: those from the model, the
                            // kept layout checked with them.
                            prg::TDatiUnioneLegno m;
                            std::string e;
                            const bool modello = DatiUnioneLegno(*dati_, p, static_cast<TEnumUnioni>(u.TipoUnione),
                                                                 r.Dati.kmod, r.Dati.GammaM, m, e);
                            // A force the model reverses loads both edges
                            // (a file older than that rule holds none).
                            if (modello && m.BordiCaricati && !r.Dati.BordiCaricati) {
                                r.Dati.BordiCaricati = true;
                                if (r.Calcolata)
                                    r.Esito = prg::VerificaUnioneLegno(r.Dati);
                            }
                            if ((r.Dati.DistanzaForza < 0 || r.Dati.FTrasversalePiastra < 0) && modello) {
                                if (r.Dati.DistanzaForza < 0)
                                    r.Dati.DistanzaForza = m.DistanzaForza;
                                if (r.Dati.FTrasversalePiastra < 0) {
                                    r.Dati.FTrasversalePiastra = m.FTrasversalePiastra;
                                    r.Dati.LiberoPiastra = m.LiberoPiastra;
                                }
                                if (r.Calcolata)
                                    r.Esito = prg::VerificaUnioneLegno(r.Dati);
                            }
                            break;
                        }
                PreparaSupporto(r);
                // Its own plate on concrete as it was left (the engineer's
                // force on it with the joint's), not the model's afresh; a
                // file older than the kept plates finds it in the model.
                const auto kp =
                    std::find_if(piastre.begin(), piastre.end(), [&](const auto& x) { return x.Unione == k; });
                if (kp != piastre.end() && PiastraPropriaLegno(u.TipoUnione) && !r.ConSupporto &&
                    r.Controventi.empty()) {
                    r.ConPiastraBase = true;
                    r.PiastraBase = kp->Dati;
                    r.SupportoMancante.clear();
                } else if (r.ConPiastraBase && dati_) {
                    // The model's plate came with the model's joint force:
                    // the joint's kept force (the engineer's) scales its
                    // forces as it did before leaving.
                    prg::TDatiUnioneLegno m;
                    std::string e;
                    if (DatiUnioneLegno(*dati_, r.Posizione, static_cast<TEnumUnioni>(u.TipoUnione), r.Dati.kmod,
                                        r.Dati.GammaM, m, e))
                        r.PiastraBase.FColonna = m.F;
                }
                CalcolaPiastraBase(r);
                righe_.push_back(r);
            }
            for (const auto& a : appoggi) {
                TRiga r;
                ImpostaAppoggio(r, a);
                r.Posizione.Identificativo = a.Identificativo;
                r.Posizione.Tipi = {static_cast<TEnumUnioni>(a.TipoUnione)};
                if (dati_)
                    for (const auto& p : PosizioniUnioniLegno(*dati_))
                        if (p.Identificativo == a.Identificativo) {
                            r.Posizione = p;
                            // The plate on concrete from the model again
                            // (the kept one stands without it).
                            PiastraAppoggioCalcestruzzo(*dati_, p, r.DatiAppoggio);
                        }
                r.Calcolata = a.Calcolato;
                r.DaVerificare = a.Calcolato && a.DaVerificare;
                if (r.Calcolata)
                    r.EsitoAppoggio = prg::VerificaAppoggioLegno(r.DatiAppoggio);
                righe_.push_back(r);
            }
        } else {
            vantor::dialoghi().Messaggio(errore_, vantor::TTipoMessaggio::Errore);
        }
    }
    if (!conservati_ && dati_) {
        for (const auto& p : PosizioniUnioniLegno(*dati_)) {
            TRiga r;
            r.Posizione = p;
            std::string e;
            if (!DatiUnioneLegno(*dati_, p, p.Tipi.front(), KmodUnioneLegno(*dati_, p, kmod_), gammaM_, r.Dati, e)) {
                r.Esito.Messaggio = e;
                r.Dati.Identificativo = p.Identificativo;
            } else
                PreparaSupporto(r);
            righe_.push_back(r);
        }
    }
    Riempi();
    if (!righe_.empty())
        tabella_->setCurrentCell(0, 0);
    else
        esito_->setText(QStringLiteral("Nessuna trave in legno appoggiata a una colonna o a una trave e nessuna "
                                       "colonna in legno su calcestruzzo"));
    resize(1330, 660);
}

void TFinestraUnioniLegno::Riempi()
{
    tabella_->setRowCount(static_cast<int>(righe_.size()));
    riempiendo_ = true;
    for (int i = 0; i < static_cast<int>(righe_.size()); ++i)
        AggiornaRiga(i);
    riempiendo_ = false;
    for (int c = 0; c < 5; ++c)
        tabella_->resizeColumnToContents(c);
}

void TFinestraUnioniLegno::AggiornaRiga(int i)
{
    const auto& r = righe_[i];
    const auto& u = r.Dati;
    std::string esito = "da progettare";
    std::string frd = "-";
    std::string conn;
    if (r.Appoggio) {
        // The seat's bearing across the grain is its resistance; the
        // outcome's ratio speaks for the seat, flaps, support and bolts.
        const auto& a = r.DatiAppoggio;
        const auto& e = r.EsitoAppoggio;
        if (r.Calcolata && !e.Progettato)
            esito = e.Messaggio;
        else if (r.Calcolata) {
            const auto* g = e.Governante();
            // The ratio kept in sight ahead of what is left.
            esito = std::string(!e.Verificato()          ? "non verificata"
                                : e.VerificatoInParte() ? "verificata in parte"
                                                        : "verificata") +
                    (g ? " (" + Cifre(g->Rapporto(), 3) + ")" : "") +
                    (e.VerificatoInParte() ? ": fissaggio da verificare" : "");
            frd = Cifre(e.Fc90Rd / 1000, 2);
        }
        conn = a.ConBulloni && r.Calcolata ? std::to_string(a.Bulloni.PerRiga * a.Bulloni.Righe) + " Bulloni Ø" +
                                                 prg::MmFoglio(a.Bulloni.d) + " nelle ali"
                                           : std::string(a.Scarpa ? "scarpa" : "appoggio");
        // Its plate's anchors into the concrete, as a foot's.
        if (r.Calcolata && e.PiastraCls.Progettato)
            conn += " + 4 tirafondi M" + std::to_string(e.PiastraCls.Diametro);
    } else if (r.Calcolata) {
        if (!r.Esito.Progettato)
            esito = r.Esito.Messaggio;
        else {
            // The governing ratio of both sides where the support's is
            // checked; the fasteners' resistance the lesser of the two.
            const bool supporto = r.ConSupporto && r.SupportoCalcolato;
            const bool supportoProgettato = supporto && r.EsitoSupporto.Progettato;
            const auto* g = r.Esito.Governante();
            const auto* gs = supportoProgettato ? r.EsitoSupporto.Governante() : nullptr;
            if (gs && (!g || gs->Rapporto() > g->Rapporto()))
                g = gs;
            // The braces' groups: the first that does not hold named.
            std::string controvento;
            for (const auto& c : r.Controventi) {
                const std::string n = "controvento " + std::to_string(c.Dati.Controvento);
                if (const auto* gc = c.Calcolato && c.Esito.Progettato ? c.Esito.Governante() : nullptr;
                    gc && (!g || gc->Rapporto() > g->Rapporto()))
                    g = gc;
                if (!controvento.empty())
                    continue;
                controvento = !c.Calcolato          ? n + " da progettare"
                              : !c.Esito.Progettato ? n + ": " + c.Esito.Messaggio
                              : !c.Esito.Verificato() ? "non verificata (" + n + ")"
                                                      : "";
            }
            esito = std::string(!r.Esito.Verificato()           ? "non verificata"
                                : !controvento.empty()          ? controvento
                                : supporto && !supportoProgettato ? "lato del supporto: " + r.EsitoSupporto.Messaggio
                                : supporto && !r.EsitoSupporto.Verificato() ? "non verificata (lato del supporto)"
                                : u.TipoUnione != 0 && !supporto ? "verificata in parte (lato della " + Membro(u) + ")"
                                : u.TipoUnione != 0 && !r.Esito.MomentoCalcolato ? "verificata in parte"
                                                                                 : "verificata") +
                    (g && (!supporto || supportoProgettato) ? " (" + Cifre(g->Rapporto(), 3) + ")" : "");
            // A column's foot on concrete: its base plate is the support's
            // side, its ratio with the column's.
            if (r.ConPiastraBase && r.Esito.Verificato() && controvento.empty()) {
                const auto& b = r.EsitoPiastraBase;
                const auto* gb = r.PiastraBaseCalcolata && b.Progettato ? b.Governante() : nullptr;
                if (gb && (!g || gb->Rapporto() > g->Rapporto()))
                    g = gb;
                const auto nome = prg::NomePiastraLegno(r.PiastraBase);
                esito = !r.PiastraBaseCalcolata ? nome + " da progettare"
                        : !b.Progettato         ? nome + " non realizzabile: " + b.Messaggio
                        : std::string(!b.Verificato()             ? "non verificata (" + nome + ")"
                                      : !r.Esito.MomentoCalcolato ? "verificata in parte"
                                                                  : "verificata") +
                              (g ? " (" + Cifre(g->Rapporto(), 3) + ")" : "");
            }
            // The ratio kept in sight ahead of what is left.
            if (r.Esito.Verificato() && supportoProgettato && r.EsitoSupporto.Verificato() && u.TipoUnione != 0 &&
                !r.Esito.MomentoCalcolato)
                esito += ": eccentricità da verificare";
            // A check not made is what keeps the joint from passing: named.
            const auto nonCalcolata = [&](const prg::TEsitoProgetto& e, const char* lato) {
                for (const auto& v : e.Verifiche)
                    if (!v.Calcolata) {
                        esito = "non verificata: " + v.Nome + lato + " non calcolata";
                        return true;
                    }
                return false;
            };
            bool nominata = nonCalcolata(r.Esito, "") ||
                            (supportoProgettato && nonCalcolata(r.EsitoSupporto, " (lato del supporto)")) ||
                            (r.ConPiastraBase && r.PiastraBaseCalcolata && r.EsitoPiastraBase.Progettato &&
                             nonCalcolata(r.EsitoPiastraBase, " (piastra sul calcestruzzo)"));
            for (const auto& c : r.Controventi)
                if (!nominata && c.Calcolato && c.Esito.Progettato) {
                    const auto lato = " (controvento " + std::to_string(c.Dati.Controvento) + ")";
                    nominata = nonCalcolata(c.Esito, lato.c_str());
                }
            // The plate's support side takes the beam's whole force across
            // its fasteners: the lesser resistance is the joint's. The
            // angles' legs share it with a force along their bolts: the
            // outcome's ratio speaks for them.
            const bool intera = supportoProgettato && r.Supporto.Gruppi == 1 &&
                                r.Supporto.QuotaF == 1 && r.Supporto.QuotaFassiale == 0;
            frd = Cifre((intera ? std::min(r.Esito.FRd, r.EsitoSupporto.FRd) : r.Esito.FRd) / 1000, 2);
        }
    } else if (!r.Esito.Messaggio.empty())
        esito = r.Esito.Messaggio;
    if (!r.Appoggio)
        conn = std::to_string(u.PerRiga * u.Righe) + " " + NomeConnettore(u.Connettore) + " Ø" + prg::MmFoglio(u.d);
    if (r.ConSupporto && r.SupportoCalcolato && r.EsitoSupporto.Progettato)
        conn += " + " + (r.Supporto.Gruppi == 2 ? std::string("2 x ") : std::string()) +
                std::to_string(r.Supporto.PerRiga * r.Supporto.Righe) + " nel supporto";
    // A shoe's or bearing's row keeps the plate of a kind it had before.
    // A refused plate keeps the largest layout it tried, which is no
    // design: its anchors are not shown.
    if (!r.Appoggio && r.ConPiastraBase && r.PiastraBaseCalcolata && r.EsitoPiastraBase.Progettato &&
        r.EsitoPiastraBase.Diametro > 0)
        conn += " + 4 tirafondi M" + std::to_string(r.EsitoPiastraBase.Diametro);
    for (const auto& c : r.Controventi)
        if (c.Calcolato && c.Esito.Progettato)
            conn += " + " + std::to_string(c.Dati.PerRiga * c.Dati.Righe) + " nel controvento " +
                    std::to_string(c.Dati.Controvento);
    // A row of an older program's file: its state is not known, its
    // kept layout's outcome is not shown as the joint's.
    if (r.DaVerificare) {
        esito = "da verificare";
        frd = "-";
    }
    const std::string testi[] = {u.Identificativo, NomeTipo(u.TipoUnione), conn, Cifre(u.F / 1000, 2), frd, esito};
    for (int c = 0; c < 6; ++c) {
        auto* it = tabella_->item(i, c);
        if (!it)
            tabella_->setItem(i, c, it = new QTableWidgetItem);
        it->setText(Q(testi[c]));
        // Each text whole on hovering too.
        it->setToolTip(Q(testi[c]));
    }
    if (!riempiendo_)
        for (int c : {1, 2})
            tabella_->resizeColumnToContents(c);
}

void TFinestraUnioniLegno::Seleziona(int riga)
{
    if (riga < 0 || riga >= static_cast<int>(righe_.size()))
        return;
    if (tabella_->currentRow() != riga)
        tabella_->setCurrentCell(riga, 0);
    corrente_ = riga;
    const auto& r = righe_[riga];
    mostrando_ = true;
    tipo_->clear();
    // A kept joint of a kind its place no longer offers (its support
    // changed since) shows its own kind, never the first offered one.
    if (r.Dati.TipoUnione > 0 && std::find(r.Posizione.Tipi.begin(), r.Posizione.Tipi.end(),
                                           static_cast<TEnumUnioni>(r.Dati.TipoUnione)) == r.Posizione.Tipi.end())
        tipo_->addItem(Q(NomeTipo(r.Dati.TipoUnione)), r.Dati.TipoUnione);
    for (auto k : r.Posizione.Tipi)
        tipo_->addItem(Q(NomeTipo(k)), static_cast<int>(k));
    tipo_->setCurrentIndex(std::max(0, tipo_->findData(r.Dati.TipoUnione)));
    // A kind's long name, cut in the narrow panel, whole in its list and
    // on hovering (its tip follows the choice).
    tipo_->view()->setMinimumWidth(tipo_->view()->sizeHintForColumn(0) + 20);
    // A kind is changed only on the building's joint model.
    tipo_->setEnabled(dati_ && !conservati_);
    mostrando_ = false;
    if (r.Appoggio) {
        MostraAppoggio(r);
        return;
    }
    AbilitaConnettori(true);
    MostraDati(r.Dati);
    MostraEsito(r);
}

void TFinestraUnioniLegno::AbilitaConnettori(bool si, bool visibili)
{
    for (QWidget* w : std::initializer_list<QWidget*>{connettore_, diametro_, fuk_, piastra_, perRiga_, numRighe_, a1_,
                                                      a2_, a3t_, a4t_, a4c_}) {
        w->setEnabled(si);
        modulo_->setRowVisible(w, visibili);
    }
}

void TFinestraUnioniLegno::MostraAppoggio(const TRiga& r)
{
    // The seat is laid out by its support: only its force and kmod are the
    // engineer's; the flaps' bolts are shown as laid out.
    const auto& a = r.DatiAppoggio;
    MostraDati(a.ConBulloni ? a.Bulloni : prg::TDatiUnioneLegno{});
    forza_->setValue(a.V / 1000);
    kmodCampo_->setValue(a.kmod);
    AbilitaConnettori(false, a.ConBulloni);
    if (!r.Calcolata || r.DaVerificare) {
        esito_->setText(r.DaVerificare ? Q(TestoUnioneDaVerificare) : QStringLiteral("Unione da progettare"));
        dettaglio_->setPlainText({});
        return;
    }
    const auto& e = r.EsitoAppoggio;
    if (!e.Progettato) {
        esito_->setText(Q("Unione non progettata: " + e.Messaggio));
        dettaglio_->setPlainText(Q(e.Messaggio));
        return;
    }
    // As the report says it: a shoe is never verified whole while its
    // fixing is left to the engineer.
    esito_->setText(Q(!e.Verificato()          ? "UNIONE NON VERIFICATA" + (e.Messaggio.empty() ? "" : ": " + e.Messaggio)
                      : e.VerificatoInParte() ? "UNIONE VERIFICATA IN PARTE: " + e.Mancante
                                              : std::string("UNIONE VERIFICATA")));
    std::string t = std::string(a.Scarpa ? "SCARPA" : "APPOGGIO") + ": sede di " + prg::MmFoglio(a.l) +
                    " mm lungo l'elemento, contatto largo " + prg::MmFoglio(a.bContatto) + " mm" +
                    (a.Scarpa ? ", piatti da " + prg::MmFoglio(a.tPiastra) + " mm" : std::string()) + "\n";
    t += "V,Ed = " + Cifre(a.V / 1000, 2) + " kN   N,Ed = " + Cifre(a.N / 1000, 2) + " kN" +
         (a.Vsu > 0 ? "   sollevamento " + Cifre(a.Vsu / 1000, 2) + " kN" : std::string()) + "\n";
    t += "kc,90 = " + Cifre(e.kc90, 2) + "   lef = " + prg::MmFoglio(e.lef) + " mm   fc,90,d = " + Cifre(e.fc90d, 3) +
         " N/mm²   Fc,90,Rd = " + Cifre(e.Fc90Rd / 1000, 2) + " kN\n";
    if (a.ConBulloni)
        t += "Bulloni delle ali: " + std::to_string(a.Bulloni.PerRiga * a.Bulloni.Righe) + " Ø" +
             prg::MmFoglio(a.Bulloni.d) + ", forza " + Cifre(a.Bulloni.F / 1000, 2) + " kN a " +
             Cifre(a.Bulloni.Alfa1, 1) + "° dalla fibratura\n";
    if (e.PiastraCls.Progettato) {
        const auto& f = e.DatiPiastraCls;
        const auto& p = e.PiastraCls;
        std::string n = prg::NomePiastraLegno(f);
        n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
        t += n + " " + prg::MmFoglio(p.B) + " x " + prg::MmFoglio(p.L) + " x " + prg::MmFoglio(p.Spessore) +
             " mm, 4 tirafondi " + p.Descrizione + " " + prg::PreposizionePiastraLegno(f, "in") + " " +
             prg::SupportoPiastraLegno(f) + ", hef " + prg::MmFoglio(p.hef) + " mm" +
             (f.Scarpa ? "; momento sulla faccia " + Cifre(p.M / 1e6, 2) + " kNm, fila tesa " +
                             Cifre(p.FtFila / 1000, 2) + " kN, braccio " + prg::MmFoglio(p.z) + " mm"
                       : std::string()) +
             "\n";
    }
    t += "\n";
    for (const auto& v : e.Verifiche)
        t += RigaVerifica(v);
    if (!e.Mancante.empty()) {
        std::string m = e.Mancante;
        m[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(m[0])));
        t += "\n" + m + "\n";
    }
    dettaglio_->setPlainText(Q(t));
}

void TFinestraUnioniLegno::LeggiAppoggio(TRiga& r) const
{
    auto& a = r.DatiAppoggio;
    a.V = forza_->value() * 1000;
    a.kmod = kmodCampo_->value();
    a.Bulloni.kmod = a.kmod;
    r.Dati.F = a.V;
    r.Dati.kmod = a.kmod;
}

void TFinestraUnioniLegno::MostraDati(const prg::TDatiUnioneLegno& u)
{
    connettore_->setCurrentIndex(static_cast<int>(u.Connettore));
    diametro_->setValue(u.d);
    fuk_->setValue(u.fuk);
    piastra_->setValue(u.SpessorePiastra);
    perRiga_->setValue(u.PerRiga);
    numRighe_->setValue(u.Righe);
    a1_->setValue(u.Distanze.a1);
    a2_->setValue(u.Distanze.a2);
    a3t_->setValue(u.Distanze.a3t);
    a4t_->setValue(u.Distanze.a4t);
    a4c_->setValue(u.Distanze.a4c);
    forza_->setValue(u.F / 1000);
    kmodCampo_->setValue(u.kmod);
}

void TFinestraUnioniLegno::LeggiDati(prg::TDatiUnioneLegno& u) const
{
    u.Connettore = static_cast<prg::TConnettoreLegno>(connettore_->currentIndex());
    u.d = diametro_->value();
    u.fuk = fuk_->value();
    // The side members around an inserted plate keep the beam's width.
    if (u.Piastra == prg::TPiastraLegno::Interna && u.AcciaioLegno && u.h1 > 0)
        u.t1 += (u.SpessorePiastra - piastra_->value()) / 2;
    u.SpessorePiastra = piastra_->value();
    u.PerRiga = perRiga_->value();
    u.Righe = numRighe_->value();
    u.Distanze.a1 = a1_->value();
    u.Distanze.a2 = a2_->value();
    u.Distanze.a3t = a3t_->value();
    u.Distanze.a4t = a4t_->value();
    u.Distanze.a4c = a4c_->value();
    // The farthest row from the loaded edge, for splitting.
    if (u.h1 > 0)
        u.he1 = u.Distanze.a4t + (u.Righe - 1) * u.Distanze.a2;
    u.F = forza_->value() * 1000;
    u.kmod = kmodCampo_->value();
}

void TFinestraUnioniLegno::MostraEsito(const TRiga& r)
{
    if (r.Appoggio) {
        MostraAppoggio(r);
        return;
    }
    std::string t;
    if (!r.Calcolata || r.DaVerificare) {
        esito_->setText(Q(r.DaVerificare            ? TestoUnioneDaVerificare
                          : r.Esito.Messaggio.empty() ? "Unione da progettare"
                                                      : r.Esito.Messaggio));
        dettaglio_->setPlainText({});
        return;
    }
    const auto& e = r.Esito;
    if (!e.Progettato) {
        esito_->setText(Q("Unione non progettata: " + e.Messaggio));
        dettaglio_->setPlainText(Q(e.Messaggio));
        return;
    }
    // A kind's joint is verified only with its support's side: the
    // headline never reads as the whole joint verified while that side is
    // not designed or fails. Its outcome as the report says it, the same
    // words for every kind (a shoe's and a bearing's too).
    const bool supporto = r.ConSupporto && r.SupportoCalcolato;
    std::string controvento;
    for (const auto& c : r.Controventi)
        if (controvento.empty() && (!c.Calcolato || !c.Esito.Verificato()))
            controvento = "UNIONE NON VERIFICATA: controvento " + std::to_string(c.Dati.Controvento) +
                          (!c.Calcolato          ? " da progettare (Progetta)"
                           : !c.Esito.Progettato ? " (" + c.Esito.Messaggio + ")"
                                                 : "");
    esito_->setText(Q(!e.Verificato() ? (e.Messaggio.empty() ? std::string("UNIONE NON VERIFICATA")
                                                             : "UNIONE NON VERIFICATA: " + e.Messaggio)
                      : !controvento.empty() ? controvento
                      : supporto && !r.EsitoSupporto.Progettato
                          ? std::string(r.SupportoImpossibile ? "UNIONE NON VERIFICATA: lato del supporto non "
                                                                "realizzabile ("
                                                              : "UNIONE NON VERIFICATA: lato del supporto non "
                                                                "progettato (") +
                                r.EsitoSupporto.Messaggio + ")"
                      : supporto && !r.EsitoSupporto.Verificato() ? "UNIONE NON VERIFICATA: lato del supporto"
                      : r.ConPiastraBase && !r.PiastraBaseCalcolata
                          ? "UNIONE VERIFICATA IN PARTE: lato della " + Membro(r.Dati) + " verificato, " +
                                prg::NomePiastraLegno(r.PiastraBase) + " da progettare (Progetta)"
                      : r.ConPiastraBase && !r.EsitoPiastraBase.Progettato
                          ? "UNIONE NON VERIFICATA: " + prg::NomePiastraLegno(r.PiastraBase) +
                                " non realizzabile (" + r.EsitoPiastraBase.Messaggio + ")"
                      : r.ConPiastraBase && !r.EsitoPiastraBase.Verificato()
                          ? "UNIONE NON VERIFICATA: " + prg::NomePiastraLegno(r.PiastraBase)
                      : r.ConPiastraBase && !e.MomentoCalcolato
                          ? "UNIONE VERIFICATA IN PARTE: lato della " + Membro(r.Dati) + " e " +
                                prg::NomePiastraLegno(r.PiastraBase) +
                                " verificati, momento dell'eccentricità tra i gruppi da verificare a parte"
                      : r.ConPiastraBase ? "UNIONE VERIFICATA"
                      : r.Dati.TipoUnione != 0 && !supporto
                          ? "UNIONE VERIFICATA IN PARTE: lato della " + Membro(r.Dati) +
                                " verificato, lato del supporto da progettare a parte"
                      // Both sides hold; the moment between the two groups
                      // not checked (a kept joint not designed again):
                      // never said as the whole joint.
                      : r.Dati.TipoUnione != 0 && !e.MomentoCalcolato ? "UNIONE VERIFICATA IN PARTE: lato della trave e lato del supporto "
                                                 "verificati, momento dell'eccentricità tra i gruppi da verificare "
                                                 "a parte"
                                               : "UNIONE VERIFICATA"));
    const auto lato = [&t](const prg::TDatiUnioneLegno& u, const prg::TUnioneLegno& e) {
        t += "Forza di progetto " + Cifre(u.F / 1000, 2) + " kN a " + Cifre(u.Alfa1, 1) + "° dalla fibratura\n";
        t += "fh,k = " + Cifre(e.fh1, 2) + " N/mm²   My,Rk = " + Cifre(e.My, 0) + " N·mm   nef = " +
             Cifre(e.nef, 3) + "\n";
        t += "Fv,Rk = " + Cifre(e.Connettore.FvRk / 1000, 3) + " kN per piano di taglio (modo " +
             e.Connettore.ModoGovernante + "), Fv,Rd = " + Cifre(e.FvRd / 1000, 3) + " kN\n";
        if (e.MomentoCalcolato)
            t += "Eccentricità e = " + prg::MmFoglio(e.Leva) + " mm, M = " + Cifre(e.Momento / 1e6, 3) +
                 " kNm; connettore più sollecitato a " + Cifre(e.BetaI, 1) + "° dalla fibratura\n";
        t += "\n";
        for (const auto& v : e.Verifiche) {
            // The interactions and the plates' bending are checked as
            // ratios, the rest as forces.
            const bool rapporto = v.Resistenza == 1.0;
            const auto valore = [&](double x, int cifre) {
                return rapporto ? Cifre(x, cifre) : Cifre(x / 1000, 2) + " kN";
            };
            t += v.Calcolata ? v.Nome + ": " + valore(v.Sollecitazione, 3) + " / " + valore(v.Resistenza, 2) +
                                   " = " + Cifre(v.Rapporto(), 3) +
                                   (v.Soddisfatta() ? "  verificata" : "  NON verificata") + "\n"
                             : v.Nome + ": non calcolata\n";
        }
    };
    if (r.Dati.TipoUnione != 0)
        t += Membro(r.Dati) == "colonna" ? "LATO DELLA COLONNA\n" : "LATO DELLA TRAVE\n";
    lato(r.Dati, e);
    if (r.Dati.TipoUnione != 0) {
        t += "\n";
        if (supporto && r.EsitoSupporto.Progettato) {
            const auto& s = r.Supporto;
            const bool ali = s.Gruppi == 2;
            t += std::string(ali ? (BicchiereSuLegno(r.Dati.TipoUnione)
                                        ? "LATO DEL SUPPORTO, per ciascuna delle due ali del bicchiere: "
                                        : "LATO DEL SUPPORTO, per ciascuna delle due squadrette: ")
                                 : r.Dati.TipoUnione == UNI_UdfLE_14
                                     ? "LATO DEL SUPPORTO (connettori e piastra del lato della trave, forze delle due "
                                       "travi): "
                                     : "LATO DEL SUPPORTO (connettori, piastra e forza del lato della trave): ") +
                 std::to_string(s.PerRiga * s.Righe) + " " + NomeConnettore(s.Connettore) + " Ø" + prg::MmFoglio(s.d) +
                 ", " + std::to_string(s.Righe) + (s.Righe == 1 ? " fila di " : " file di ") +
                 std::to_string(s.PerRiga) + " lungo la fibratura" +
                 (s.PerRiga > 1 ? ", a1 = " + prg::MmFoglio(s.Distanze.a1) + " mm" : std::string()) +
                 (s.Righe > 1 ? ", a2 = " + prg::MmFoglio(s.Distanze.a2) + " mm" : std::string()) +
                 (s.Distanze.a3c > 0 ? ", a3,c = " + prg::MmFoglio(s.Distanze.a3c) + " mm dalla testa della colonna"
                                     : std::string()) +
                 ", a4,t = " + prg::MmFoglio(s.Distanze.a4t) + " mm, a4,c = " + prg::MmFoglio(s.Distanze.a4c) +
                 " mm; legno " + prg::MmFoglio(s.t1) +
                 (s.Piastra == prg::TPiastraLegno::Interna ? " mm per parte" : " mm") +
                 (ali && r.Posizione.SuColonna ? ", posto per l'ala " : ", profondità ") + prg::MmFoglio(s.h1) + " mm" +
                 (s.Fassiale > 0 ? "; forza lungo i bulloni " + Cifre(s.Fassiale / 1000, 2) + " kN" : std::string()) +
                 "\n";
            lato(s, r.EsitoSupporto);
            if (!e.MomentoCalcolato) {
                t += "\n";
                t += prg::TestoEccentricitaNonConsiderata;
                t += "\n";
            }
        } else if (r.ConPiastraBase && r.PiastraBaseCalcolata) {
            const auto& f = r.PiastraBase;
            const auto& b = r.EsitoPiastraBase;
            t += "LATO DEL SUPPORTO: " + prg::NomePiastraLegno(f) + " " + prg::PreposizionePiastraLegno(f, "su") +
                 " " + prg::SupportoPiastraLegno(f) + " (" + (f.Faccia ? "faccia " : "") + prg::MmFoglio(f.Bs) + " x " +
                 prg::MmFoglio(f.Ls) + " mm, profondo " + prg::MmFoglio(f.hSupporto) +
                 " mm, fck " + Cifre(f.fck, 1) + " N/mm²); compressione " + Cifre(f.Nc / 1000, 2) + " kN, trazione " +
                 Cifre(f.Nt / 1000, 2) + " kN, taglio " + Cifre(f.V / 1000, 2) + " kN\n";
            // A plate refused keeps the largest layout it tried: said so.
            if (b.B > 0)
                t += std::string(b.Progettato ? "" : "Ultima disposizione provata: ") + "Piastra " +
                     prg::MmFoglio(b.B) + " x " + prg::MmFoglio(b.L) + " x " + prg::MmFoglio(b.Spessore) +
                     " mm, 4 tirafondi " + b.Descrizione + " a testa agli angoli, e = " + prg::MmFoglio(b.e) +
                     " mm, hef = " + prg::MmFoglio(b.hef) + " mm\n";
            if (!b.Progettato)
                t += "Piastra non realizzabile: " + b.Messaggio + "\n";
            t += "\n";
            for (const auto& v : b.Verifiche)
                t += RigaVerifica(v);
        } else if (r.ConPiastraBase)
            t += "LATO DEL SUPPORTO: " + prg::NomePiastraLegno(r.PiastraBase) + " da progettare (Progetta)\n";
        else if (supporto)
            t += std::string(r.SupportoImpossibile ? "LATO DEL SUPPORTO non realizzabile: "
                                                   : "LATO DEL SUPPORTO non progettato: ") +
                 r.EsitoSupporto.Messaggio + "\n";
        else if (r.ConSupporto)
            t += "LATO DEL SUPPORTO: da progettare (Progetta)\n";
        else
            t += r.SupportoMancante.empty() ? std::string(prg::TestoSupportoNonProgettato) : r.SupportoMancante;
        t += "\n";
    }
    for (const auto& c : r.Controventi) {
        const auto& g = c.Dati;
        t += "\nCONTROVENTO " + std::to_string(g.Controvento) +
             " (gruppo proprio sulla piastra, estremità tagliata a " + prg::MmFoglio(g.DistanzaForza) +
             " mm dal nodo, piastra libera " + prg::MmFoglio(g.LiberoPiastra) + " mm, spinta " +
             Cifre(g.CompressionePiastra / 1000, 2) + " kN)";
        if (!c.Calcolato) {
            t += ": da progettare (Progetta)\n";
            continue;
        }
        if (!c.Esito.Progettato) {
            t += ": non progettato (" + c.Esito.Messaggio + ")\n";
            continue;
        }
        t += ": " + std::to_string(g.PerRiga * g.Righe) + " " + NomeConnettore(g.Connettore) + " Ø" +
             prg::MmFoglio(g.d) + ", " + std::to_string(g.Righe) + (g.Righe == 1 ? " fila di " : " file di ") +
             std::to_string(g.PerRiga) + " lungo la fibratura" +
             (g.Righe > 1 ? ", a2 = " + prg::MmFoglio(g.Distanze.a2) + " mm" : std::string()) +
             ", a3,t = " + prg::MmFoglio(g.Distanze.a3t) + " mm\n";
        lato(g, c.Esito);
    }
    dettaglio_->setPlainText(Q(t));
}

void TFinestraUnioniLegno::CambiaTipo(int indice)
{
    if (mostrando_ || corrente_ < 0 || indice < 0 || !dati_ || conservati_)
        return;
    auto& r = righe_[corrente_];
    const auto k = static_cast<TEnumUnioni>(tipo_->itemData(indice).toInt());
    if (k == r.Dati.TipoUnione)
        return;
    // A kind refused here: said, the row keeping its own.
    const auto rifiuta = [&](const std::string& e) {
        vantor::dialoghi().Messaggio(e, vantor::TTipoMessaggio::Errore);
        mostrando_ = true;
        tipo_->setCurrentIndex(std::max(0, tipo_->findData(r.Dati.TipoUnione)));
        mostrando_ = false;
    };
    std::string e;
    if (KindAppoggioLegno(k)) {
        prg::TDatiAppoggioLegno a;
        if (!DatiAppoggioLegno(*dati_, r.Posizione, k, KmodUnioneLegno(*dati_, r.Posizione, kmod_), gammaM_, a, e))
            return rifiuta(e);
        ImpostaAppoggio(r, a);
        r.Calcolata = false;
        r.DaVerificare = false;
        modificato_ = true;
        MostraAppoggio(r);
        AggiornaRiga(corrente_);
        return;
    }
    prg::TDatiUnioneLegno u;
    if (!DatiUnioneLegno(*dati_, r.Posizione, k, KmodUnioneLegno(*dati_, r.Posizione, kmod_), gammaM_, u, e))
        return rifiuta(e);
    const bool passante = r.Dati.TipoUnione == UNI_UdfLE_14 || k == UNI_UdfLE_14;
    // The force as the engineer left it; a shoe's was its shear alone.
    if (!r.Appoggio)
        u.F = r.Dati.F;
    r.Appoggio = false;
    AbilitaConnettori(true);
    r.Dati = u;
    r.Calcolata = false;
    r.DaVerificare = false;
    r.Esito = {};
    PreparaSupporto(r);
    modificato_ = true;
    // The plate through the column is the two beams': the beam on the
    // other side takes it with this one, and leaves it with this one for
    // the plain slotted plate.
    if (passante && r.Posizione.Opposta)
        for (int i = 0; i < static_cast<int>(righe_.size()); ++i) {
            auto& o = righe_[i];
            const auto ko = k == UNI_UdfLE_14 ? UNI_UdfLE_14 : UNI_UdfLE_01;
            prg::TDatiUnioneLegno v;
            std::string eo;
            if (i == corrente_ || o.Posizione.Nodo != r.Posizione.Nodo || o.Posizione.Asta != r.Posizione.Opposta ||
                o.Dati.TipoUnione == ko || (ko == UNI_UdfLE_01 && o.Dati.TipoUnione != UNI_UdfLE_14) ||
                !DatiUnioneLegno(*dati_, o.Posizione, ko, KmodUnioneLegno(*dati_, o.Posizione, kmod_), gammaM_, v, eo))
                continue;
            if (!o.Appoggio)
                v.F = o.Dati.F;
            o.Appoggio = false;
            o.Dati = v;
            o.Calcolata = false;
            o.DaVerificare = false;
            o.Esito = {};
            PreparaSupporto(o);
            AggiornaRiga(i);
        }
    MostraDati(u);
    MostraEsito(r);
    AggiornaRiga(corrente_);
}

void TFinestraUnioniLegno::Progetta()
{
    if (corrente_ < 0)
        return;
    auto& r = righe_[corrente_];
    if (r.Dati.TipoUnione == 0)
        return;
    if (r.Appoggio) {
        LeggiAppoggio(r);
        r.EsitoAppoggio = ProgettaAppoggioLegno(r.DatiAppoggio);
        r.Calcolata = true;
        r.DaVerificare = false;
        modificato_ = true;
        MostraAppoggio(r);
        AggiornaRiga(corrente_);
        return;
    }
    LeggiDati(r.Dati);
    r.Esito = ProgettaUnioneLegno(r.Dati);
    r.Calcolata = true;
    r.DaVerificare = false;
    CalcolaSupporto(r, true);
    AllineaPiastraCompagna(corrente_);
    modificato_ = true;
    MostraDati(r.Dati);
    MostraEsito(r);
    AggiornaRiga(corrente_);
}

void TFinestraUnioniLegno::ProgettaTutte()
{
    for (auto& r : righe_) {
        if (r.Dati.TipoUnione == 0)
            continue;
        if (r.Appoggio) {
            r.EsitoAppoggio = ProgettaAppoggioLegno(r.DatiAppoggio);
            r.Calcolata = true;
            r.DaVerificare = false;
            modificato_ = true;
            continue;
        }
        r.Esito = ProgettaUnioneLegno(r.Dati);
        r.Calcolata = true;
        r.DaVerificare = false;
        CalcolaSupporto(r, true);
        modificato_ = true;
    }
    Riempi();
    if (corrente_ >= 0)
        Seleziona(corrente_);
}

void TFinestraUnioniLegno::Verifica()
{
    if (corrente_ < 0)
        return;
    auto& r = righe_[corrente_];
    if (r.Dati.TipoUnione == 0)
        return;
    if (r.Appoggio) {
        // The flaps' bolts as laid out; never laid out, laid out.
        LeggiAppoggio(r);
        r.EsitoAppoggio =
            r.Calcolata ? prg::VerificaAppoggioLegno(r.DatiAppoggio) : ProgettaAppoggioLegno(r.DatiAppoggio);
        r.Calcolata = true;
        r.DaVerificare = false;
        modificato_ = true;
        MostraAppoggio(r);
        AggiornaRiga(corrente_);
        return;
    }
    LeggiDati(r.Dati);
    r.Esito = prg::VerificaUnioneLegno(r.Dati);
    r.Calcolata = true;
    r.DaVerificare = false;
    // The support's side as it was laid out, with what the engineer typed
    // for the fasteners, plate and force; one never laid out is laid out.
    CalcolaSupporto(r, !r.SupportoCalcolato);
    AllineaPiastraCompagna(corrente_);
    modificato_ = true;
    MostraEsito(r);
    AggiornaRiga(corrente_);
}

std::filesystem::path TFinestraUnioniLegno::ScriviDisegno()
{
    if (corrente_ < 0)
        return {};
    const auto& r = righe_[corrente_];
    if (!r.Calcolata || (r.Appoggio ? !r.EsitoAppoggio.Progettato : !r.Esito.Progettato)) {
        vantor::dialoghi().Messaggio("Progettare l'unione prima di disegnarla", vantor::TTipoMessaggio::Avviso);
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(prg::CartellaProgettistaLegno(lavoro_), ec);
    const auto base = prg::CartellaProgettistaLegno(lavoro_) / NomeFile(r.Dati.Identificativo);
    if (r.Appoggio) {
        const auto fogli = prg::DisegnaAppoggioLegno(base, r.DatiAppoggio, r.EsitoAppoggio);
        // The seat plate (a shoe's back plate) on concrete on a sheet of
        // its own.
        std::vector<std::filesystem::path> piastra;
        const bool conPiastra = r.EsitoAppoggio.PiastraCls.Progettato;
        const bool scarpa = r.EsitoAppoggio.DatiPiastraCls.Scarpa;
        if (conPiastra)
            piastra = prg::DisegnaPiastraBaseLegno(base.string() + (scarpa ? "_piastra_attacco" : "_piastra_appoggio"),
                                                   r.EsitoAppoggio.DatiPiastraCls, r.EsitoAppoggio.PiastraCls);
        if (ec || fogli.empty() || (conPiastra && piastra.empty())) {
            vantor::dialoghi().Messaggio("Impossibile scrivere il disegno dell'unione", vantor::TTipoMessaggio::Errore);
            return {};
        }
        vantor::dialoghi().Messaggio("Disegno scritto: " + fogli.front().string() +
                                     (piastra.empty() ? std::string()
                                                      : (scarpa ? "; piastra d'attacco: " : "; piastra d'appoggio: ") +
                                                            piastra.front().string()));
        return fogli.front();
    }
    const auto fogli = prg::DisegnaUnioneLegno(
        base, r.Dati, r.Esito, DescrizioneDisegno(r.Dati.TipoUnione));
    // The support's side on a sheet of its own, beside the beam's.
    std::vector<std::filesystem::path> supporto;
    if (r.ConSupporto && r.SupportoCalcolato && r.EsitoSupporto.Progettato)
        supporto = prg::DisegnaUnioneLegno(base.string() + "_supporto", r.Supporto, r.EsitoSupporto);
    // Each brace's group on a sheet of its own, on the beam's plate.
    bool controventi = true;
    std::string scritti;
    // The plate on the concrete on a sheet of its own.
    if (r.ConPiastraBase && r.PiastraBaseCalcolata && r.EsitoPiastraBase.Progettato) {
        const auto f = prg::DisegnaPiastraBaseLegno(base.string() + (r.PiastraBase.Faccia ? "_piastra_attacco"
                                                                                          : "_piastra_base"),
                                                    r.PiastraBase,
                                                    r.EsitoPiastraBase);
        controventi = !f.empty();
        if (!f.empty())
            scritti += "; " + prg::NomePiastraLegno(r.PiastraBase) + ": " + f.front().string();
    }
    for (const auto& c : r.Controventi)
        if (c.Calcolato && c.Esito.Progettato) {
            const auto n = std::to_string(c.Dati.Controvento);
            const auto f = prg::DisegnaUnioneLegno(base.string() + "_controvento_" + n, c.Dati, c.Esito,
                                                   "controvento " + n);
            controventi = controventi && !f.empty();
            if (!f.empty())
                scritti += "; controvento " + n + ": " + f.front().string();
        }
    // The node in the plate's plane with every group on it, where braces
    // go on the plate and the model gives its members.
    std::vector<std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno>> gruppi;
    for (const auto& c : r.Controventi)
        if (c.Calcolato && c.Esito.Progettato)
            gruppi.emplace_back(c.Dati, c.Esito);
    // The plate through the column into both beams: the other beam's row,
    // laid out, with its braces.
    TLatoOppostoProspetto opposto;
    bool conOpposto = false;
    if (r.Dati.TipoUnione == UNI_UdfLE_14)
        for (const auto& o : righe_)
            if (&o != &r && o.Dati.TipoUnione == UNI_UdfLE_14 && o.Posizione.Nodo == r.Posizione.Nodo &&
                o.Posizione.Asta == r.Posizione.Opposta && o.Calcolata && o.Esito.Progettato) {
                opposto.Dati = o.Dati;
                opposto.Esito = o.Esito;
                for (const auto& c : o.Controventi)
                    if (c.Calcolato && c.Esito.Progettato)
                        opposto.Controventi.emplace_back(c.Dati, c.Esito);
                conOpposto = true;
            }
    // The column's dowels on the plate slotted into it, as the bill weighs
    // the plate.
    const std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno> lato{r.Supporto, r.EsitoSupporto};
    const bool conLato = r.ConSupporto && r.SupportoCalcolato && r.EsitoSupporto.Progettato && r.Supporto.LatoSupporto;
    prg::TProspettoNodoLegno prospetto;
    bool nodo = true;
    if (dati_ && !gruppi.empty() &&
        ProspettoNodoUnioneLegno(*dati_, r.Posizione, r.Dati, r.Esito, gruppi, prospetto,
                                 conOpposto ? &opposto : nullptr, conLato ? &lato : nullptr)) {
        const auto f = prg::DisegnaProspettoNodoLegno(base.string() + "_nodo", prospetto);
        nodo = !f.empty();
        if (!f.empty())
            scritti += "; nodo in prospetto: " + f.front().string();
    } else if (dati_ && !gruppi.empty() && r.Dati.TipoUnione == UNI_UdfLE_14 && !conOpposto)
        scritti += "; nodo in prospetto non disegnato: progettare prima la trave " +
                   std::to_string(r.Posizione.Opposta) + ", in cui prosegue la piastra";
    if (ec || fogli.empty() || !controventi || !nodo ||
        (r.ConSupporto && r.SupportoCalcolato && r.EsitoSupporto.Progettato && supporto.empty())) {
        vantor::dialoghi().Messaggio("Impossibile scrivere il disegno dell'unione", vantor::TTipoMessaggio::Errore);
        return {};
    }
    vantor::dialoghi().Messaggio("Disegno scritto: " + fogli.front().string() +
                                 (supporto.empty() ? std::string() : "; lato del supporto: " + supporto.front().string()) +
                                 scritti);
    return fogli.front();
}

std::filesystem::path TFinestraUnioniLegno::ScriviRelazione()
{
    if (corrente_ < 0)
        return {};
    const auto& r = righe_[corrente_];
    // No report reads as checked for a joint whose state is not known.
    if (r.DaVerificare) {
        vantor::dialoghi().Messaggio(std::string(TestoUnioneDaVerificare) + ", prima della relazione",
                                     vantor::TTipoMessaggio::Avviso);
        return {};
    }
    if (!r.Calcolata || (r.Appoggio ? !r.EsitoAppoggio.Progettato : !r.Esito.Progettato)) {
        vantor::dialoghi().Messaggio("Progettare l'unione prima della relazione", vantor::TTipoMessaggio::Avviso);
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(prg::CartellaProgettistaLegno(lavoro_), ec);
    auto file = prg::CartellaProgettistaLegno(lavoro_) / (NomeFile(r.Dati.Identificativo) + ".rtf");
    if (r.Appoggio) {
        if (ec || !prg::RelazioneAppoggioLegno(file, r.DatiAppoggio, r.EsitoAppoggio)) {
            vantor::dialoghi().Messaggio("Impossibile scrivere la relazione dell'unione", vantor::TTipoMessaggio::Errore);
            return {};
        }
        vantor::dialoghi().Messaggio("Relazione scritta: " + file.string());
        return file;
    }
    const bool supporto = r.ConSupporto && r.SupportoCalcolato;
    // A brace's group never laid out reads as not designed.
    std::vector<std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno>> controventi;
    for (const auto& c : r.Controventi) {
        prg::TUnioneLegno e = c.Esito;
        if (!c.Calcolato)
            e.Messaggio = "da progettare (Progetta)";
        controventi.emplace_back(c.Dati, e);
    }
    if (ec || !prg::RelazioneUnioneLegno(file, r.Dati, r.Esito, supporto && !r.SupportoImpossibile ? &r.Supporto : nullptr,
                                         supporto ? &r.EsitoSupporto : nullptr,
                                         r.ConSupporto ? "Lato del supporto da progettare (Progetta)"
                                                       : r.SupportoMancante,
                                         Membro(r.Dati), controventi,
                                         BicchiereSuLegno(r.Dati.TipoUnione) ? "ali del bicchiere" : "squadrette",
                                         r.ConPiastraBase && r.PiastraBaseCalcolata ? &r.PiastraBase : nullptr,
                                         r.ConPiastraBase && r.PiastraBaseCalcolata ? &r.EsitoPiastraBase
                                                                                    : nullptr)) {
        vantor::dialoghi().Messaggio("Impossibile scrivere la relazione dell'unione", vantor::TTipoMessaggio::Errore);
        return {};
    }
    vantor::dialoghi().Messaggio("Relazione scritta: " + file.string());
    return file;
}

bool TFinestraUnioniLegno::Salva()
{
    std::vector<prg::TDatiUnioneLegno> v;
    std::vector<prg::TDatiAppoggioLegno> appoggi;
    std::vector<prg::TPiastraUnioneLegno> piastre;
    // Each with whether it was designed or checked: one only listed comes
    // back to be designed, never as checked.
    for (const auto& r : righe_)
        if (r.Appoggio) {
            appoggi.push_back(r.DatiAppoggio);
            appoggi.back().Calcolato = r.Calcolata;
            appoggi.back().DaVerificare = r.Calcolata && r.DaVerificare;
        } else if (r.Dati.TipoUnione > 0) {
            // Its own plate on concrete with it, as the engineer left it.
            if (r.ConPiastraBase)
                piastre.push_back({v.size(), r.PiastraBase});
            v.push_back(r.Dati);
            v.back().Calcolata = r.Calcolata;
            v.back().DaVerificare = r.Calcolata && r.DaVerificare;
            // The support's side once laid out; an older file's joint
            // finds it again from the model, to be designed.
            if (r.ConSupporto && r.SupportoCalcolato && !r.SupportoImpossibile)
                v.push_back(r.Supporto);
            // The braces' groups once laid out, after the support's side.
            for (const auto& c : r.Controventi)
                if (c.Calcolato)
                    v.push_back(c.Dati);
        }
    errore_ = prg::SalvaUnioniLegno(lavoro_, v, appoggi, piastre);
    if (!errore_.empty()) {
        vantor::dialoghi().Messaggio(errore_, vantor::TTipoMessaggio::Errore);
        return false;
    }
    // The joints now kept are of the model as it is.
    if (annullate_) {
        std::error_code ec;
        std::filesystem::remove(nubrel::FileUnioniLegnoAnnullate(lavoro_), ec);
        annullate_ = false;
    }
    if (!aggiorna_)
        return true;
    // Every listed member's end at its node as the model gives it first:
    // a joint changed since the last save and not designed again (or one
    // the file kept from an earlier listing) trims nothing any more.
    for (const auto& r : righe_) {
        if (r.Posizione.Nodo < 1 || r.Posizione.Nodo > aggiorna_->NumNodi)
            continue;
        RipristinaEstremoUnioneLegno(*aggiorna_, r.Posizione.Asta, r.Posizione.Nodo);
        for (const auto& c : r.Controventi)
            RipristinaEstremoUnioneLegno(*aggiorna_, c.Dati.Controvento, r.Posizione.Nodo);
    }
    // The members trimmed by each joint designed, kept in the joints' file.
    for (const auto& r : righe_) {
        if (!r.Calcolata || r.Dati.TipoUnione <= 0 || r.Posizione.Nodo < 1 || r.Posizione.Asta < 1)
            continue;
        std::vector<int32_t> controventi;
        for (const auto& c : r.Controventi)
            if (c.Dati.Controvento > 0)
                controventi.push_back(c.Dati.Controvento);
        AssegnaEstremiUnioneLegno(*aggiorna_, r.Posizione, static_cast<TEnumUnioni>(r.Dati.TipoUnione), controventi);
    }
    try {
        // A file of a newer program is never overwritten (said by
        // SalvaUnioni): the joints are kept in the designer's data all the
        // same, and the window closes; refusing that save at every close
        // would hold the engineer in it for good.
        if (!SalvaUnioni(*aggiorna_, fileUnioni_))
            errore_ = "File delle unioni di forza non scritto: " + fileUnioni_.string();
    } catch (const std::exception& e) {
        errore_ = e.what();
        vantor::dialoghi().Messaggio(errore_, vantor::TTipoMessaggio::Errore);
        return false;
    }
    return true;
}

void TFinestraUnioniLegno::AggiornaModello(TUdf_Dati* d, std::filesystem::path fileUnioni)
{
    aggiorna_ = d;
    fileUnioni_ = std::move(fileUnioni);
}

void TFinestraUnioniLegno::done(int r)
{
    // The joints are kept on leaving, so that a later opening finds them;
    // a save that fails keeps the window open and the last file intact.
    if (modificato_ && !Salva())
        return;
    QDialog::done(r);
}

} // namespace udf
