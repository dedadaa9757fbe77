/*
 * Opens the window that shows the stored check results of one building element.
 * MostraRisultatiElemento reads the record by family and index, FinestraElemento chooses the kind
 * of window, and a function for that kind supplies rows, picture and button handlers. Result
 * windows are kept in static maps and reused, so each filling has to replace or clear the handlers
 * left by the element shown before. A re-check goes through RiverificaDaFinestra, which fills the
 * same window again with the new record, asks, and on "Sì" writes the file and calls the callback
 * of the latest opening.
 */
#include "checks/ui/UMostraRisultati.h"

#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Comune.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/results/URisultatiElementi_Xlam.h"
#include "checks/run/UVerifiche.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/ui/UVisDominiCA.h"
#include "checks/ui/UFormDominioSezione.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormRisultatiPareti.h"
#include "checks/ui/UFormVisualizzaSezioniDiVerifica.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Verifiche.h"
#include "modules/pendrel/ui/Fpdl_VerificheSecco.h"
#include "modules/xelpa/ui/Xelpa_Main.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

// Empty by default, and the domain windows then run modally. When set, it receives the window
// instead of exec(); that window is a local of the opening function, so it is gone once that
// function returns and no reference to it may be kept.
std::function<void(TFormVisDominiCA&)> MostraDominioRisultati;
// Receives a window made with new and takes charge of its lifetime: this default has Qt delete it
// on closing. A replacement must see to the deletion itself.
std::function<void(xelpa::TXelpa_FoMain*)> MostraModuloXlamRisultati = [](xelpa::TXelpa_FoMain* f) {
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowModality(Qt::ApplicationModal);
    f->show();
};

namespace {

// One callback for the whole program, replaced at every MostraRisultatiElemento. With several
// result windows open, a save from any of them therefore calls the callback given with the latest
// opening, not the one its own window was opened with.
TCallBackModificheVerifiche& CallBackModificheAperta()
{
    static TCallBackModificheVerifiche f;
    return f;
}

// "Modulo Xlam": the panel module on its own copy of the element's input.
void ApriModuloXlamRisultati(const std::function<checkdata::TXelpa_Verifiche_Input()>& input)
{
    // The input is gathered in full before the module's window is created, so a record or model
    // that cannot supply it ends in a message and leaves no half-filled window behind.
    checkdata::TXelpa_Verifiche_Input in;
    try {
        in = input();
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(std::string("Modulo Xlam non aperto: ") + e.what(),
                                     vantor::TTipoMessaggio::Errore);
        return;
    }
    auto* f = new xelpa::TXelpa_FoMain;
    f->Apri(in);
    MostraModuloXlamRisultati(f);
}

// QPointer turns null by itself when its window is destroyed. The entry then stays in the map with
// a null pointer, which the functions below take as "create it again".
std::map<checks::TFamigliaVerifica, QPointer<TFormRisultatiElemento>>& FinestreRisultatiAperte()
{
    static std::map<checks::TFamigliaVerifica, QPointer<TFormRisultatiElemento>> m;
    return m;
}

// Returns the family's window, creating it the first time and again after it was destroyed. The
// wall family gets the wall class without exception, and the static_casts in
// MostraRisultatiElemento depend on that.
TFormRisultatiElemento& FinestraRisultatiPer(checks::TFamigliaVerifica f)
{
    auto& p = FinestreRisultatiAperte()[f];
    // Every wall, of any material, in the wall window: one window per family.
    if (!p)
        p = f == checks::TFamigliaVerifica::Pareti ? new TFormVisualizzaRisultatiPareteRegolareCA(nullptr)
                                                   : new TFormRisultatiElemento(nullptr);
    return *p;
}

// Keyed by member kind and kept apart from the family map, so a steel column and a concrete column
// can be on screen together although both belong to the same family.
std::map<TFinestraMembratura, QPointer<TFormRisultatiElemento>>& FinestreMembratureAperte()
{
    static std::map<TFinestraMembratura, QPointer<TFormRisultatiElemento>> m;
    return m;
}

// Steel and timber members have windows of their own, beside the concrete ones.
TFormRisultatiElemento& FinestraRisultatiPer(TFinestraMembratura f)
{
    auto& p = FinestreMembratureAperte()[f];
    if (!p)
        p = new TFormRisultatiElemento(nullptr);
    return *p;
}

[[maybe_unused]] void ApriDominioRisultati(QWidget* padre, const std::function<checks::TDominioCA()>& calcola)
{
    checks::TDominioCA d;
    try {
        d = calcola();
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Avviso);
        return;
    }
    TFormVisDominiCA w(padre);
    w.Imposta(d);
    if (MostraDominioRisultati)
        MostraDominioRisultati(w);
    else
        w.exec();
}

// The domain of a checked section in slices, modal over the result window.
void ApriDominioSezioneRisultati(QWidget* padre, const std::function<checks::TFetteDominioCA()>& calcola)
{
    checks::TFetteDominioCA f;
    try {
        // The slices are computed before any window exists. An exception, such as that of a record
        // without its bars, is told as a notice and nothing opens.
        f = calcola();
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Avviso);
        return;
    }
    // A local window: exec() returns when the user closes it, and the slices and the window go
    // away together.
    TFormDominioSezione w(padre);
    w.ImpostaFette(f);
    if (MostraDominioRisultati)
        MostraDominioRisultati(w);
    else
        w.exec();
}

// True for DM2008 and DM2018 and false for every other code; the rows of concrete spans and
// columns are laid out according to it.
bool NuovaNormaRisultati(const nubrel::TInputMovra& m)
{
    const auto n = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    return n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
}

// The names carry their Italian preposition because they are put in the middle of a sentence: "La
// finestra dei risultati " + "delle volte" + " non è ancora disponibile.". A family not listed
// gives "di questo elemento".
const char* NomeFamigliaRisultati(checks::TFamigliaVerifica f)
{
    using F = checks::TFamigliaVerifica;
    switch (f) {
    case F::Campate: return "delle travi";
    case F::Colonne: return "dei pilastri";
    case F::Pareti: return "delle pareti";
    case F::NodiStru: return "dei nodi strutturali";
    case F::Platee: return "delle platee";
    case F::Solai: return "dei solai";
    case F::Balconi: return "dei balconi";
    case F::Plinti: return "dei plinti";
    case F::Tamponamenti: return "dei tamponamenti";
    case F::Volte: return "delle volte";
    case F::Archi: return "degli archi";
    default: return "di questo elemento";
    }
}

std::string TestoNonDisponibileRisultati(const std::string& cosa)
{
    return "La finestra dei risultati " + cosa + " non è ancora disponibile.";
}

// The section type's name beside its number, as the model names it.
checks::TRisultatiElemento ConNomeSezione(checks::TRisultatiElemento r, const nubrel::TInputMovra& m, int tipologia)
{
    // Looks for the row "Tipo sezione" under the top-level group "Dati"; a parent of -1 stands for
    // the top level. If the row is absent or the type number is outside 1 to numTipologie(), the
    // rows come back as they were. Otherwise a value "3" becomes "3 - " followed by the type's
    // name.
    const int i = r.Cerca(r.Cerca(-1, "Dati"), "Tipo sezione");
    if (i >= 0 && tipologia >= 1 && tipologia <= m.EditorTipologie.numTipologie())
        r.Righe[static_cast<std::size_t>(i)].Valore += " - " + m.EditorTipologie.Tipologia(tipologia).Nome;
    return r;
}

// A steel or timber member's rows with its section's name and, for an
// existing material under assessment, FC and the strengths it was checked
// with.
checks::TRisultatiElemento ConMaterialeMembratura(checks::TRisultatiElemento r, const nubrel::TInputMovra& m,
                                                  int tipologia)
{
    r = ConNomeSezione(std::move(r), m, tipologia);
    checks::AggiungiMaterialeEsistenteAsta(r, checks::MaterialeEsistenteAsta(m, tipologia));
    return r;
}

// The outline of a section type as a section without bars (steel
// profiles): what the steel windows draw.
quarnet::TSezioneNew ContornoTipologia(const nubrel::TInputMovra& m, int tipologia)
{
    // Type numbers start at 1. The check comes before the lookup and throws with the number in the
    // message, so a record that refers to a type the model does not have is reported by name and
    // not drawn from a wrong one.
    if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie())
        throw vantor::EMovra("Tipologia della sezione " + std::to_string(tipologia) + " non definita");
    quarnet::TSezioneNew s;
    // Each ring of vertices becomes a polygon of its own, and no bars are added to the section.
    for (const auto& anello : vantor2::VerticiSezione(m.EditorTipologie.Tipologia(tipologia))) {
        quarnet::TPoligonoSezione p;
        p.Vertici = anello;
        s.Poligoni.push_back(std::move(p));
    }
    return s;
}

// Steel members draw their profile; timber members have no picture.
std::function<quarnet::TSezioneNew(int)> SezioneAcciaio(bool acciaio, const nubrel::TInputMovra& m, int tipologia)
{
    // An empty function is how the window is told that there is no picture.
    if (!acciaio)
        return nullptr;
    // The model is kept by address and read again at each drawing, so it has to outlive the
    // window's use of this function. The section index is ignored: the profile is the same along
    // the whole member.
    const nubrel::TInputMovra* pm = &m;
    return [pm, tipologia](int) { return ContornoTipologia(*pm, tipologia); };
}

