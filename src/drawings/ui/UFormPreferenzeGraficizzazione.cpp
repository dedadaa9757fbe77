/*
 * Shows the drawing preferences as a three-column form and writes the user's choices back to pref_
 * when the dialog is confirmed. The constructor builds the widgets with small factory helpers,
 * wires the signals and finally has Carica copy pref_ into them. Nothing is written while the user
 * edits: done calls Memorizza on acceptance, and cancelling leaves pref_ as it was. Carica and
 * Memorizza mirror each other field by field, so a new preference needs a widget, a line in each
 * of them and a suitable range. FlagModifiche tells whether a confirmed change passed the
 * ModificaDisposizioneFerri test.
 */
#include "drawings/ui/UFormPreferenzeGraficizzazione.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "drawings/UElenchiGraficizzazione.h"

namespace drawings {

namespace {

// The box is created without a parent; adding it to a layout already installed on a group box
// gives it one, and that parent then deletes it. Options appear in the order of the calls.
QCheckBox* Spunta(QVBoxLayout* l, const char* testo)
{
    auto* c = new QCheckBox(QString::fromUtf8(testo));
    l->addWidget(c);
    return c;
}

// The range also acts on loading: setValue pulls an outside value to the nearest bound. Results
// that Memorizza narrows to uint8_t need a max of 255 at most.
QSpinBox* Intero(QVBoxLayout* l, const char* testo, const char* unita, int min, int max)
{
    auto* r = new QHBoxLayout;
    auto* lab = new QLabel(QString::fromUtf8(testo));
    lab->setWordWrap(true);
    r->addWidget(lab, 1);
    auto* s = new QSpinBox;
    s->setRange(min, max);
    s->setSuffix(QStringLiteral(" ") + QString::fromUtf8(unita));
    r->addWidget(s);
    l->addLayout(r);
    return s;
}

// Two decimals are kept, so a loaded 1.234 becomes 1.23, and that is the value Memorizza reads
// back.
QDoubleSpinBox* Reale(QVBoxLayout* l, const char* testo, const char* unita, double min, double max)
{
    auto* r = new QHBoxLayout;
    auto* lab = new QLabel(QString::fromUtf8(testo));
    lab->setWordWrap(true);
    r->addWidget(lab, 1);
    auto* s = new QDoubleSpinBox;
    s->setRange(min, max);
    s->setDecimals(2);
    // Without a unit the suffix is skipped, otherwise a lone space would trail the number.
    if (*unita)
        s->setSuffix(QStringLiteral(" ") + QString::fromUtf8(unita));
    r->addWidget(s);
    l->addLayout(r);
    return s;
}

const char* const kAttenzione = "(Attenzione: questa opzione genera una particolare tecnica costruttiva, controllare i "
                                "disegni per essere sicuri che il risultato sia quello desiderato)";

// The note goes at the end of the layout, so it must be called right after the option it warns
// about.
QLabel* Nota(QVBoxLayout* l)
{
    auto* n = new QLabel(QString::fromUtf8(kAttenzione));
    n->setWordWrap(true);
    n->setStyleSheet(QStringLiteral("color: #800000"));
    l->addWidget(n);
    return n;
}

} // namespace

TFormPreferenzeGraficizzazione::TFormPreferenzeGraficizzazione(checkdata::TPreferenzeGraficizzazione& pref,
                                                               QWidget* parent)
    : QDialog(parent), pref_(pref)
{
    setWindowTitle(QStringLiteral("Preferenze Graficizzazione"));
    auto* radice = new QVBoxLayout(this);
    auto* colonne = new QHBoxLayout;
    radice->addLayout(colonne);
    // Returns the box and hands its inner layout back through l, which is how the uninitialised
    // pointers declared below get their value. Each pointer may be used only after its own gruppo
    // call.
    auto gruppo = [](const char* titolo, QVBoxLayout*& l) {
        auto* g = new QGroupBox(QString::fromUtf8(titolo));
        l = new QVBoxLayout(g);
        return g;
    };
    QVBoxLayout *tel, *pil, *bal, *par, *con, *tbs;
    auto* c1 = new QVBoxLayout, *c2 = new QVBoxLayout, *c3 = new QVBoxLayout;
    colonne->addLayout(c1);
    colonne->addLayout(c2);
    colonne->addLayout(c3);

    c1->addWidget(gruppo("Telai", tel));
    CheckBox2 = Spunta(tel, "Visualizza sezioni in campata");
    CheckBox3 = Spunta(tel, "Visualizza sezioni travi");
    CheckBox6 = Spunta(tel, "Visualizza codice sezione");
    CheckBox5 = Spunta(tel, "Quote pilastri superiori allineati");
    CheckBox4 = Spunta(tel, "Ammorsamenti monconi");
    EditEx1 = Intero(tel, "Lunghezza", "cm", 5, 100);
    CheckBox7 = Spunta(tel, "Numero totale staffe");
    CheckBox8 = Spunta(tel, "Usa numero filo fisso per aste aggiunte");
    CheckBox9 = Spunta(tel, "Visualizza righe posizioni ferri");
    // The lower bound keeps the factor above zero: a stored 0 is shown, and on confirmation saved,
    // as 0.1.
    EditEx3 = Reale(tel, "Fattore ingrandimento sezione trasversale", "", 0.1, 100000);
    CheckBox13 = Spunta(tel, "Considera travi ortogonali in fondazione");
    Nota(tel);
    CheckBox14 = Spunta(tel, "Considera travi ortogonali in elevazione");
    Nota(tel);
    c1->addStretch(1);

    c2->addWidget(gruppo("Pilastrate", pil));
    CheckBox1 = Spunta(pil, "Separa ferri richiamo");
    CheckBox16 = Spunta(pil, "Usa Ø diversi per i ferri di richiamo");
    EditEx2 = Intero(pil, "Ammorsamento armature ancoraggio intermedio", "Ø", 10, 100);
    EditEx4 = Reale(pil, "Fattore ingrandimento sezione trasversale", "", 0.1, 100000);
    CheckBox10 = Spunta(pil, "Disegna nodo");
    c2->addWidget(gruppo("Pareti", par));
    EditEx5 = Intero(par, "Ammorsamento armature ancoraggio intermedio", "Ø", 10, 100);
    EditEx7 = Reale(par, "Lunghezza commerciale barre", "cm", 0, 1000000);
    CheckBox11 = Spunta(par, "Aggiungi ancoraggio in fondazione");
    CheckBox15 = Spunta(par, "Aggiungi ancoraggio in elemento inferiore di elevazione ");
    CheckBox12 = Spunta(par, "Separa ferri richiamo");
    CheckBox18 = Spunta(par, "Estendi fino intradosso fondazione");
    c2->addStretch(1);

    auto* gb = gruppo("Balconi", bal);
    c3->addWidget(gb);
    {
        // The two buttons share this box as parent, which makes them mutually exclusive without a
        // button group; Memorizza therefore needs to read only RadioTrave.
        auto* g = new QGroupBox(QStringLiteral("Tipo Aggancio"));
        auto* h = new QHBoxLayout(g);
        RadioTrave = new QRadioButton(QStringLiteral("Trave"));
        RadioSolaio = new QRadioButton(QStringLiteral("Solaio"));
        h->addWidget(RadioTrave);
        h->addWidget(RadioSolaio);
        bal->addWidget(g);
        RadioTrave->setChecked(true);
    }
    c3->addWidget(gruppo("Consolidamenti", con));
    const char* sotto[2] = {"Armatura travi elevazione", "Armatura pilastri"};
    for (int g = 0; g < 2; ++g) {
        auto* box = new QGroupBox(QString::fromUtf8(sotto[g]));
        auto* h = new QHBoxLayout(box);
        // Owned by the box and exclusive by default, so one choice at most is checked in each
        // trio.
        auto* gruppoRadio = new QButtonGroup(box);
        for (int k = 0; k < 3; ++k) {
            auto* rb = new QRadioButton(QString::number(k + 1));
            rb->setToolTip(QStringLiteral("Disposizione %1").arg(k + 1));
            gruppoRadio->addButton(rb);
            h->addWidget(rb);
            // Beams take slots 0 to 2 and columns 3 to 5: g = 1, k = 2 gives radio_[5]. Carica and
            // Memorizza rely on this layout.
            radio_[g * 3 + k] = rb;
        }
        con->addWidget(box);
    }
    // Second names for the same six buttons, not further widgets.
    RadioButton1 = radio_[0], RadioButton2 = radio_[1], RadioButton3 = radio_[2];
    RadioButton4 = radio_[3], RadioButton5 = radio_[4], RadioButton6 = radio_[5];
    GB_Tbs = gruppo("Tbs", tbs);
    c3->addWidget(GB_Tbs);
    CheckBox17 = Spunta(tbs, "Tbs1 - Fondi monconi inferiori");
    c3->addStretch(1);

    auto* bottoni = new QDialogButtonBox;
    auto* conferma = bottoni->addButton(QStringLiteral("Conferma"), QDialogButtonBox::AcceptRole);
    bottoni->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    conferma->setDefault(true);
    radice->addWidget(bottoni);
    connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The handler looks at CheckBox4 whichever box was toggled, so the other boxes leave the state
    // of EditEx1 unchanged.
    for (QCheckBox* c : {CheckBox4, CheckBox7, CheckBox8, CheckBox9, CheckBox13, CheckBox14})
        connect(c, &QCheckBox::toggled, this, [this] { CheckBox4Click(); });
    // Must come last, since it dereferences the widgets created above.
    Carica();
}

void TFormPreferenzeGraficizzazione::Carica()
{
    const auto& p = pref_;
    FlagModifiche = false;
    CheckBox2->setChecked(p.VisSezioniInCampata);
    CheckBox3->setChecked(p.VisSezioniTravi);
    CheckBox6->setChecked(p.VisCodiceSezione);
    CheckBox5->setChecked(p.QuotePilSupAllineati);
    CheckBox4->setChecked(p.AmmorsamentiMonconi);
    EditEx1->setValue(p.LungAmmorsamentoMonconi);
    // Set explicitly because toggled fires only on a change: with the preference off, the box is
    // already unchecked, no signal comes, and the edit would stay enabled.
    EditEx1->setEnabled(p.AmmorsamentiMonconi);
    CheckBox7->setChecked(p.NumTotaleStaffe);
    CheckBox8->setChecked(p.UsaFiloFissoAsteAggiunte);
    CheckBox9->setChecked(p.VisRighePosizioniFerri);
    EditEx3->setValue(p.FattIngrSezTelai);
    CheckBox13->setChecked(p.TraviOrtogonaliFondazione);
    CheckBox14->setChecked(p.TraviOrtogonaliElevazione);
    CheckBox1->setChecked(p.SeparaFerriRichiamoPil);
    CheckBox16->setChecked(p.DiamDiversiFerriRichiamo);
    EditEx2->setValue(p.AmmorsAncIntermPil);
    EditEx4->setValue(p.FattIngrSezPil);
    CheckBox10->setChecked(p.DisegnaNodo);
    (p.BalconiAgganciatiATrave ? RadioTrave : RadioSolaio)->setChecked(true);
    EditEx5->setValue(p.AmmorsAncIntermPareti);
    EditEx7->setValue(p.LungCommercialeBarre);
    CheckBox11->setChecked(p.AncoraggioInFondazione);
    CheckBox15->setChecked(p.AncoraggioElemInferiore);
    CheckBox12->setChecked(p.SeparaFerriRichiamoPareti);
    CheckBox18->setChecked(p.EstendiIntradossoFondazione);
    // A value of 3 or more selects no button. Without the test, 4 would check radio_[4], which
    // belongs to the columns.
    if (p.ArmaturaConsolidamentoTravi < 3)
        radio_[p.ArmaturaConsolidamentoTravi]->setChecked(true);
    if (p.ArmaturaConsolidamentoPilastri < 3)
        radio_[3 + p.ArmaturaConsolidamentoPilastri]->setChecked(true);
    GB_Tbs->show();
    CheckBox17->setChecked(p.Tbs1FondiMonconiInferiori);
}

void TFormPreferenzeGraficizzazione::Memorizza()
{
    auto& p = pref_;
    // Copied before the first assignment, because p refers to pref_ itself and the old values are
    // needed for the comparison at the end.
    const checkdata::TPreferenzeGraficizzazione prima = p;
    p.VisSezioniInCampata = CheckBox2->isChecked();
    p.VisSezioniTravi = CheckBox3->isChecked();
    p.VisCodiceSezione = CheckBox6->isChecked();
    p.QuotePilSupAllineati = CheckBox5->isChecked();
    p.AmmorsamentiMonconi = CheckBox4->isChecked();
    // The edits hold whole numbers within their bounds (the lower bound
    // raises what is below it).
    p.LungAmmorsamentoMonconi = static_cast<uint8_t>(EditEx1->value());
    p.NumTotaleStaffe = CheckBox7->isChecked();
    p.UsaFiloFissoAsteAggiunte = CheckBox8->isChecked();
    p.VisRighePosizioniFerri = CheckBox9->isChecked();
    p.FattIngrSezTelai = static_cast<float>(EditEx3->value());
    p.TraviOrtogonaliFondazione = CheckBox13->isChecked();
    p.TraviOrtogonaliElevazione = CheckBox14->isChecked();
    p.SeparaFerriRichiamoPil = CheckBox1->isChecked();
    p.DiamDiversiFerriRichiamo = CheckBox16->isChecked();
    p.AmmorsAncIntermPil = static_cast<uint8_t>(EditEx2->value());
    p.FattIngrSezPil = static_cast<float>(EditEx4->value());
    p.DisegnaNodo = CheckBox10->isChecked();
    p.BalconiAgganciatiATrave = RadioTrave->isChecked();
    p.AmmorsAncIntermPareti = static_cast<uint8_t>(EditEx5->value());
    p.LungCommercialeBarre = static_cast<float>(EditEx7->value());
    p.AncoraggioInFondazione = CheckBox11->isChecked();
    p.AncoraggioElemInferiore = CheckBox15->isChecked();
    p.SeparaFerriRichiamoPareti = CheckBox12->isChecked();
    p.EstendiIntradossoFondazione = CheckBox18->isChecked();
    // The stored value is the zero-based index, so the button labelled 2 saves 1. If no button of
    // a trio is checked, its field keeps the previous value.
    for (int k = 0; k < 3; ++k) {
        if (radio_[k]->isChecked())
            p.ArmaturaConsolidamentoTravi = static_cast<uint8_t>(k);
        if (radio_[3 + k]->isChecked())
            p.ArmaturaConsolidamentoPilastri = static_cast<uint8_t>(k);
    }
    p.Tbs1FondiMonconiInferiori = CheckBox17->isChecked();
    // Once true, the flag survives later calls until Carica clears it.
    FlagModifiche = FlagModifiche || ModificaDisposizioneFerri(prima, p);
}

// Disabling only blocks input: the length stays in the edit and Memorizza still saves it.
void TFormPreferenzeGraficizzazione::CheckBox4Click() { EditEx1->setEnabled(CheckBox4->isChecked()); }

// Both accept and reject end here, so the result code decides whether to save. Saving precedes the
// base call, which closes the dialog and emits its finished and accepted signals, so whoever
// reacts to them finds pref_ and FlagModifiche up to date.
void TFormPreferenzeGraficizzazione::done(int r)
{
    if (r == QDialog::Accepted)
        Memorizza();
    QDialog::done(r);
}

} // namespace drawings
