/*
 * Builds a tabbed dialog that edits a copy of the assessment preferences and gives it back only
 * when confirmed. While the constructor creates the controls it fills them from the member record
 * and adds to a shared list small functions that copy the shown values into a record. Accepting
 * runs that list on a scratch copy, checks the result and replaces the member record only if it
 * passes. The last function registers the dialog as a callback that returns 1 for confirmed and 0
 * for cancelled.
 */
#include "platform/corlin/ui/Pga_FormPreferenze.h"

#include <cstring>

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/corlin/Pga_calcolo.h"

namespace corlin {

namespace {

using TCampoByte = uint8_t TPGA_PreferenzeCalcoloBlocco::*;
using TCampoFloat = float TPGA_PreferenzeCalcoloBlocco::*;
using TCampoInt = int32_t TPGA_PreferenzeCalcoloBlocco::*;

// The page gets its vertical layout at once because GruppoPrefPGA and the constructor cast that
// layout to QVBoxLayout without a check; another kind of layout would make those casts undefined.
// Adding the page to the tab widget hands over its ownership.
QWidget* PaginaPrefPGA(QTabWidget* schede, const QString& titolo)
{
    auto* w = new QWidget;
    new QVBoxLayout(w);
    schede->addTab(w, titolo);
    return w;
}

QGroupBox* GruppoPrefPGA(QWidget* pagina, const QString& titolo)
{
    auto* g = new QGroupBox(titolo);
    new QVBoxLayout(g);
    static_cast<QVBoxLayout*>(pagina->layout())->addWidget(g);
    return g;
}

// The record is packed: its wider fields are read and written through their
// address, byte by byte, never as a misaligned float or int.
template <class T>
T LeggiCampoPGA(const TPGA_PreferenzeCalcolo& p, T TPGA_PreferenzeCalcoloBlocco::*c)
{
    const TPGA_PreferenzeCalcoloBlocco& b = p;
    T v;
    std::memcpy(&v, static_cast<const void*>(&(b.*c)), sizeof v);
    return v;
}

// Counterpart of LeggiCampoPGA. T is deduced from both the field and the value, so the two types
// must agree exactly; this is why callers convert first, as in float(s->value()) for a spin box
// that returns a double.
template <class T>
void ScriviCampoPGA(TPGA_PreferenzeCalcolo& p, T TPGA_PreferenzeCalcoloBlocco::*c, T v)
{
    TPGA_PreferenzeCalcoloBlocco& b = p;
    std::memcpy(static_cast<void*>(&(b.*c)), &v, sizeof v);
}

} // namespace

TFormPreferenzePGAQt::TFormPreferenzePGAQt(const TPGA_PreferenzeCalcolo& p, int tipo, vantor::TNormativa normativa, int zona,
                                           bool nonLineare, QWidget* parent)
    : QDialog(parent), p_(p)
{
    setWindowTitle(QStringLiteral("Preferenze di calcolo PGA"));
    // Wide enough for every page's tab.
    setMinimumWidth(600);
    auto* principale = new QVBoxLayout(this);
    schede_ = new QTabWidget;
    principale->addWidget(schede_);

    // Adds a check box for a one-byte field and returns it so that the caller can disable it. Any
    // non-zero byte shows as ticked and is written back as 1. This lambda captures by reference
    // and ends with the constructor, but the one it stores copies the widget pointer and the
    // member pointer, because it runs later, from accept().
    auto spunta = [&](QWidget* g, const QString& testo, TCampoByte c) {
        auto* b = new QCheckBox(testo);
        b->setChecked(p_.*c != 0);
        g->layout()->addWidget(b);
        // A one-byte field cannot be misaligned, so it is assigned directly. A disabled box is in
        // the list too and gives back the state it was loaded with.
        prendi_.push_back([b, c](TPGA_PreferenzeCalcolo& r) { r.*c = b->isChecked() ? 1 : 0; });
        return b;
    };
    // The stored byte is the position in `voci`, so the order of the texts is part of the record's
    // meaning: inserting one in the middle would change what existing values select.
    auto scelta = [&](QFormLayout* f, const QString& testo, TCampoByte c, const QStringList& voci) {
        auto* cb = new QComboBox;
        cb->addItems(voci);
        // A value beyond the list selects the last entry: with three entries a stored 7 gives
        // min(7, 2) = 2, and 2 is what a confirmation then writes back.
        cb->setCurrentIndex(std::min<int>(p_.*c, int(voci.size()) - 1));
        f->addRow(testo, cb);
        prendi_.push_back([cb, c](TPGA_PreferenzeCalcolo& r) { r.*c = uint8_t(cb->currentIndex()); });
        return cb;
    };
    // Spin box for a float field. The arrows move by ten units of the last decimal: with decimali
    // = 2 the step is 10^(-2 + 1) = 0.1. Range and decimals are set before the value because
    // setValue clamps and rounds to those in force.
    auto reale = [&](QFormLayout* f, const QString& testo, TCampoFloat c, double min, double max, int decimali) {
        auto* s = new QDoubleSpinBox;
        s->setRange(min, max);
        s->setDecimals(decimali);
        s->setSingleStep(std::pow(10.0, -decimali + 1));
        s->setValue(LeggiCampoPGA(p_, c));
        f->addRow(testo, s);
        prendi_.push_back([s, c](TPGA_PreferenzeCalcolo& r) { ScriviCampoPGA(r, c, float(s->value())); });
        return s;
    };

    // Families and limit states.
    QWidget* gen = PaginaPrefPGA(schede_, QStringLiteral("Generale"));
    QGroupBox* fam = GruppoPrefPGA(gen, QStringLiteral("Elementi verificati"));
    spunta(fam, QStringLiteral("Travi e pilastri in c.a."), &TPGA_PreferenzeCalcoloBlocco::VerificaAsteCA);
    spunta(fam, QStringLiteral("Aste in acciaio"), &TPGA_PreferenzeCalcoloBlocco::VerificaAsteAcciaio);
    spunta(fam, QStringLiteral("Aste in legno"), &TPGA_PreferenzeCalcoloBlocco::VerificaAsteLegno);
    spunta(fam, QStringLiteral("Pareti in c.a."), &TPGA_PreferenzeCalcoloBlocco::VerificaPareteCA);
    spunta(fam, QStringLiteral("Pareti in muratura"), &TPGA_PreferenzeCalcoloBlocco::VerificaPareteMuratura);
    spunta(fam, QStringLiteral("Pareti in legno"), &TPGA_PreferenzeCalcoloBlocco::VerificaPareteLegno);
    QGroupBox* sl = GruppoPrefPGA(gen, QStringLiteral("Stati limite"));
    // The collapse, damage-resistance and infill checks run under the
    // codes of 2008 and 2018 only.
    const bool codiciNTC = normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018;
    spunta(sl, QStringLiteral("Verifiche allo SLC"), &TPGA_PreferenzeCalcoloBlocco::VerificaSLCPGA)
        ->setEnabled(codiciNTC);
    spunta(sl, QStringLiteral("Verifica degli spostamenti allo SLO"), &TPGA_PreferenzeCalcoloBlocco::VerificaSLOPGA)
        ->setEnabled(zona != 0);
    spunta(sl, QStringLiteral("Verifiche di resistenza allo SLD"), &TPGA_PreferenzeCalcoloBlocco::VerificaSLDResPGA)
        ->setEnabled(codiciNTC);
    spunta(sl, QStringLiteral("Verifica di espulsione dei tamponamenti"),
           &TPGA_PreferenzeCalcoloBlocco::EspulsioneTamponamentiPGA)
        ->setEnabled(codiciNTC);
    spunta(sl, QStringLiteral("Ripeti le verifiche degli stati limite già non soddisfatti"),
           &TPGA_PreferenzeCalcoloBlocco::RiverificaStatiLimite);
    spunta(sl, QStringLiteral("Salta gli elementi con capacità già determinata"),
           &TPGA_PreferenzeCalcoloBlocco::SaltaElementiTrovati);
    // This rule is not codiciNTC: the 2018 code and the Eurocodes enable the box, the 2008 code
    // does not.
    spunta(sl, QStringLiteral("Verifica di applicabilità dell'analisi lineare"),
           &TPGA_PreferenzeCalcoloBlocco::VerificaApplicabilitaLineare)
        ->setEnabled(normativa == vantor::TNormativa::DM2018 || normativa == vantor::TNormativa::Eurocodici);
    auto* fInt = new QFormLayout;
    static_cast<QVBoxLayout*>(gen->layout())->addLayout(fInt);
    // The seven texts stand for the values 0 to 6. The choice can be changed only for assessment
    // kind 2; otherwise it is shown greyed out and still copied back on confirmation.
    scelta(fInt, QStringLiteral("Tipo di intervento"), &TPGA_PreferenzeCalcoloBlocco::TipoInterventoPGA,
           {QStringLiteral("Non specificato"), QStringLiteral("Adeguamento - caso a)"),
            QStringLiteral("Adeguamento - caso b)"), QStringLiteral("Adeguamento - caso c)"),
            QStringLiteral("Adeguamento - caso d)"), QStringLiteral("Adeguamento - caso e)"),
            QStringLiteral("Miglioramento")})
        ->setEnabled(tipo == 2);
    static_cast<QVBoxLayout*>(gen->layout())->addStretch();

    // Classification and behaviour factors.
    QWidget* cla = PaginaPrefPGA(schede_, QStringLiteral("Classificazione"));
    auto* fCla = new QFormLayout;
    static_cast<QVBoxLayout*>(cla->layout())->addLayout(fCla);
    reale(fCla, QStringLiteral("Fattore di comportamento elementi fragili"),
          &TPGA_PreferenzeCalcoloBlocco::FattoreStrutturaFragili, 1, 10, 2);
    reale(fCla, QStringLiteral("Fattore di comportamento elementi duttili"),
          &TPGA_PreferenzeCalcoloBlocco::FattoreStrutturaDuttili, 1, 10, 2);
    scelta(fCla, QStringLiteral("Criterio di classificazione"),
           &TPGA_PreferenzeCalcoloBlocco::ClassificazionePerResistenze,
           {QStringLiteral("Requisiti di duttilità"), QStringLiteral("Gerarchia delle resistenze"),
            QStringLiteral("Tutti gli elementi fragili")});
    QGroupBox* q = GruppoPrefPGA(cla, QStringLiteral("Fattore di comportamento"));
    spunta(q, QStringLiteral("Calcolato per elemento dalla capacità deformativa"),
           &TPGA_PreferenzeCalcoloBlocco::FattoreStrutturaPerElemento);
    spunta(q, QStringLiteral("Struttura regolare (nessuna riduzione di 0.8)"),
           &TPGA_PreferenzeCalcoloBlocco::StrutturaRegolare);
    QGroupBox* imp = GruppoPrefPGA(cla, QStringLiteral("Classe imposta"));
    spunta(imp, QStringLiteral("Stessa classe per tutti gli elementi"),
           &TPGA_PreferenzeCalcoloBlocco::ClassificazioneImposta);
    auto* fImp = new QFormLayout;
    static_cast<QVBoxLayout*>(imp->layout())->addLayout(fImp);
    auto* classe = new QComboBox;
    classe->addItems({QStringLiteral("Fragile"), QStringLiteral("Duttile")});
    classe->setCurrentIndex(p_.ClasseImposta != 0 ? 1 : 0);
    fImp->addRow(QStringLiteral("Classe degli elementi"), classe);
    prendi_.push_back([classe](TPGA_PreferenzeCalcolo& r) { r.ClasseImposta = classe->currentIndex(); });
    spunta(imp, QStringLiteral("Stessa classe per tutte le pareti"),
           &TPGA_PreferenzeCalcoloBlocco::ClassificazioneImpostaPareti);
    auto* fImpP = new QFormLayout;
    static_cast<QVBoxLayout*>(imp->layout())->addLayout(fImpP);
    scelta(fImpP, QStringLiteral("Classe delle pareti"), &TPGA_PreferenzeCalcoloBlocco::ClasseImpostaPareti,
           {QStringLiteral("Fragile"), QStringLiteral("Duttile")});
    spunta(imp, QStringLiteral("Pareti fragili se il taglio precede la flessione"),
           &TPGA_PreferenzeCalcoloBlocco::CriterioTaglioFlessionePareti);
    static_cast<QVBoxLayout*>(cla->layout())->addStretch();

    // Actions and strengthening.
    QWidget* az = PaginaPrefPGA(schede_, QStringLiteral("Azioni e rinforzi"));
    QGroupBox* tag = GruppoPrefPGA(az, QStringLiteral("Domanda a taglio"));
    spunta(tag, QStringLiteral("Elementi esistenti con q = 1.5"), &TPGA_PreferenzeCalcoloBlocco::TaglioEsistentiQ15);
    spunta(tag, QStringLiteral("Elementi rinforzati con q = 1.5"), &TPGA_PreferenzeCalcoloBlocco::TaglioRinforzatiQ15);
    spunta(tag, QStringLiteral("Verifica a taglio ciclico delle staffe"),
           &TPGA_PreferenzeCalcoloBlocco::VerTaglio_C8_7_2_8);
    QGroupBox* rin = GruppoPrefPGA(az, QStringLiteral("Rinforzi"));
    spunta(rin, QStringLiteral("Verifica gli elementi rinforzati con il loro rinforzo"),
           &TPGA_PreferenzeCalcoloBlocco::ApplicaRinforzi);
    spunta(rin, QStringLiteral("Rinforzi dei nodi trave-pilastro"), &TPGA_PreferenzeCalcoloBlocco::RinforziNodiPGA);
    auto* fAz = new QFormLayout;
    static_cast<QVBoxLayout*>(az->layout())->addLayout(fAz);
    scelta(fAz, QStringLiteral("Momenti dei carichi verticali"), &TPGA_PreferenzeCalcoloBlocco::CarichiGravitaPGA,
           {QStringLiteral("Non considerati"), QStringLiteral("Permanenti strutturali"),
            QStringLiteral("Permanenti strutturali e non strutturali")});
    QGroupBox* pil = GruppoPrefPGA(az, QStringLiteral("Pilastri"));
    spunta(pil, QStringLiteral("Pressoflessione retta nelle due direzioni"),
           &TPGA_PreferenzeCalcoloBlocco::FlessCompRettaPGA);
    static_cast<QVBoxLayout*>(az->layout())->addStretch();

    // Reference hazard.
    QWidget* per = PaginaPrefPGA(schede_, QStringLiteral("Pericolosità"));
    auto* griglia = new QGridLayout;
    static_cast<QVBoxLayout*>(per->layout())->addLayout(griglia);
    griglia->addWidget(new QLabel(QStringLiteral("Tr [anni]")), 0, 1);
    griglia->addWidget(new QLabel(QStringLiteral("ag [g] (0 = dal sito)")), 0, 2);
    // Pairs the label of a limit state with its two fields, so that one loop builds the four rows
    // and their copy-back functions.
    const struct {
        const char* sigla;
        TCampoInt tr;
        TCampoFloat ag;
    } stati[] = {
        {"SLV", &TPGA_PreferenzeCalcoloBlocco::TrRiferimentoSLVPGA, &TPGA_PreferenzeCalcoloBlocco::AgRiferimentoSLVPGA},
        {"SLD", &TPGA_PreferenzeCalcoloBlocco::TrRiferimentoSLDPGA, &TPGA_PreferenzeCalcoloBlocco::AgRiferimentoSLDPGA},
        {"SLC", &TPGA_PreferenzeCalcoloBlocco::TrRiferimentoSLCPGA, &TPGA_PreferenzeCalcoloBlocco::AgRiferimentoSLCPGA},
        {"SLO", &TPGA_PreferenzeCalcoloBlocco::TrRiferimentoSLOPGA, &TPGA_PreferenzeCalcoloBlocco::AgRiferimentoSLOPGA},
    };
    int riga = 1;
    for (const auto& s : stati) {
        griglia->addWidget(new QLabel(QString::fromUtf8(s.sigla)), riga, 0);
        auto* tr = new QSpinBox;
        // Range first, value second: a new spin box stops at 99, so a return period such as 475
        // set before the range would be cut to 99. A stored period below 1 is shown, and
        // confirmed, as 1.
        tr->setRange(1, 100000);
        tr->setValue(LeggiCampoPGA(p_, s.tr));
        griglia->addWidget(tr, riga, 1);
        auto* ag = new QDoubleSpinBox;
        ag->setRange(0, 5);
        // Four decimals must be in force before setValue, which rounds to the current number: with
        // the default two, 0.1234 would become 0.12.
        ag->setDecimals(4);
        ag->setValue(LeggiCampoPGA(p_, s.ag));
        griglia->addWidget(ag, riga, 2);
        // The member pointers are copied into locals so that the stored function does not refer to
        // `s`, an entry of an array that is gone once the constructor returns.
        const TCampoInt ctr = s.tr;
        const TCampoFloat cag = s.ag;
        prendi_.push_back([tr, ag, ctr, cag](TPGA_PreferenzeCalcolo& r) {
            ScriviCampoPGA(r, ctr, int32_t(tr->value()));
            ScriviCampoPGA(r, cag, float(ag->value()));
        });
        ++riga;
    }
    static_cast<QVBoxLayout*>(per->layout())->addStretch();

    // Pushover: limit-state checks and capacity search.
    QWidget* nl = PaginaPrefPGA(schede_, QStringLiteral("Non lineare"));
    auto* gNl = new QGridLayout;
    static_cast<QVBoxLayout*>(nl->layout())->addLayout(gNl);
    gNl->addWidget(new QLabel(QStringLiteral("Verifica")), 0, 1);
    gNl->addWidget(new QLabel(QStringLiteral("Ricerca PGA")), 0, 2);
    // The position of a label is also the index into VerificaStati and RicercaPGA: 0 is SLC, 1
    // SLV, 2 SLD and 3 SLO. The hazard page uses another order, so the two lists cannot be
    // exchanged.
    const char* sigleNl[] = {"SLC", "SLV", "SLD", "SLO"};
    for (int i = 0; i < 4; ++i) {
        gNl->addWidget(new QLabel(QString::fromUtf8(sigleNl[i])), i + 1, 0);
        auto* v = new QCheckBox;
        v->setChecked(p_.NL.VerificaStati[std::size_t(i)]);
        auto* r = new QCheckBox;
        r->setChecked(p_.NL.RicercaPGA[std::size_t(i)]);
        gNl->addWidget(v, i + 1, 1);
        gNl->addWidget(r, i + 1, 2);
        prendi_.push_back([v, r, i](TPGA_PreferenzeCalcolo& x) {
            x.NL.VerificaStati[std::size_t(i)] = v->isChecked();
            x.NL.RicercaPGA[std::size_t(i)] = r->isChecked();
        });
    }
    auto* fNl = new QFormLayout;
    static_cast<QVBoxLayout*>(nl->layout())->addLayout(fNl);
    // Like `reale`, but for the double fields of the nested NL record, which are read and assigned
    // directly. Three decimals are enough for the smallest lower limit used below, 0.001.
    auto realeNl = [&](const QString& testo, double TPGA_PreferenzeCalcoloNL::*c, double min, double max) {
        auto* s = new QDoubleSpinBox;
        s->setRange(min, max);
        s->setDecimals(3);
        s->setValue(p_.NL.*c);
        fNl->addRow(testo, s);
        prendi_.push_back([s, c](TPGA_PreferenzeCalcolo& r) { r.NL.*c = s->value(); });
    };
    realeNl(QStringLiteral("Dimensione fibre [cm]"), &TPGA_PreferenzeCalcoloNL::DimensioneFibra, 0.1, 50);
    realeNl(QStringLiteral("Dimensione fibre lati lunghi [cm]"), &TPGA_PreferenzeCalcoloNL::DimensioneFibraLunghi,
            0.1, 100);
    realeNl(QStringLiteral("PGA iniziale [g]"), &TPGA_PreferenzeCalcoloNL::PGAInizio, 0.001, 5);
    realeNl(QStringLiteral("PGA finale [g]"), &TPGA_PreferenzeCalcoloNL::PGAFine, 0.001, 5);
    realeNl(QStringLiteral("Passo PGA [g]"), &TPGA_PreferenzeCalcoloNL::PGAPasso, 0.001, 1);
    static_cast<QVBoxLayout*>(nl->layout())->addStretch();
    // The page is only disabled: its controls are built and filled all the same, so accept()
    // copies their values into the record after a linear analysis too.
    schede_->setTabEnabled(schede_->indexOf(nl), nonLineare);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // OK goes to the override that checks the values; connected to QDialog::accept it would close
    // the window whatever they are.
    connect(pulsanti, &QDialogButtonBox::accepted, this, &TFormPreferenzePGAQt::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    principale->addWidget(pulsanti);
}

void TFormPreferenzePGAQt::accept()
{
    // The work is done on a copy that starts from p_, so fields without a control keep their value
    // and a refused confirmation leaves p_ as it was.
    TPGA_PreferenzeCalcolo r = p_;
    for (const auto& f : prendi_)
        f(r);
    std::string errore = ValoreNonValidoPreferenzePGA(r);
    // Looked at only if the check of the record found nothing, so one message is shown at a time.
    // Equal limits pass: 0.1 to 0.1 is accepted, 0.2 to 0.1 refused. The negated comparison
    // refuses NaN as well.
    if (errore.empty() && !(r.NL.PGAFine >= r.NL.PGAInizio))
        errore = "la PGA finale non può essere minore di quella iniziale";
    if (!errore.empty()) {
        QMessageBox::warning(this, windowTitle(),
                             QString::fromUtf8("Valori non validi: ") + QString::fromStdString(errore));
        return;
    }
    // p_ must be replaced before QDialog::accept ends exec(), because the caller reads Valori()
    // right after it.
    p_ = r;
    QDialog::accept();
}

void InstallaFormPreferenzePGA()
{
    // The callback keeps no state: a call builds a new window from the record it receives. On
    // cancellation it returns 0 before touching `p`; on confirmation it copies the checked values
    // into `p` and returns 1.
    TDatiCalcoloPGA::ImpostaFormPreferenze(
        [](TPGA_PreferenzeCalcolo& p, int tipo, vantor::TNormativa normativa, int zona, bool nonLineare) {
            // exec() runs its own event loop until the window closes, so the window can live on
            // the stack. activeWindow() may be null, and the dialog then simply has no parent.
            TFormPreferenzePGAQt f(p, tipo, normativa, zona, nonLineare, QApplication::activeWindow());
            if (f.exec() != QDialog::Accepted)
                return 0;
            p = f.Valori();
            return 1;
        });
}

} // namespace corlin