// A window filled from rows alone (no domains); `sezione` gives the picture.
template <class K>
QWidget* MostraRigheRisultati(K chiave, const checks::TRisultatiElemento& righe, const std::string& titolo,
                              QWidget* ospite, std::function<quarnet::TSezioneNew(int)> sezione = nullptr,
                              std::function<void()> verifica = nullptr)
{
    // The key's type selects the overload, and with it the map: a TFamigliaVerifica gives a family
    // window, a TFinestraMembratura one of the member windows.
    auto& w = FinestraRisultatiPer(chiave);
    w.SezioneDi = std::move(sezione);
    // The window may still carry the handlers of the element shown before, and those work on that
    // element's record. Whatever this kind of display does not offer is cleared here; a caller
    // that needs one of these handlers has to set it after this function returns.
    w.OnDominio = nullptr;
    w.OnVerifica = std::move(verifica);
    w.OnSezioniVerifica = nullptr;
    w.OnModuloXlam = nullptr;
    w.OnFerriModificati = nullptr;
    w.FerriCampataDi = nullptr;
    w.OnFerriCampataModificati = nullptr;
    w.OnStaffeModificate = nullptr;
    w.OnFerriCompostaModificati = nullptr;
    w.Mostra(righe);
    // The element's name is appended to the title that Mostra leaves, so this line has to follow
    // it.
    w.setWindowTitle(w.windowTitle() + QString::fromStdString(titolo));
    w.MostraIn(ospite);
    return &w;
}

