/*
 * Lays a floor type out as a tabbed form and turns the typed texts back into a new value on
 * request. For a numeric member the constructor stores in `campi_` the line edit, its label and a
 * function that writes the member; `Tipo` later walks that list, so a field added to the form is
 * also read back. The kinds and the yes/no choices use combo and check boxes, which `Tipo` reads
 * apart from the list. OK just closes the dialog: the texts are parsed when the caller asks for
 * `Tipo`, which throws on the first refused one.
 */
#include "app/ui/input/UDialogoTipoSolaio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <type_traits>

#include "app/model/UInputModello.h"
#include "platform/vantor/Errori.h"

namespace {

// Goes through float so that to_chars gives the shortest text that reads back as the same float:
// 0.1f widened to double is 0.10000000149..., yet it is shown as 0.1. The decimal mark is a point
// whatever the locale.
QString TestoNumeroTS(double v)
{
    // A float in shortest form, sign and exponent included, stays well under 32 characters, so the
    // error code is not looked at. to_chars writes no closing zero: the length comes from `r.ptr`.
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, static_cast<float>(v));
    return QString::fromLatin1(b, static_cast<int>(r.ptr - b));
}

// The floor kinds the slab calculator solves, with their rib, and the
// timber-concrete floor the floor module checks with this dialog's data.
const std::vector<std::pair<int, const char*>>& TipiSolaioDialogo()
{
    // The number is the kind stored in the type; the position only sets the order shown, so kind
    // 12 sits at index 4. A kind left out of this list is still kept by the dialog, through the
    // extra item the constructor adds.
    static const std::vector<std::pair<int, const char*>> t = {
        {0, "0 - Travetti e pignatte (nervatura 11 cm, modulo 60 cm)"},
        {1, "1 - Nervature della larghezza e dell'interasse del tipo"},
        {4, "4 - Travetti tralicciati"},
        {9, "9 - Soletta piena"},
        {12, "12 - Travetti precompressi"},
        {13, "13 - Solaio composto legno-cls (travi in legno, tavolato, soletta su connettori)"},
    };
    return t;
}

} // namespace