// What a re-check ("Verifica") of a span or a column does: the family's
// checker on the record shown, the window refilled with the new figures,
// then the question; the result file is written only on "Sì". The record
// shown stays the re-checked one either way (its caption says when it is
// not saved).
template <class R, class FRiverifica, class FSalva, class FMostra>
void RiverificaDaFinestra(const std::shared_ptr<R>& rec, const nubrel::TInputMovra& m, const std::string& base,
                          int indice, const char* nome, FRiverifica riverifica, FSalva salva, FMostra mostra)
{
    checks::TRiverifica<R> r;
    try {
        // Until the checker returns, nothing has changed on screen or on disk, so an exception
        // here leaves the window with the figures it had.
        r = riverifica(m, *rec, base);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(std::string("Verifica non eseguita: ") + e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    // The new figures are shown before the question, with the caption that marks them as not
    // saved, so the user answers with the result in view.
    mostra(r.Record, true);
    std::string esito;
    // The outcome is worded for the question; anything other than the three named outcomes reads
    // "non verificabile". The checker's own message, when there is one, follows in brackets.
    switch (r.Esito) {
    case checks::TEsitoElemento::Superato: esito = "VERIFICATO"; break;
    case checks::TEsitoElemento::Fallito: esito = "NON VERIFICATO"; break;
    case checks::TEsitoElemento::NonRichiesto: esito = "verifica non richiesta"; break;
    default: esito = "non verificabile"; break;
    }
    if (!r.Messaggio.empty())
        esito += " (" + r.Messaggio + ")";
    // Indices count from 0 and the user's numbers from 1: "Pilastro" with index 4 that passes asks
    // "Pilastro 5 verificato di nuovo: VERIFICATO." and then whether to save.
    const std::string domanda = std::string(nome) + " " + std::to_string(indice + 1) + " verificato di nuovo: " +
                                esito + ".\nSalvare il nuovo risultato nel file delle verifiche?";
    // Any answer but "Sì" ends here: the file keeps the old result, and the window keeps the new
    // one under its "non salvata" caption.
    if (vantor::dialoghi().Domanda(domanda) != vantor::TRisposta::Si)
        return;
    try {
        // If the writing fails, the error is shown and the function stops before the callback and
        // the last refill, so the caption goes on saying that the result is not saved.
        salva(base, indice, *r.Record);
    } catch (const std::exception& e) {
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return;
    }
    // The file holds the new outcome: whoever shows outcomes of it reads
    // them again.
    CallBackSalvaModificheVerifiche();
    // The same record is shown a second time only to take the "non salvata" note off the caption,
    // now that the file agrees with the window.
    mostra(r.Record, false);
}

const char* const NonSalvatoRisultati = " (nuova verifica non salvata)";

// Fills the window from two records. The stored one, campata, feeds the rows and the domains; a
// copy of it, bozza, takes the edits and feeds the picture, the check sections and "Verifica".
// After a re-check this function runs again with the re-checked copy as its campata and makes a
// fresh copy from it, so rows, domains and picture agree again.
void MostraRisultatiTraveCA(TFormRisultatiElemento& w, std::shared_ptr<checkdata::TCampata> campata,
                     const nubrel::TInputMovra& modello, const std::string& base, int indice, QWidget* ospite,
                     bool nonSalvata)
{
    // The run keeps the bars of each face of the check sections: the
    // domain of a section with its bars and every load case (an older
    // record without them says so when the button is pressed).
    const nubrel::TInputMovra* m = &modello;
    // Bars edited section by section go into a copy of the record, as for
    // columns: drawn at once, checked by "Verifica", saved when confirmed.
    auto bozza = std::make_shared<checkdata::TCampata>(*campata);
    // The handlers share one copy through the shared_ptr, so an edit made by one of them shows at
    // the next drawing made by this one.
    w.SezioneDi = [m, bozza](int k) { return checks::SezioneCampataCAVerificata(*m, *bozza, k).Sezione; };
    // Bars can be edited only in a span that was checked and has a rectangular type. The range
    // tests stand before the lookup, so Tipologia() is not reached with a number the model does
    // not have.
    const bool rettangolare = campata->EsitoVerifica != checkdata::EV_None && campata->Tipologia >= 1 &&
                              campata->Tipologia <= modello.EditorTipologie.numTipologie() &&
                              vantor2::FormaTipologia(modello.EditorTipologie.Tipologia(campata->Tipologia).Forma) == vantor2::TFormaTipologia::Rettangolare;
    w.FerriCampataDi = [bozza, rettangolare](int k) -> std::optional<checks::TFerriFacceSezione> {
        // An empty optional tells the window that this section has no bars to edit, and here every
        // section of a span that is not rectangular answers so.
        if (!rettangolare)
            return std::nullopt;
        try {
            return checks::FerriSezioneCampataCA(*bozza, k);
        } catch (const vantor::EMovra&) {
            return std::nullopt; // a record without section bars has nothing to edit
        }
    };
    // The answer is an empty string when the edit was accepted and the reason in words when it was
    // refused. The other edit handlers in this code follow the same convention, so exceptions do
    // not reach the window.
    w.OnFerriCampataModificati = [m, bozza](int k, const checks::TFerriFacceSezione& f) -> std::string {
        try {
            checks::ImpostaFerriSezioneCampataCA(*m, *bozza, k, f);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    };
    // Ties edited in the window go into the same copy: "Verifica" checks
    // them zone by zone, the record keeps them as the user's once saved.
    const auto staffe = campata->EsitoVerifica != checkdata::EV_None ? checks::StaffeCampataCA(*campata)
                                                                      : std::nullopt;
    // Ties are offered for editing only if the span was checked and its record yields them.
    // Otherwise the handler is cleared, because the window may still hold that of an earlier span.
    if (staffe)
        w.OnStaffeModificate = [bozza](const checks::TStaffeElementoCA& s) -> std::string {
            try {
                checks::ImpostaStaffeCampataCA(*bozza, s);
            } catch (const std::exception& e) {
                return e.what();
            }
            return {};
        };
    else
        w.OnStaffeModificate = nullptr;
    // Computed on the stored record, not on the edited copy: the domain belongs to the result
    // shown in the rows, and edited bars reach it only after a "Verifica". The inner lambda may
    // capture by reference because it is run before this handler returns.
    w.OnDominio = [&w, m, campata, base](int k, int blocco) {
        ApriDominioSezioneRisultati(&w, [&] {
            auto f = checks::FetteDominioCampataCA(*m, *campata, k, blocco);
            // Every load case of the block's own envelope beside the
            // governing one (an assessment's "Slc" and "Sld res" on theirs).
            checks::CasiDominioCampataCA(f, *m, *campata, k, checks::FileCalcoloRisultati(base), blocco);
            return f;
        });
    };
    // The check sections come from the edited copy and are built when the button is pressed, so
    // they include edits not yet checked; the window opens on section k.
    w.OnSezioniVerifica = [&w, m, bozza](int k) {
        ApriSezioniDiVerifica(&w, checks::SezioniDiVerificaCampataCA(*m, *bozza), k);
    };
    // base is copied into the handler, while the model and the host widget are held by pointer and
    // must still exist when the button is pressed. The window is captured by reference, which
    // holds because the window itself owns the handler.
    w.OnVerifica = [&w, m, bozza, base, indice, ospite] {
        RiverificaDaFinestra(bozza, *m, base, indice, "Campata", checks::RiverificaCampata,
                             checks::SalvaCampataRisultati,
                             [&](std::shared_ptr<checkdata::TCampata> r, bool nonSalvata) {
                                 MostraRisultatiTraveCA(w, std::move(r), *m, base, indice, ospite, nonSalvata);
                             });
    };
    // The rows are those of the record as last checked, so editing bars or ties does not alter
    // them before a re-check.
    w.Mostra(checks::RisultatiCampataCA(*campata, NuovaNormaRisultati(modello),
                                        modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa,
                                        checks::NormaRisultatiModello(modello).Esistente,
                                        checks::RinforziTaglioCampataModello(modello, *campata)));
    // The ties are put in after Mostra has filled the window. The column counterpart follows the
    // same order for its bars and ties.
    if (staffe)
        w.ImpostaStaffe(*staffe, false, true);
    w.setWindowTitle(w.windowTitle() + " - campata " + QString::number(indice + 1) +
                     (nonSalvata ? NonSalvatoRisultati : ""));
    w.MostraIn(ospite);
}

// Works like the span's function: rows and domains from the record c, picture, check sections and
// "Verifica" from the edited copy. The differences lie in what can be edited: one set of bars for
// the whole column instead of bars section by section, and ties whose legs can be changed only in
// a rectangle.
void MostraRisultatiPilastroCA(TFormRisultatiElemento& w, std::shared_ptr<checkdata::TColonna> c,
                     const nubrel::TInputMovra& modello, const std::string& base, int indice, QWidget* ospite,
                     bool nonSalvata)
{
    const nubrel::TInputMovra* m = &modello;
    // The bars the user edits go into a copy of the record: the picture
    // shows them at once, "Verifica" checks them, the file changes only
    // when the user confirms the new result.
    auto bozza = std::make_shared<checkdata::TColonna>(*c);
    w.SezioneDi = [m, bozza](int k) { return checks::SezioneColonnaCAVerificata(*m, *bozza, k).Sezione; };
    std::optional<checks::TArmaturaPilastro> ferri;
    // The type's shape letter is looked up in a list of the shapes that allow bar editing: 'T' is
    // found at position 1 and passes, a letter not in the list gives npos and leaves ferri empty.
    // As for spans, the column must have been checked and its type number must be in range before
    // the type is read.
    if (c->EsitoVerifica != checkdata::EV_None && c->Tipologia >= 1 &&
        c->Tipologia <= modello.EditorTipologie.numTipologie() &&
        std::string("RTILF+").find(static_cast<char>(modello.EditorTipologie.Tipologia(c->Tipologia).Forma)) !=
            std::string::npos) {
        // Rectangles and the shapes whose bars run round their outline
        // (corner bars, bars of the longest side of each direction).
        try {
            // Only EMovra is taken to mean "no bars"; any other exception goes up to
            // MostraRisultatiElemento, which reports it and returns no window.
            ferri = checks::ArmaturaColonnaCA(*c);
        } catch (const vantor::EMovra&) {
            // A record without bars has nothing to edit.
        }
    }
    // The same optional decides twice: here whether an edit handler exists, and after Mostra
    // whether the window is given bars to edit. Both have to agree, or the window would offer an
    // edit that nothing receives.
    if (ferri)
        w.OnFerriModificati = [m, bozza](const checks::TArmaturaPilastro& a) -> std::string {
            try {
                checks::ImpostaArmaturaColonnaCA(*m, *bozza, a);
            } catch (const std::exception& e) {
                return e.what();
            }
            return {};
        };
    else
        w.OnFerriModificati = nullptr;
    // Ties: the legs can be edited where they carry the shear of the whole
    // section (rectangles); the shapes whose arms carry it keep two legs per
    // arm, a circle its hoop.
    const auto staffe = c->EsitoVerifica != checkdata::EV_None ? checks::StaffeColonnaCA(*c) : std::nullopt;
    // True for rectangles alone, with the type number tested first. It goes to ImpostaStaffe as
    // its last argument and decides there whether the legs can be changed.
    const bool bracciColonna = c->Tipologia >= 1 && c->Tipologia <= modello.EditorTipologie.numTipologie() &&
                               vantor2::FormaTipologia(modello.EditorTipologie.Tipologia(c->Tipologia).Forma) == vantor2::TFormaTipologia::Rettangolare;
    if (staffe)
        w.OnStaffeModificate = [bozza](const checks::TStaffeElementoCA& s) -> std::string {
            try {
                checks::ImpostaStaffeColonnaCA(*bozza, s);
            } catch (const std::exception& e) {
                return e.what();
            }
            return {};
        };
    else
        w.OnStaffeModificate = nullptr;
    // As for spans, the domain is drawn for the record behind the rows, so edits that wait for a
    // "Verifica" do not show in it.
    w.OnDominio = [&w, m, c, base](int k, int blocco) {
        ApriDominioSezioneRisultati(&w, [&] {
            auto f = checks::FetteDominioColonnaCA(*m, *c, k, blocco);
            // Every load case of the block's own envelope beside the
            // governing one (an assessment's "Slc" and "Sld res" on theirs).
            checks::CasiDominioColonnaCA(f, *m, *c, k, checks::FileCalcoloRisultati(base), blocco);
            return f;
        });
    };
    w.OnSezioniVerifica = [&w, m, bozza](int k) {
        ApriSezioniDiVerifica(&w, checks::SezioniDiVerificaColonnaCA(*m, *bozza), k);
    };
    // The edited copy is what gets checked and, on "Sì", saved. Its shared_ptr keeps it alive for
    // as long as the handler exists, long after this function has returned.
    w.OnVerifica = [&w, m, bozza, base, indice, ospite] {
        RiverificaDaFinestra(bozza, *m, base, indice, "Pilastro", checks::RiverificaColonna,
                             checks::SalvaColonnaRisultati,
                             [&](std::shared_ptr<checkdata::TColonna> r, bool nonSalvata) {
                                 MostraRisultatiPilastroCA(w, std::move(r), *m, base, indice, ospite, nonSalvata);
                             });
    };
    w.Mostra(checks::RisultatiColonnaCA(*c, NuovaNormaRisultati(modello),
                                        modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa,
                                        checks::NormaRisultatiModello(modello).Esistente,
                                        checks::RinforziTaglioColonnaModello(modello, *c)));
    // Given from the record just shown, not from the copy; at this point the two are still equal,
    // since the copy was made at the start of this call.
    if (ferri)
        w.ImpostaFerri(*ferri);
    if (staffe)
        w.ImpostaStaffe(*staffe, true, bracciColonna);
    w.setWindowTitle(w.windowTitle() + " - pilastro " + QString::number(indice + 1) +
                     (nonSalvata ? NonSalvatoRisultati : ""));
    w.MostraIn(ospite);
}

// A regular concrete wall has no edited copy: nothing in this display changes its bars, so the
// record shown is itself the one that "Verifica" checks and saves. The wall window is shared with
// the walls that MostraPareteRighe shows, hence the handler cleared below.
void MostraRisultatiPareteRegolareCA(TFormVisualizzaRisultatiPareteRegolareCA& w, std::shared_ptr<checkdata::TParete> p,
                    const nubrel::TInputMovra& modello, const std::string& base, int indice, QWidget* ospite,
                    bool nonSalvata)
{
    const nubrel::TInputMovra* m = &modello;
    // A section is addressed by two numbers, the piece of the wall and the section within it,
    // where spans and columns need one. The base name is copied, so the calculation file can still
    // be found when the button is pressed later.
    w.OnDominioPezzo = [pw = &w, m, p, base](int pezzo, int k) {
        ApriDominioSezioneRisultati(pw, [&] {
            // The checker's cases of the section beside the governing one.
            auto f = checks::FetteDominioPareteCA(*m, *p, pezzo, k);
            checks::CasiDominioPareteCA(f, *m, *p, pezzo, k, checks::FileCalcoloRisultati(base));
            return f;
        });
    };
    w.OnVerifica = [&w, m, p, base, indice, ospite] {
        RiverificaDaFinestra(p, *m, base, indice, "Parete", checks::RiverificaParete, checks::SalvaPareteRisultati,
                             [&](std::shared_ptr<checkdata::TParete> r, bool nonSalvata) {
                                 MostraRisultatiPareteRegolareCA(w, std::move(r), *m, base, indice, ospite, nonSalvata);
                             });
    };
    // A timber wall shown earlier in this same window leaves this handler set; without the
    // clearing, its panel module could be opened from a concrete wall.
    w.OnModuloXlam = nullptr;
    w.ImpostaSezioniDiVerifica(m, base, indice);
    // Here the caption goes in as an argument, with the number counted from 1 and the unsaved
    // note, instead of being appended to the window title afterwards.
    w.VisualizzaRisultati(p, checks::NormaRisultatiModello(modello), m,
                          " - parete " + QString::number(indice + 1) + (nonSalvata ? NonSalvatoRisultati : ""));
    w.MostraIn(ospite);
}

// Steel and timber columns and spans: their rows, and "Verifica" through
// the run's member checker of their material.
void MostraColonnaMembratura(std::shared_ptr<checkdata::TColonna> c, const nubrel::TInputMovra& modello,
                             const std::string& base, int indice, QWidget* ospite, bool nonSalvata)
{
    // Callers come here with steel or timber only, so "not steel" is taken as timber for the rows,
    // the window and the picture alike.
    const bool acciaio = c->Mater == checkdata::MatAcciaio;
    const auto n = checks::NormaRisultatiModello(modello);
    const nubrel::TInputMovra* m = &modello;
    // The handler holds the record through its shared_ptr and, once the re-check is done, calls
    // this same function with the new record. The handler is thus replaced by one that holds the
    // new record, and the next "Verifica" starts from there.
    auto verifica = [c, m, base, indice, ospite] {
        RiverificaDaFinestra(c, *m, base, indice, "Pilastro", checks::RiverificaColonna,
                             checks::SalvaColonnaRisultati,
                             [&](std::shared_ptr<checkdata::TColonna> r, bool ns) {
                                 MostraColonnaMembratura(std::move(r), *m, base, indice, ospite, ns);
                             });
    };
    // Steel and timber each have a window key of their own. The section's name and, for an
    // existing material, its strengths are added to the rows before they are shown; timber gets an
    // empty picture function from SezioneAcciaio.
    MostraRigheRisultati(acciaio ? TFinestraMembratura::PilastroAcciaio : TFinestraMembratura::PilastroLegno,
                         ConMaterialeMembratura(acciaio ? checks::RisultatiColonnaAcciaio(*c, n)
                                                : checks::RisultatiColonnaLegno(*c, n),
                                        modello, c->Tipologia),
                         " - pilastro " + std::to_string(indice + 1) + (nonSalvata ? NonSalvatoRisultati : ""),
                         ospite, SezioneAcciaio(acciaio, modello, c->Tipologia), std::move(verifica));
}

// The span counterpart of MostraColonnaMembratura, with the same cycle of show, re-check and show
// again. It differs in the span's own checker, writer and rows, and in its window keys.
void MostraCampataMembratura(std::shared_ptr<checkdata::TCampata> c, const nubrel::TInputMovra& modello,
                             const std::string& base, int indice, QWidget* ospite, bool nonSalvata)
{
    const bool acciaio = c->Mater == checkdata::MatAcciaio;
    const auto n = checks::NormaRisultatiModello(modello);
    const nubrel::TInputMovra* m = &modello;
    auto verifica = [c, m, base, indice, ospite] {
        RiverificaDaFinestra(c, *m, base, indice, "Campata", checks::RiverificaCampata,
                             checks::SalvaCampataRisultati,
                             [&](std::shared_ptr<checkdata::TCampata> r, bool ns) {
                                 MostraCampataMembratura(std::move(r), *m, base, indice, ospite, ns);
                             });
    };
    MostraRigheRisultati(acciaio ? TFinestraMembratura::TraveAcciaio : TFinestraMembratura::TraveLegno,
                         ConMaterialeMembratura(acciaio ? checks::RisultatiCampataAcciaio(*c, n)
                                                : checks::RisultatiCampataLegno(*c, n),
                                        modello, c->Tipologia),
                         " - campata " + std::to_string(indice + 1) + (nonSalvata ? NonSalvatoRisultati : ""),
                         ospite, SezioneAcciaio(acciaio, modello, c->Tipologia), std::move(verifica));
}

// A plinth: body, socket and pile rows; "Verifica" through the run's
// plinth checker.
void MostraRisultatiPlinto(std::shared_ptr<checks::TPlintoRisultati> p, const nubrel::TInputMovra& modello,
                  const std::string& base, int indice, QWidget* ospite, bool nonSalvata)
{
    // Kept by address for the handler, which needs the model long after this call: it must still
    // be there when "Verifica" is pressed.
    const nubrel::TInputMovra* m = &modello;
    auto verifica = [p, m, base, indice, ospite] {
        RiverificaDaFinestra(p, *m, base, indice, "Plinto", checks::RiverificaPlinto,
                             checks::SalvaPlintoRisultati,
                             [&](std::shared_ptr<checks::TPlintoRisultati> r, bool ns) {
                                 MostraRisultatiPlinto(std::move(r), *m, base, indice, ospite, ns);
                             });
    };
    // The options come from the model together with the plinth's record, and are read again at
    // each display, so the rows after a re-check follow the model as it is then. No picture is
    // given.
    MostraRigheRisultati(checks::TFamigliaVerifica::Plinti,
                         checks::RisultatiPlinto(*p, checks::NormaRisultatiModello(modello),
                                                 checks::OpzioniPlintoModello(modello, p->Record)),
                         " - plinto " + std::to_string(indice + 1) + (nonSalvata ? NonSalvatoRisultati : ""), ospite,
                         nullptr, std::move(verifica));
}

// The rows of a family shown with "Verifica": `righe` builds them of the
// record (shown again after the re-check), `riverifica` and `salva` are the
// family's re-check and writer.
template <class K, class R, class FRighe, class FRiverifica, class FSalva>
void MostraRiverificabile(K chiave, std::shared_ptr<R> rec, const nubrel::TInputMovra& modello,
                          const std::string& base, int indice, QWidget* ospite, bool nonSalvata, const char* nome,
                          const std::string& didascalia, FRighe righe, FRiverifica riverifica, FSalva salva)
{
    const nubrel::TInputMovra* m = &modello;
    // Everything is captured by value, the three functions included, because the handler runs
    // after this call has ended. nome is copied as a bare pointer, so it must point to text that
    // lasts, such as the string literals the callers pass.
    auto verifica = [chiave, rec, m, base, indice, ospite, nome, didascalia, righe, riverifica, salva] {
        // The refill calls this same template with the new record and the same functions, so the
        // window can be re-checked as many times as the user likes.
        RiverificaDaFinestra(rec, *m, base, indice, nome, riverifica, salva, [&](std::shared_ptr<R> r, bool ns) {
            MostraRiverificabile(chiave, std::move(r), *m, base, indice, ospite, ns, nome, didascalia, righe,
                                 riverifica, salva);
        });
    };
    MostraRigheRisultati(chiave, righe(*rec, modello),
                         " - " + didascalia + " " + std::to_string(indice + 1) + (nonSalvata ? NonSalvatoRisultati : ""),
                         ospite, nullptr, std::move(verifica));
}

// A composite column: its rows, and its bars edited in a copy of the record
// (the section type holds none), checked by "Verifica", saved when confirmed.
void MostraRisultatiPilastroSER(std::shared_ptr<checkdata::TColonna> c, const nubrel::TInputMovra& modello,
                           const std::string& base, int indice, QWidget* ospite, bool nonSalvata)
{
    const nubrel::TInputMovra* m = &modello;
    // The user's bars go into this copy, which "Verifica" checks, while the rows and the drawing
    // keep to the record as last checked.
    auto bozza = std::make_shared<checkdata::TColonna>(*c);
    auto verifica = [bozza, m, base, indice, ospite] {
        RiverificaDaFinestra(bozza, *m, base, indice, "Pilastro", checks::RiverificaColonna,
                             checks::SalvaColonnaRisultati, [&](std::shared_ptr<checkdata::TColonna> r, bool ns) {
                                 MostraRisultatiPilastroSER(std::move(r), *m, base, indice, ospite, ns);
                             });
    };
    // The section of the input the rows come from (the edited bars after a
    // "Verifica").
    FinestraRisultatiPer(TFinestraMembratura::ColonnaComposta).DisegnoCompostaDi = [c] {
        return checks::DisegnoColonnaComposta(*c);
    };
    auto* w = MostraRigheRisultati(TFinestraMembratura::ColonnaComposta,
                                   checks::RisultatiColonnaComposta(*c, checks::NormaRisultatiModello(modello)),
                                   " - pilastro " + std::to_string(indice + 1) + (nonSalvata ? NonSalvatoRisultati : ""),
                                   ospite, nullptr, std::move(verifica));
    auto* f = static_cast<TFormRisultatiElemento*>(w);
    // Set after MostraRigheRisultati on purpose: that function clears this handler along with the
    // others, so setting it earlier would leave the window with bars that cannot be changed.
    f->OnFerriCompostaModificati = [bozza](const checks::TFerriColonnaComposta& x) -> std::string {
        try {
            checks::ImpostaFerriColonnaComposta(*bozza, x);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    };
    // Fills the bar editor with the values of the record shown; on the first display they are the
    // stored ones, after a "Verifica" those just checked.
    f->ImpostaFerriComposta(checks::FerriColonnaComposta(*c));
}

// Adds to the balcony's plain rows what only the model knows: the two fixed lines of the
// supporting element and the name of the floor type. Each addition is left out when the model
// cannot supply it, and the rows then stay valid without it.
checks::TRisultatiElemento RigheBalconeModello(const checks::TBalconeRisultati& b, const nubrel::TInputMovra& modello)
{
    auto righe = checks::RisultatiBalcone(b, checks::NormaRisultatiModello(modello));
    // The fixed lines of the beam or wall the balcony stands out from, as
    // the model numbers them in its storey (none where it has no such
    // element any more).
    const auto& rec = *b.Record;
    // Zero stands for "not found": the row is added only if both numbers were replaced by real
    // ones.
    int f1 = 0, f2 = 0;
    if (rec.Piano >= 0 && rec.Piano <= nubrel::MaxPiani && rec.NumApp >= 1) {
        // AppTrave tells whether NumApp counts beams or walls, and each is tested against its own
        // list. Mind the order of arguments: getAsta1 takes the storey first, getMuro the element
        // first.
        if (rec.AppTrave && rec.NumApp <= modello.GestioneAste.numElementi(rec.Piano)) {
            const auto a = modello.GestioneAste.getAsta1(rec.Piano, rec.NumApp);
            f1 = a.Filo1, f2 = a.Filo2;
        } else if (!rec.AppTrave && rec.NumApp <= modello.Muri.numElementi(rec.Piano)) {
            const auto mu = modello.Muri.getMuro(rec.NumApp, rec.Piano);
            f1 = mu.Filo1, f2 = mu.Filo2;
        }
    }
    if (f1 > 0 && f2 > 0)
        righe.Aggiungi(righe.Cerca(-1, "Dati"), "Fili", std::to_string(f1) + ", " + std::to_string(f2));
    // The floor type by its name.
    const int mat = righe.Cerca(righe.Cerca(-1, "Dati"), "Materiale");
    // The name goes after the number: "4" becomes "4 - " and the name. An empty name adds nothing,
    // so no loose dash is left at the end.
    if (mat >= 0) {
        try {
            const std::string nome = modello.DatiGenModello.getNomeSolaio(b.Record->NumMaterSolaio);
            if (!nome.empty())
                righe.Righe[static_cast<std::size_t>(mat)].Valore += " - " + nome;
        } catch (const std::exception&) {
            // A floor type the model no longer has: its number alone.
        }
    }
    return righe;
}

// A strip's rows, its floor type read by its name beside its number (the
// number alone told the user nothing), and each member with where it
// stands in the model's storey, as its first rows: a span the floor panel
// it crosses ("Maglia", its number) and that panel's fixed lines; a
// cantilever the beam or wall it stands
// out from ("Balcone Trave" or "Balcone muro" with its number) and that
// element's two fixed lines. Nothing where the model has no such element.
checks::TRisultatiElemento RigheStrisciaModello(const checks::TStrisciaRisultati& s, const nubrel::TInputMovra& modello)
{
    // The rows are first built from the record alone; the model's additions are then worked into
    // them in a second list.
    auto righe = checks::RisultatiStrisciaSolaio(s, checks::NormaRisultatiModello(modello));
    if (s.Record) {
        const auto& rec = *s.Record;
        // A left cantilever takes the first place among the strip's sections and moves the spans
        // on by one. With it, section 3 is span 2; without it, section 3 is span 3.
        const int imen = rec.sbalzi[1].Esiste ? 1 : 0;
        // Caps at 30 the index used to read rec.appoggi, whatever number the record holds.
        const int nApp = std::min(rec.numAppoggi, 30);
        const bool pianoValido = rec.Piano >= 0 && rec.Piano <= nubrel::MaxPiani;
        using TRighe = std::vector<std::pair<std::string, std::string>>;
        auto filiCampata = [&](int k) {
            TRighe out;
            const int j = k - imen;
            // j below 1 is the left cantilever's own section and j beyond the supports is no span,
            // so both give no rows, as does a storey outside the model.
            if (!pianoValido || j < 1 || j > nApp)
                return out;
            // For a span, the field Filo of its first support holds the number of the floor panel,
            // not of a fixed line; it is tested against the storey's panels before use.
            const int maglia = rec.appoggi[j].Filo;
            if (maglia < 1 || maglia > modello.SolaiMaglie.numElementi(rec.Piano))
                return out;
            const auto mg = modello.SolaiMaglie.getMaglia(maglia, rec.Piano);
            std::string t;
            for (int v = 1; v <= std::min<int>(mg.NumVertici, nubrel::TSol::MaxVertici); ++v)
                t += (t.empty() ? "" : ", ") + std::to_string(mg.Vertici[v]);
            out.emplace_back("Maglia", std::to_string(maglia));
            if (!t.empty())
                out.emplace_back("Fili", t);
            return out;
        };
        // A cantilever stands out from the line of its end support, which
        // keeps the number of the load line the strip rests on there: the
        // beam on that load's two fixed lines (numbered as the balconies'
        // window numbers it, by its member), else the wall between them.
        auto righeSbalzo = [&](bool sinistro) {
            TRighe out;
            // The left cantilever stands on the first support and the right one on the last, which
            // is also support 1 when the strip has just one.
            const int j = sinistro ? 1 : nApp;
            if (!pianoValido || j < 1)
                return out;
            const int carico = rec.appoggi[j].NumElemento;
            if (carico < 1 || carico > modello.Carichi.numElementi(rec.Piano))
                return out;
            const auto c = modello.Carichi.getCarico(carico, rec.Piano);
            // Two elements lie on the same line whichever end comes first, so a load from 4 to 9
            // matches a beam from 9 to 4.
            const auto stessiFili = [&c](int f1, int f2) {
                return (f1 == c.Filo1 && f2 == c.Filo2) || (f1 == c.Filo2 && f2 == c.Filo1);
            };
            // Zero means none found. It also ends the loops: the search for beams stops at the
            // first match, and the search for walls does not start once a beam was found, so a
            // beam has precedence over a wall on the same lines.
            int trave = 0, muro = 0;
            for (int t = 1; t <= modello.GestioneAste.numElementi(rec.Piano) && !trave; ++t) {
                const auto a = modello.GestioneAste.getAsta1(rec.Piano, t);
                // The test for both ends in this storey leaves out beams that rise or fall to
                // another one, even if their fixed lines match.
                if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Piano1 == rec.Piano && a.Piano2 == rec.Piano &&
                    stessiFili(a.Filo1, a.Filo2))
                    trave = t;
            }
            for (int m = 1; m <= modello.Muri.numElementi(rec.Piano) && !trave && !muro; ++m) {
                const auto mu = modello.Muri.getMuro(m, rec.Piano);
                if (stessiFili(mu.Filo1, mu.Filo2))
                    muro = m;
            }
            if (trave)
                out.emplace_back("Balcone Trave", std::to_string(trave));
            else if (muro)
                out.emplace_back("Balcone muro", std::to_string(muro));
            // The lines are those of the load itself, so this row appears even when neither a beam
            // nor a wall was found on them.
            if (c.Filo1 > 0 && c.Filo2 > 0)
                out.emplace_back("Fili", std::to_string(c.Filo1) + ", " + std::to_string(c.Filo2));
            return out;
        };
        // The rows again, each member's own right under its caption.
        checks::TRisultatiElemento nuove;
        nuove.Titolo = righe.Titolo;
        nuove.Sezioni = righe.Sezioni;
        // Maps each old row number to its new one, because rows put in between move the later ones
        // on. If the caption at row 5 receives two rows, the old row 6 becomes row 8 and its
        // children must name 8 as their parent.
        std::vector<int> indice(righe.Righe.size(), -1);
        for (std::size_t i = 0; i < righe.Righe.size(); ++i) {
            auto riga = righe.Righe[i];
            // Works in a single pass because a parent stands before its children: its new number
            // is already in the map when a child needs it.
            if (riga.Padre >= 0)
                riga.Padre = indice[static_cast<std::size_t>(riga.Padre)];
            nuove.Righe.push_back(riga);
            indice[i] = static_cast<int>(nuove.Righe.size()) - 1;
            const int k = riga.Sezione;
            // Extra rows go only under a top-level row whose text is the name of its own section.
            // Sections count from 1, hence k - 1 into the list of names; other rows are copied and
            // passed over.
            if (riga.Padre >= 0 || k < 1 || k > static_cast<int>(righe.Sezioni.size()) ||
                riga.Didascalia != righe.Sezioni[static_cast<std::size_t>(k - 1)])
                continue;
            // The caption decides which search applies: the two cantilevers by their exact names,
            // the spans by the prefix "Campata ", anything else nothing.
            const TRighe extra = riga.Didascalia == "Men. SX"   ? righeSbalzo(true)
                                 : riga.Didascalia == "Men. DX" ? righeSbalzo(false)
                                 : riga.Didascalia.rfind("Campata ", 0) == 0 ? filiCampata(k)
                                                                             : TRighe{};
            for (const auto& [didascalia, valore] : extra) {
                // Added while the caption is the latest row copied, so the new rows come ahead of
                // the member's own. The section number is given to them by hand, so that they
                // belong to the same member as their caption.
                const int r = nuove.Aggiungi(indice[i], didascalia, valore);
                nuove.Righe[static_cast<std::size_t>(r)].Sezione = k;
            }
        }
        righe = std::move(nuove);
    }
    const int tipo = righe.Cerca(righe.Cerca(-1, "Dati"), "Tipologia");
    // A record without the row "Tipologia", or rows without a record behind them, are left alone.
    // A name the model cannot give is not treated as an error.
    if (tipo >= 0 && s.Record) {
        try {
            const std::string nome = modello.DatiGenModello.getNomeSolaio(s.Record->NumMaterSolaio);
            if (!nome.empty())
                righe.Righe[static_cast<std::size_t>(tipo)].Valore += " - " + nome;
        } catch (const std::exception&) {
            // A floor type the model no longer has: its number alone.
        }
    }
    return righe;
}

checks::TRisultatiElemento RigheIsolatoreModello(const checkdata::TColonna& c, const nubrel::TInputMovra& modello)
{
    // These values stand when the record's type number is outside the model's list: not a
    // pendulum, and kind -1.
    bool pendolo = false;
    int tipo = -1;
    if (c.Tipologia >= 1 && c.Tipologia <= modello.EditorTipologie.numTipologie()) {
        const auto& s = modello.EditorTipologie.Tipologia(c.Tipologia);
        pendolo = vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Pendolo;
        tipo = vantor2::DatiIsolatore(s).Tipo;
    }
    // Read from the current preferences at each display, not from the record, so changing the
    // preference changes the rows the next time they are built.
    const bool elastomeri =
        static_cast<bool>(checkdata::PreferenzeVerifiche().Slu.IsolatoreSismico.EseguiVerifica3274);
    return checks::RisultatiIsolatore(c, checks::NormaRisultatiModello(modello), pendolo, tipo, elastomeri);
}

// A wall shown by rows alone (generic RC walls, masonry walls); masonry
// walls re-check through the run's masonry checker.
using TRighePareteFn = checks::TRisultatiElemento (*)(const checkdata::TParete&, const nubrel::TInputMovra&);
// Declared ahead of its definition. The rows builder is a plain function pointer, so it cannot
// carry captured data: whatever it needs must come from the wall and the model it is given.
void MostraPareteRighe(TFormVisualizzaRisultatiPareteRegolareCA& w, std::shared_ptr<checkdata::TParete> p,
                       TRighePareteFn righe, const nubrel::TInputMovra& modello, const std::string& base, int indice,
                       QWidget* ospite, bool nonSalvata);

checks::TRisultatiElemento RighePareteMuratura(const checkdata::TParete& p, const nubrel::TInputMovra& modello)
{
    // The option passed is true for every kind of intervention except Progetto.
    return checks::RisultatiPareteMuratura(
        p, checks::OpzioniMuraturaPreferenze(modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
                                             nubrel::TTipoCalcoloIndicatore::Progetto));
}

checks::TRisultatiElemento RighePareteGenerica(const checkdata::TParete& p, const nubrel::TInputMovra& modello)
{
    return checks::RisultatiPareteGenericaCA(p, checks::NormaRisultatiModello(modello));
}

// Generic-shape concrete walls and masonry walls re-check through the
// run's wall checker of their material.
void MostraPareteRighe(TFormVisualizzaRisultatiPareteRegolareCA& w, std::shared_ptr<checkdata::TParete> p,
                       TRighePareteFn righe, const nubrel::TInputMovra& modello, const std::string& base, int indice,
                       QWidget* ospite, bool nonSalvata)
{
    // From here the window is prepared for a wall shown by rows. It is the same window object that
    // regular concrete walls use, so anything they set that does not apply has to be undone first.
    const nubrel::TInputMovra* m = &modello;
    w.SenzaSchede();
    // Cleared first and set again only for masonry: the generic concrete walls and the timber
    // walls shown here have no picture.
    w.SezioneDi = nullptr;
    // A masonry wall's tabs are its piers: each drawn in plan, so that the
    // tab chosen shows which strip of the wall it is.
    if (p->Mater == checkdata::MatMuratura) {
        // The window counts its tabs from 0 and the piers count from 1, so tab 0 draws pier 1. The
        // wall is captured by shared_ptr and stays available to the drawing.
        w.SezioneDi = [p](int k) { return SezioneMaschioMuratura(*p, k + 1); };
        const bool armata = p->TipoMuratura == checkdata::TMuratura_Arm;
        w.NotaSezioneDi = [armata](int) {
            return std::string(armata ? "muratura armata, armature nel gruppo \"Armature\"" : "muratura");
        };
    }
    w.OnDominio = nullptr;
    // The rows builder travels with the handler, so the wall comes back after a re-check with the
    // same kind of rows it was opened with.
    w.OnVerifica = [&w, p, m, righe, base, indice, ospite] {
        RiverificaDaFinestra(p, *m, base, indice, "Parete", checks::RiverificaParete, checks::SalvaPareteRisultati,
                             [&](std::shared_ptr<checkdata::TParete> r, bool ns) {
                                 MostraPareteRighe(w, std::move(r), righe, *m, base, indice, ospite, ns);
                             });
    };
    // Cleared for every wall and then set for timber alone, so the panel module of a wall shown
    // before cannot be opened from this one.
    w.OnModuloXlam = nullptr;
    if (p->Mater == checkdata::MatLegno)
        w.OnModuloXlam = [p, m, base] {
            ApriModuloXlamRisultati([&] { return checks::InputModuloXlamParete(*m, *p, base); });
        };
    w.Mostra(righe(*p, modello));
    w.setWindowTitle(w.windowTitle() + " - parete " + QString::number(indice + 1) +
                     (nonSalvata ? NonSalvatoRisultati : ""));
    w.MostraIn(ospite);
}

} // namespace

// Null if the family's window was not yet created or has been destroyed. It uses find instead of
// the index operator, so asking does not add an entry to the map.
TFormRisultatiElemento* FinestraRisultati(checks::TFamigliaVerifica famiglia)
{
    const auto it = FinestreRisultatiAperte().find(famiglia);
    return it == FinestreRisultatiAperte().end() ? nullptr : it->second.data();
}

// Gives null without a separate test when there is no wall window, since qobject_cast of a null
// pointer is null.
TFormVisualizzaRisultatiPareteRegolareCA* FinestraRisultatiPareteCA()
{
    return qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(FinestraRisultati(checks::TFamigliaVerifica::Pareti));
}

TFormRisultatiElemento* FinestraRisultati(TFinestraMembratura finestra)
{
    const auto it = FinestreMembratureAperte().find(finestra);
    return it == FinestreMembratureAperte().end() ? nullptr : it->second.data();
}

// Decides from the material and flags alone, without touching records or windows, so it can be
// asked before anything is opened. A flag counts only with its own material: Isolatore is looked
// at for steel columns, Composta for concrete columns, Generica for concrete walls. A combination
// not covered here, vaults and arches included, gives Nessuna.
TFinestraElemento FinestraElemento(const TTipoElementoRisultati& t)
{
    using F = checks::TFamigliaVerifica;
    using W = TFinestraElemento;
    switch (t.Famiglia) {
    case F::Campate:
        return t.Mater == checkdata::MatCA        ? W::TraveCA
               : t.Mater == checkdata::MatAcciaio ? W::TraveAcciaio
               : t.Mater == checkdata::MatLegno   ? W::TraveLegno
                                                  : W::Nessuna;
    case F::Colonne:
        // A steel column record with Isolatore set goes to the isolator's window; without it the
        // same material goes to the steel column's.
        if (t.Mater == checkdata::MatAcciaio)
            return t.Isolatore ? W::Isolatore : W::PilastroAcciaio;
        if (t.Mater == checkdata::MatLegno)
            return W::PilastroLegno;
        if (t.Mater == checkdata::MatCA)
            return t.Composta ? W::PilastroComposto : W::PilastroCA;
        return W::Nessuna;
    case F::Pareti:
        if (t.Mater == checkdata::MatCA)
            return t.Generica ? W::PareteGenericaCA : W::PareteRegolareCA;
        return t.Mater == checkdata::MatMuratura ? W::PareteMuratura
               : t.Mater == checkdata::MatLegno  ? W::PareteXlam
                                                 : W::Nessuna;
    case F::Platee:
        return t.Mater == checkdata::MatCA      ? W::PlateaCA
               : t.Mater == checkdata::MatLegno ? W::PiastraXlam
                                                : W::Nessuna;
    case F::Solai: return W::Solaio;
    case F::NodiStru: return W::NodoStrutturale;
    case F::Plinti: return W::Plinto;
    case F::Balconi: return W::Balcone;
    case F::Tamponamenti: return W::Tamponamento;
    default: return W::Nessuna;
    }
}

// An empty text means that the element does have a window. The answer rests on FinestraElemento,
// so a kind given a window there stops having a reason here with no other change.
std::string MotivoSenzaFinestra(const TTipoElementoRisultati& t)
{
    using F = checks::TFamigliaVerifica;
    if (FinestraElemento(t) != TFinestraElemento::Nessuna)
        return {};
    switch (t.Famiglia) {
    case F::Campate: return TestoNonDisponibileRisultati("di questa trave");
    case F::Colonne: return TestoNonDisponibileRisultati("di questo pilastro");
    case F::Pareti: return TestoNonDisponibileRisultati("di questa parete");
    case F::Platee: return TestoNonDisponibileRisultati("di questa piastra");
    case F::Volte:
    case F::Archi:
        // No check is made on vaults and arches: a window would show
        // nothing a signed calculation could rest on.
        return std::string("Nessuna finestra dei risultati ") + NomeFamigliaRisultati(t.Famiglia) + ": " +
               checks::MotivoVolteArchi + ".";
    // For a concrete joint or plinth this is not reached, as both have windows; an unknown family
    // reads "La finestra dei risultati di questo elemento non è ancora disponibile.".
    default: return TestoNonDisponibileRisultati(NomeFamigliaRisultati(t.Famiglia));
    }
}

namespace {

// A kind without a window: its reason told instead, no window.
QWidget* NonDisponibile(const TTipoElementoRisultati& t)
{
    // Tells the reason and returns null, so that a caller can leave with "return
    // NonDisponibile(t)".
    vantor::dialoghi().Messaggio(MotivoSenzaFinestra(t), vantor::TTipoMessaggio::Informazione);
    return nullptr;
}

// One window serves all cast floors, strips and balconies alike: opening another one replaces its
// content. The pointer turns null when the window is destroyed, and the next opening creates a new
// one.
QPointer<pendrel::TFpdl_Verifiche>& FinestraSolaioModuloAperta()
{
    static QPointer<pendrel::TFpdl_Verifiche> w;
    return w;
}

QPointer<pendrel::TFpdl_VerificheSecco>& FinestraSolaioSeccoAperta()
{
    static QPointer<pendrel::TFpdl_VerificheSecco> w;
    return w;
}

// A strip or balcony the floor module checked keeps the module's whole
// floor and its check output: it is shown in the module's own window as the
// module showed it when the building's checks ran. A cast floor (and a
// timber floor strengthened by a topping) in the check-results window,
// member by member and point by point, its drawing and report buttons
// disabled (the building's sheets and report hold the floor); a dry floor
// in the dry-floor window, its members' checks as stored. Nothing for any
// other floor, nor for a stored floor that cannot be read back: the
// family's window then shows the outcome and where its detail is.
template <class R>
QWidget* MostraSolaioDelModulo(const R& rec, const std::string& base, const std::string& titolo)
{
    // A null result means "use the family's window". It is given for floors that are not the
    // module's, for elements not checked and for a negative IndStream, before any attempt to read
    // the stored floor.
    if (!checks::TipoSolaioDelModulo(rec.TipoSolaio) || rec.EsitoVerifica == checkdata::EV_None ||
        rec.IndStream < 0)
        return nullptr;
    auto modello = std::make_shared<pendrel::Tpdl_class>(false);
    checkdata::TSolaioMemorizzato dati;
    try {
        // The guard is built with base just before the read and ends with the block, on an
        // exception too, so it covers the read and nothing after it.
        const checks::TBaseRisultatiElem guardia(base);
        rec.get_Risultati_Pendrel(*modello, dati);
    } catch (const std::exception&) {
        return nullptr;
    }
    // With fewer than two nodes there is not even one span to draw, so the stored floor counts as
    // not usable.
    if (modello->NumNodi() < 2)
        return nullptr;
    // The test on the type code comes second because a strengthened timber floor must go to the
    // cast-floor window even if its record says it is a dry floor. The model is read here, before
    // it is moved into either window.
    if (rec.SolaioASecco() && modello->CodiceTipoSolaio() != checkdata::CodiceSolaioConsolidato) {
        auto& w = FinestraSolaioSeccoAperta();
        if (w == nullptr)
            w = new pendrel::TFpdl_VerificheSecco;
        // The window takes over the model, which must not be used afterwards. Every outcome but
        // EV_KO is handed over as passed.
        w->MostraMemorizzato(std::move(modello), dati.RisAcciaio, dati.RisLegno,
                             rec.EsitoVerifica != checkdata::EV_KO, dati.Messaggio);
        // A balcony not passed: why, member by member, as the run log says.
        if constexpr (std::is_same_v<R, checkdata::TBalcone>) {
            // Compiled only for balconies, whose record is what the function for the reasons
            // takes; a strip does not enter this block.
            std::vector<checks::TMotivoCampataSolaio> motivi;
            {
                const checks::TBaseRisultatiElem guardia(base);
                motivi = checks::MotiviMembratureBalconeSecco(rec);
            }
            QStringList righe;
            // Members with no text are skipped, and the status is replaced only if at least one
            // line remains, so a balcony with nothing to explain keeps what MostraMemorizzato set.
            for (std::size_t i = 0; i < motivi.size(); ++i)
                if (const auto t = checks::TestoMembraturaBalconeSecco(motivi[i], i, motivi.size()); !t.empty())
                    righe << QString::fromStdString(t);
            if (!righe.isEmpty())
                w->ImpostaStato(righe.join("\n"));
        }
        w->setWindowTitle(QString::fromStdString("Verifica - " + titolo));
        w->show();
        w->raise();
        return w;
    }
    // A reference to the static pointer, not a copy of it: the window assigned below is thereby
    // kept for the next opening.
    auto& w = FinestraSolaioModuloAperta();
    if (w == nullptr)
        w = new pendrel::TFpdl_Verifiche;
    w->MostraMemorizzato(std::move(modello), dati.Output);
    w->AbilitaDisegnoERelazione(false);
    w->setWindowTitle(QString::fromStdString("Verifica - " + titolo));
    w->show();
    w->raise();
    return w;
}

} // namespace

// Null until a floor has been shown in this window, and null again after the window is destroyed.
// The accessor does not create it.
pendrel::TFpdl_Verifiche* FinestraSolaioModulo() { return FinestraSolaioModuloAperta(); }
pendrel::TFpdl_VerificheSecco* FinestraSolaioSeccoModulo() { return FinestraSolaioSeccoAperta(); }

// Translates what was picked in the viewer into the family whose records hold its result. Piles
// share the family of plinths, since their rows are part of the plinth's. A pick without results
// of its own gives Nessuna, which MostraRisultatiElemento answers with a message.
checks::TFamigliaVerifica FamigliaVerificaSelezione(checks::TVisVerSelElem f)
{
    using S = checks::TVisVerSelElem;
    using F = checks::TFamigliaVerifica;
    switch (f) {
    case S::SelElem_Travi: return F::Campate;
    case S::SelElem_Pilastri: return F::Colonne;
    case S::SelElem_Pareti: return F::Pareti;
    case S::SelElem_Platee: return F::Platee;
    case S::SelElem_Solai: return F::Solai;
    case S::SelElem_Balconi: return F::Balconi;
    case S::SelElem_Plinti:
    case S::SelElem_Pali: return F::Plinti;
    case S::SelElem_NodiStru: return F::NodiStru;
    case S::SelElem_Tamponamenti: return F::Tamponamenti;
    default: return F::Nessuna;
    }
}

// Translates the numeric element kind into a family. Kinds 1 and 2 both lead to spans; 9 and any
// number not listed give Nessuna.
checks::TFamigliaVerifica FamigliaTipoElemRisultati(int tipoElem)
{
    using F = checks::TFamigliaVerifica;
    switch (tipoElem) {
    case 0: return F::Colonne;
    case 1:
    case 2: return F::Campate;
    case 3: return F::Solai;
    case 4: return F::Plinti;
    case 5: return F::Balconi;
    case 6: return F::Pareti;
    case 7: return F::Platee;
    case 8: return F::Volte;
    case 10: return F::Tamponamenti;
    case 11: return F::NodiStru;
    case 12: return F::Archi;
    default: return F::Nessuna;
    }
}

void CallBackSalvaModificheVerifiche()
{
    // A copy: the owner may open another element from its refresh.
    if (const auto f = CallBackModificheAperta())
        f();
}

// Reads the record, decides the window from its material and flags, fills it and returns it; null
// means that a message was shown instead. The window is normally created after the kind has been
// accepted, so a refused element leaves no empty one. The model and ospite are kept by address in
// the handlers and must outlive them.
QWidget* MostraRisultatiElemento(checks::TFamigliaVerifica famiglia, int indice, const std::string& base,
                                 const nubrel::TInputMovra& modello, QWidget* ospite,
                                 TCallBackModificheVerifiche CallBackModifiche)
{
    using F = checks::TFamigliaVerifica;
    // Replaced before anything can fail, so even an opening that ends in an error drops the
    // callback of the one before.
    CallBackModificheAperta() = std::move(CallBackModifiche);
    try {
        // Indices start at 0. A negative one, as when nothing is selected, becomes an error
        // message through the catch at the end.
        if (indice < 0)
            throw vantor::EMovra("Nessun elemento scelto.");
        switch (famiglia) {
        case F::Campate: {
            auto c = checks::LeggiCampataRisultati(base, indice, &modello);
            TTipoElementoRisultati t{famiglia, c->Mater};
            const TFinestraElemento fin = FinestraElemento(t);
            if (fin == TFinestraElemento::Nessuna)
                return NonDisponibile(t);
            // Steel and timber spans leave here for their own windows. The pointer returned is
            // looked up with the same key used to fill the window, so the two must match.
            if (fin == TFinestraElemento::TraveAcciaio || fin == TFinestraElemento::TraveLegno) {
                const auto k = fin == TFinestraElemento::TraveAcciaio ? TFinestraMembratura::TraveAcciaio
                                                                      : TFinestraMembratura::TraveLegno;
                MostraCampataMembratura(std::shared_ptr<checkdata::TCampata>(std::move(c)), modello, base, indice,
                                        ospite, false);
                return FinestraRisultati(k);
            }
            MostraRisultatiTraveCA(FinestraRisultatiPer(famiglia), std::shared_ptr<checkdata::TCampata>(std::move(c)),
                            modello, base, indice, ospite, false);
            return FinestraRisultati(famiglia);
        }
        case F::Colonne: {
            std::shared_ptr<checkdata::TColonna> c(checks::LeggiColonnaRisultati(base, indice, &modello));
            TTipoElementoRisultati t{famiglia, c->Mater};
            // Each flag is read only after the material test, so the steel data are not looked at
            // in a concrete record, nor the concrete data in a steel one.
            t.Isolatore = c->Mater == checkdata::MatAcciaio && c->Mat_ME.Isolatore;
            t.Composta = c->Mater == checkdata::MatCA && c->Mat_CA.SezComp;
            const TFinestraElemento fin = FinestraElemento(t);
            if (fin == TFinestraElemento::Nessuna)
                return NonDisponibile(t);
            if (fin == TFinestraElemento::PilastroAcciaio || fin == TFinestraElemento::PilastroLegno) {
                const auto k = fin == TFinestraElemento::PilastroAcciaio ? TFinestraMembratura::PilastroAcciaio
                                                                         : TFinestraMembratura::PilastroLegno;
                MostraColonnaMembratura(c, modello, base, indice, ospite, false);
                return FinestraRisultati(k);
            }
            if (fin == TFinestraElemento::Isolatore) {
                // An isolator is stored as a column, so it is re-checked and saved by the column's
                // functions; only its rows and its window are different.
                MostraRiverificabile(TFinestraMembratura::Isolatore, c, modello, base, indice, ospite, false,
                                     "Pilastro", "pilastro", RigheIsolatoreModello, checks::RiverificaColonna,
                                     checks::SalvaColonnaRisultati);
                return FinestraRisultati(TFinestraMembratura::Isolatore);
            }
            if (fin == TFinestraElemento::PilastroComposto) {
                MostraRisultatiPilastroSER(c, modello, base, indice, ospite, false);
                return FinestraRisultati(TFinestraMembratura::ColonnaComposta);
            }
            MostraRisultatiPilastroCA(FinestraRisultatiPer(famiglia), c, modello, base, indice, ospite, false);
            return FinestraRisultati(famiglia);
        }
        case F::Pareti: {
            std::shared_ptr<const checkdata::TParete> p(checks::LeggiPareteRisultati(base, indice, &modello));
            TRighePareteFn righe = nullptr;
            TTipoElementoRisultati t{famiglia, p->Mater};
            // The test for a generic shape is made for concrete alone, and separates the walls
            // shown by rows from those with the full wall display.
            t.Generica = p->Mater == checkdata::MatCA && checks::PareteRisultatiGenerica(*p);
            const TFinestraElemento fin = FinestraElemento(t);
            if (fin == TFinestraElemento::PareteRegolareCA) {
                // The cast relies on FinestraRisultatiPer, which creates this very class for the
                // wall family.
                auto* w = static_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(&FinestraRisultatiPer(famiglia));
                MostraRisultatiPareteRegolareCA(*w, std::const_pointer_cast<checkdata::TParete>(p), modello, base, indice, ospite,
                               false);
                return w;
            }
            // Three kinds of wall share one display and differ in the function that builds their
            // rows. The timber one is a lambda without captures, which converts to the plain
            // pointer needed.
            if (fin == TFinestraElemento::PareteGenericaCA)
                righe = RighePareteGenerica;
            else if (fin == TFinestraElemento::PareteMuratura)
                righe = RighePareteMuratura;
            else if (fin == TFinestraElemento::PareteXlam)
                righe = [](const checkdata::TParete& r, const nubrel::TInputMovra&) {
                    return checks::RisultatiPareteXlam(r);
                };
            else
                return NonDisponibile(t);
            auto& w = static_cast<TFormVisualizzaRisultatiPareteRegolareCA&>(FinestraRisultatiPer(famiglia));
            MostraPareteRighe(w, std::const_pointer_cast<checkdata::TParete>(p), righe, modello, base, indice, ospite,
                              false);
            return &w;
        }
        case F::Platee: {
            auto pl = std::make_shared<checks::TPlateaRisultati>(checks::LeggiPlateaRisultati(base, indice, &modello));
            // The material is read by field from the slab's record, and together with the family
            // it is all that FinestraElemento needs here.
            const TTipoElementoRisultati t{famiglia, pl->Record->Get<uint8_t>(checkdata::TPLatea::Mater)};
            const TFinestraElemento fin = FinestraElemento(t);
            if (fin == TFinestraElemento::PiastraXlam) {
                MostraRiverificabile(
                    famiglia, pl, modello, base, indice, ospite, false, "Piastra", "piastra",
                    [](const checks::TPlateaRisultati& r, const nubrel::TInputMovra&) {
                        return checks::RisultatiPlateaXlam(r);
                    },
                    checks::RiverificaPlatea, checks::SalvaPlateaRisultati);
                auto* w = FinestraRisultati(famiglia);
                const nubrel::TInputMovra* m = &modello;
                // Set after the display because MostraRigheRisultati, which runs inside it, clears
                // this handler. The slab record is shared with the handler, so the module can be
                // opened later from the same data.
                w->OnModuloXlam = [pl, m, base] {
                    ApriModuloXlamRisultati([&] { return checks::InputModuloXlamPlatea(*m, *pl, base); });
                };
                w->BtModuloXlam->setVisible(true);
                return w;
            }
            if (fin != TFinestraElemento::PlateaCA)
                return NonDisponibile(t);
            MostraRiverificabile(
                famiglia, pl, modello, base, indice, ospite, false, "Platea", "platea",
                [](const checks::TPlateaRisultati& r, const nubrel::TInputMovra& mm) {
                    return checks::RisultatiPlateaCA(r, checks::NormaRisultatiModello(mm));
                },
                checks::RiverificaPlatea, checks::SalvaPlateaRisultati);
            return FinestraRisultati(famiglia);
        }
        case F::Solai: {
            auto st = std::make_shared<checks::TStrisciaRisultati>(checks::LeggiStrisciaRisultati(base, indice, &modello));
            // The floor module's own window is tried first. Only if it has nothing to show is the
            // strip moved into the rows display, so st is still whole when the module reads it.
            if (QWidget* w =
                    MostraSolaioDelModulo(*st->Record, base, "Schema STC " + std::to_string(st->Record->NumSchema)))
                return w;
            MostraRiverificabile(
                famiglia, std::move(st),
                modello, base, indice, ospite, false, "Striscia", "striscia",
                [](const checks::TStrisciaRisultati& r, const nubrel::TInputMovra& mm) {
                    return RigheStrisciaModello(r, mm);
                },
                checks::RiverificaStriscia, checks::SalvaStrisciaRisultati);
            return FinestraRisultati(famiglia);
        }
        case F::NodiStru: {
            // Every joint has its window; a foundation node (no column
            // below) simply shows no checks.
            MostraRiverificabile(
                famiglia, std::shared_ptr<checkdata::TNodoStru>(checks::LeggiNodoStruRisultati(base, indice, &modello)), modello,
                base, indice, ospite, false, "Nodo", "nodo",
                [](const checkdata::TNodoStru& r, const nubrel::TInputMovra& mm) {
                    return checks::RisultatiNodoStrutturale(r, checks::NormaRisultatiModello(mm), &mm);
                },
                checks::RiverificaNodoStru, checks::SalvaNodoStruRisultati);
            return FinestraRisultati(famiglia);
        }
        case F::Plinti: {
            MostraRisultatiPlinto(std::make_shared<checks::TPlintoRisultati>(checks::LeggiPlintoRisultati(base, indice, &modello)),
                         modello, base, indice, ospite, false);
            return FinestraRisultati(famiglia);
        }
        case F::Balconi: {
            auto bal = std::make_shared<checks::TBalconeRisultati>(checks::LeggiBalconeRisultati(base, indice, &modello));
            // Same order as for strips: the module's window if the balcony was checked there,
            // otherwise the rows with the model's fixed lines and floor name.
            if (QWidget* w =
                    MostraSolaioDelModulo(*bal->Record, base, "Schema Balcone " + std::to_string(bal->Record->NumSchema)))
                return w;
            MostraRiverificabile(famiglia, std::move(bal),
                                 modello, base, indice, ospite, false, "Balcone", "balcone", RigheBalconeModello,
                                 checks::RiverificaBalcone, checks::SalvaBalconeRisultati);
            return FinestraRisultati(famiglia);
        }
        case F::Tamponamenti: {
            // An infill record is a plain block of bytes, so the generic template is used with a
            // vector of bytes as its record type; reading it is left to the function that builds
            // the rows.
            MostraRiverificabile(
                famiglia, std::make_shared<std::vector<uint8_t>>(checks::LeggiTamponamentoRisultati(base, indice, &modello)),
                modello, base, indice, ospite, false, "Tamponamento", "tamponamento",
                [](const std::vector<uint8_t>& r, const nubrel::TInputMovra& mm) {
                    return checks::RisultatiTamponamento(
                        r, checks::NormaRisultatiModello(mm),
                        static_cast<int>(mm.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento));
                },
                checks::RiverificaTamponamento, checks::SalvaTamponamentoRisultati);
            return FinestraRisultati(famiglia);
        }
        default:
            // Vaults, arches and Nessuna end here, without any record being read.
            return NonDisponibile({famiglia});
        }
    } catch (const std::exception& e) {
        // The one place where a failed reading or display is reported. Everything thrown in the
        // cases above ends as an error message and a null result, so callers need not catch these
        // exceptions themselves.
        vantor::dialoghi().Messaggio(e.what(), vantor::TTipoMessaggio::Errore);
        return nullptr;
    }
}