// `t` is read during construction only; later calls work on the copy in `tipo_`, so the caller's
// object need not outlive the constructor. The widgets get their parent when they are put in a
// layout or a tab: the dialog deletes them, and the raw pointers in the members last as long as it
// does.
TDialogoTipoSolaio::TDialogoTipoSolaio(const nubrel::TTipoSolaio& t, QWidget* parent) : QDialog(parent), tipo_(t)
{
    setWindowTitle("Dati del tipo di solaio " + QString::fromStdString(t.Solaio.Nome));
    auto* v = new QVBoxLayout(this);
    auto* schede = new QTabWidget;
    v->addWidget(schede);
    // Adds a tab and gives back its form layout for the rows that follow. A note becomes a wrapped
    // row above the fields; an empty one adds no row.
    auto scheda = [&](const QString& titolo, const QString& nota) {
        auto* w = new QWidget;
        auto* f = new QFormLayout(w);
        if (!nota.isEmpty()) {
            auto* l = new QLabel(nota);
            l->setWordWrap(true);
            f->addRow(l);
        }
        schede->addTab(w, titolo);
        return f;
    };
    // Adds a row and records how to write it back. `nome` serves twice, as the label and as the
    // name in the error message. `scrivi` is called after the constructor has ended, so it must
    // not capture locals by reference: the functions made by TS_CAMPO capture nothing and get
    // their target as an argument.
    auto campo = [&](QFormLayout* f, const QString& nome, double valore,
                     std::function<bool(nubrel::TTipoSolaio&, double)> scrivi) {
        auto* e = new QLineEdit(TestoNumeroTS(valore));
        f->addRow(nome, e);
        // For an integer member the function made by TS_CAMPO writes 12 but gives false for 300 or
        // 2.5. It does not test the sign: `Tipo` has to refuse negatives before calling it. A
        // decimal member is just narrowed to its type.
        campi_.push_back({e, nome, std::move(scrivi)});
    };
    // Counts and diameters are bytes: a value beyond them, or with decimals,
    // is refused, never wrapped.
#define TS_CAMPO(f, nome, membro) \
    campo(f, nome, static_cast<double>(t.membro), [](nubrel::TTipoSolaio& x, double y) { \
        using T = std::remove_reference_t<decltype(x.membro)>; \
        if constexpr (std::is_integral_v<T>) \
            if (y > 255 || y != std::floor(y)) \
                return false; \
        x.membro = static_cast<T>(y); \
        return true; })

    // Rib.
    auto* fs = scheda("Sezione", "");
    // The kind travels as the item's data, not as its index: `Tipo` gets 13 from the item at index
    // 5.
    ComboTipo_ = new QComboBox;
    bool trovato = false;
    for (const auto& [k, testo] : TipiSolaioDialogo()) {
        ComboTipo_->addItem(testo, k);
        if (k == t.Solaio.Tipo) {
            ComboTipo_->setCurrentIndex(ComboTipo_->count() - 1);
            trovato = true;
        }
    }
    if (!trovato) { // a kind of the floor module: kept as it is
        // Without this item the combo would stay on its first entry and `Tipo` would turn the type
        // into kind 0. A type of kind 10, for instance, gets a seventh item carrying 10, and 10
        // comes back.
        ComboTipo_->addItem(QString::number(t.Solaio.Tipo) + " - altro tipo (non calcolato come trave continua)",
                            t.Solaio.Tipo);
        ComboTipo_->setCurrentIndex(ComboTipo_->count() - 1);
    }
    fs->addRow("Tipo di solaio", ComboTipo_);
    // Numbers are shown and written back as the member holds them, with no conversion: the label's
    // unit is the member's own, and one tab can mix cm and mm.
    TS_CAMPO(fs, "Spessore della soletta [cm]", Solaio.SpessoreSoletta);
    TS_CAMPO(fs, "Interasse delle nervature [cm]", Solaio.Interasse);
    TS_CAMPO(fs, "Larghezza della nervatura [cm]", Solaio.LarghezzaTravetto);

    // Prestressed joists.
    auto* fc = scheda("Travetti precompressi",
                      "Valori dichiarati dal produttore dei travetti (tipo 12); senza di essi la nervatura è "
                      "progettata come gettata in opera.");
    // A non-zero value ticks the box, and `Tipo` writes back 1 or 0; the lattice-girder box works
    // the same way.
    CheckDueTravetti_ = new QCheckBox("Due travetti per nervatura");
    CheckDueTravetti_->setChecked(t.Travetti.DueTravetti != 0);
    fc->addRow(CheckDueTravetti_);
    TS_CAMPO(fc, "Larghezza del travetto [cm]", Travetti.BTrav);
    TS_CAMPO(fc, "Altezza del travetto [cm]", Travetti.HTrav);
    TS_CAMPO(fc, "Momento di esercizio [daN·m/m]", Travetti.MomServPerMetro);
    TS_CAMPO(fc, "Taglio di esercizio [daN/m]", Travetti.TaglServPerMetro);
    TS_CAMPO(fc, "Perimetro di contatto [cm/m]", Travetti.PerimContattoPerMetro);
    TS_CAMPO(fc, "Tensione di aderenza [daN/cm²]", Travetti.Taob);

    // Lattice girders.
    auto* fg = scheda("Tralicci", "Tralicci dei travetti (tipo 4): i loro correnti sono armatura della nervatura.");
    CheckDueTralicci_ = new QCheckBox("Due tralicci per nervatura");
    CheckDueTralicci_->setChecked(t.Tralicci.DueTralicci != 0);
    fg->addRow(CheckDueTralicci_);
    TS_CAMPO(fg, "Altezza del traliccio [cm]", Tralicci.Htral);
    TS_CAMPO(fg, "Base della nervatura per traliccio [cm]", Tralicci.Btral);
    TS_CAMPO(fg, "Spessore del fondello [cm]", Tralicci.Hfondello);
    TS_CAMPO(fg, "Ø corrente superiore [mm]", Tralicci.FiSup);
    TS_CAMPO(fg, "Ø correnti inferiori [mm]", Tralicci.FiInf);
    TS_CAMPO(fg, "Ø diagonali [mm]", Tralicci.FiDiag);
    TS_CAMPO(fg, "Barre aggiunte per traliccio", Tralicci.NumAgg);
    TS_CAMPO(fg, "Ø barre aggiunte [mm]", Tralicci.FiAgg);
    TS_CAMPO(fg, "Inclinazione delle diagonali [°]", Tralicci.AlfaGradi);

    // Given bars of an existing floor.
    auto* fe = scheda("Solaio esistente",
                      "Barre di ogni nervatura del solaio esistente (valutazione): lunghezze in frazioni della luce. "
                      "Un tipo con barre inferiori o superiori è verificato con esse, non progettato.");
    TS_CAMPO(fe, "Barre superiori continue", Ferri.nT);
    TS_CAMPO(fe, "Ø barre superiori [mm]", Ferri.dT);
    TS_CAMPO(fe, "Barre inferiori continue", Ferri.nB);
    TS_CAMPO(fe, "Ø barre inferiori [mm]", Ferri.dB);
    TS_CAMPO(fe, "Barre piegate", Ferri.nG);
    TS_CAMPO(fe, "Ø barre piegate [mm]", Ferri.dG);
    // A fraction of the span, not a length: 0.25 on a 4 m span stands for 1 m.
    TS_CAMPO(fe, "Piegate: tratto superiore dal 1° appoggio", Ferri.aG);
    TS_CAMPO(fe, "Piegate: tratto superiore prima del 2° appoggio", Ferri.bG);
    TS_CAMPO(fe, "Monconi al 1° appoggio", Ferri.nL);
    TS_CAMPO(fe, "Ø monconi al 1° appoggio [mm]", Ferri.dL);
    TS_CAMPO(fe, "Lunghezza dei monconi al 1° appoggio", Ferri.aL);
    TS_CAMPO(fe, "Monconi al 2° appoggio", Ferri.nR);
    TS_CAMPO(fe, "Ø monconi al 2° appoggio [mm]", Ferri.dR);
    TS_CAMPO(fe, "Lunghezza dei monconi al 2° appoggio", Ferri.bR);
    TS_CAMPO(fe, "Zona al 1° appoggio (0 nessuna, 1 piena, 2 semipiena)", Ferri.zA);
    TS_CAMPO(fe, "Lunghezza della zona al 1° appoggio", Ferri.fA);
    TS_CAMPO(fe, "Zona al 2° appoggio (0 nessuna, 1 piena, 2 semipiena)", Ferri.zB);
    TS_CAMPO(fe, "Lunghezza della zona al 2° appoggio", Ferri.fB);

    // Strengthening.
    auto* fr = scheda("Rinforzo", "Rinforzo del solaio esistente.");
    ComboRinforzo_ = new QComboBox;
    ComboRinforzo_->addItem("Nessuno", 0);
    ComboRinforzo_->addItem("FRP incollato all'intradosso", 20);
    ComboRinforzo_->addItem("Piatto in acciaio incollato", 21);
    ComboRinforzo_->addItem("Soletta collaborante connessa", 22);
    // findData gives -1 for a code that is not listed; max turns it into index 0, so such a code
    // is shown as "Nessuno" and read back as 0.
    ComboRinforzo_->setCurrentIndex(std::max(0, ComboRinforzo_->findData(t.Rinforzo.Tipo)));
    fr->addRow("Tipo di rinforzo", ComboRinforzo_);
    // These rows stay in the form whatever strengthening is chosen, and `Tipo` reads them even
    // with "Nessuno": a text that is not a number stops it there too.
    TS_CAMPO(fr, "Materiale (FRP, acciaio o calcestruzzo) n°", Rinforzo.NumMat);
    TS_CAMPO(fr, "Acciaio della rete della soletta n°", Rinforzo.NumMatAcc);
    TS_CAMPO(fr, "Larghezza FRP o piatto [mm]", Rinforzo.Larghezza);
    TS_CAMPO(fr, "Strati di FRP", Rinforzo.NumStrati);
    TS_CAMPO(fr, "Spessore FRP o piatto [mm]", Rinforzo.Spessore);
    TS_CAMPO(fr, "Inizio dal filo del 1° appoggio [cm]", Rinforzo.DistInizio);
    TS_CAMPO(fr, "Fine dal filo del 2° appoggio [cm]", Rinforzo.DistFine);
    TS_CAMPO(fr, "Spessore della soletta [mm]", Rinforzo.SpessoreGetto);
    TS_CAMPO(fr, "Barre della rete per metro", Rinforzo.BarrePerMetro);
    TS_CAMPO(fr, "Ø rete [mm]", Rinforzo.FiRete);
    TS_CAMPO(fr, "Passo dei connettori [cm]", Rinforzo.PassoConnettori);
    TS_CAMPO(fr, "Rigidezza di un connettore [daN/cm]", Rinforzo.RigidezzaConnettore);
    TS_CAMPO(fr, "Ø connettore [mm]", Rinforzo.FiConnettore);
    TS_CAMPO(fr, "Altezza connettore [mm]", Rinforzo.HConnettore);
    TS_CAMPO(fr, "Resistenza lato acciaio del connettore [daN]", Rinforzo.PrdAcciaio);

    // Timber beams under planking and a slab cast on connectors.
    auto* fw = scheda("Legno-cls",
                      "Solaio composto legno-cls (tipo 13): travi in legno, tavolato e soletta di calcestruzzo gettata "
                      "su connettori metallici, verificato dal modulo solai. Le travi sono larghe come la nervatura, "
                      "all'interasse delle nervature, alte come nella scheda \"Disegno\" (se non è data, quanto "
                      "lascia lo spessore del solaio sotto la soletta e il tavolato). Legni: numero del materiale "
                      "legno, 0 se non dato.");
    TS_CAMPO(fw, "Legno delle travi n°", LegnoCls.NumLegnoTravi);
    TS_CAMPO(fw, "Legno del tavolato n°", LegnoCls.NumLegnoTavolato);
    TS_CAMPO(fw, "Spessore del tavolato [mm]", LegnoCls.SpessoreTavolato);
    TS_CAMPO(fw, "Interasse trasversale dei connettori [mm]", LegnoCls.InterasseConnTrasv);
    TS_CAMPO(fw, "Interasse longitudinale dei connettori alle estremità [mm]", LegnoCls.InterasseConnLong);
    TS_CAMPO(fw, "Ø connettori [mm]", LegnoCls.DiamConnettori);
    TS_CAMPO(fw, "Lunghezza annegata nel calcestruzzo [mm]", LegnoCls.LunghezzaCls);
    TS_CAMPO(fw, "Lunghezza infissa nel legno [mm]", LegnoCls.LunghezzaLegno);
    TS_CAMPO(fw, "Connettori per fila", LegnoCls.NumFile);

    // How the floor is drawn on the formwork plan.
    auto* fd = scheda("Disegno",
                      "Come il solaio è disegnato nella carpenteria: senza la lunghezza delle pignatte le file sono "
                      "disegnate intere; senza la larghezza le nervature trasversali sono larghe come una "
                      "nervatura; i travetti in legno (tipi 10 e 13) sono disegnati con la larghezza della "
                      "nervatura e questa altezza; nei solai gettati in opera (tipo 0) le fasce semipiene sono "
                      "fatte allargando ogni nervatura di questa misura (metà per lato) o, se non è data, "
                      "togliendo le pignatte a file alterne; i puntelli provvisori all'interasse dato sono "
                      "segnati negli schemi dei balconi.");
    TS_CAMPO(fd, "Lunghezza di una pignatta [cm]", Disegno.LunghezzaPignatta);
    TS_CAMPO(fd, "Larghezza delle nervature trasversali [cm]", Disegno.LarghezzaNervTrasversale);
    TS_CAMPO(fd, "Altezza dei travetti in legno [cm]", Disegno.AltezzaTravettoLegno);
    TS_CAMPO(fd, "Allargamento delle nervature nelle fasce semipiene [cm]", Disegno.AllargamentoFasceSemipiene);
    TS_CAMPO(fd, "Interasse dei puntelli (solai gettati in opera) [cm]", Disegno.PassoPuntelli);
#undef TS_CAMPO

    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The program's own texts, not Qt's: Italian also where Qt's
    // translations are not installed.
    bb->button(QDialogButtonBox::Cancel)->setText("Annulla");
    v->addWidget(bb);
    // No check is tied to OK. The widgets keep their texts once the dialog is closed, so `Tipo`
    // can be called after exec returns.
    connect(bb, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Starts from `tipo_` so that what has no field here, such as the name, comes back unchanged. The
// work is done on a local copy: a throw leaves the dialog as it was, and the call can be repeated.
nubrel::TTipoSolaio TDialogoTipoSolaio::Tipo() const
{
    nubrel::TTipoSolaio t = tipo_;
    t.Solaio.Tipo = static_cast<uint8_t>(ComboTipo_->currentData().toInt());
    t.Rinforzo.Tipo = static_cast<uint8_t>(ComboRinforzo_->currentData().toInt());
    t.Travetti.DueTravetti = CheckDueTravetti_->isChecked() ? 1 : 0;
    t.Tralicci.DueTralicci = CheckDueTralicci_->isChecked() ? 1 : 0;
    // Fields are read in the order they were added, and the first refused one ends the loop, so
    // the error names a single field.
    for (const auto& c : campi_) {
        const double x = movra::LeggiNumero(c.Edit->text().toStdString(), c.Nome.toStdString());
        // Written as !(x >= 0) so that NaN, for which the comparison is false, is refused along
        // with negatives. The order matters: -1 and 2e7 stop here without reaching `Scrivi`, while
        // 300 in a byte field passes the limits and is refused by `Scrivi`.
        if (!(x >= 0) || x > 1e7 || !c.Scrivi(t, x))
            throw vantor::EMovra("Valore non valido per \"" + c.Nome.toStdString() + "\"");
    }
    return t;
}
